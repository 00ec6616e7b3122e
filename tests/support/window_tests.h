#pragma once

// Runs the window tests of the program: a QApplication on the offscreen platform (unless the
// environment names another), the program's look, and the comma locale the window's tables are
// written in. Returns what RUN_ALL_TESTS returns.
int RunWindowTests(int argc, char** argv);
