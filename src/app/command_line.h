#pragma once

class QCoreApplication;

// The program's name and version, as --version and the window system learn them.
void DescribeProgram();

// Whether the command line asks only for --help or --version, which are answered without a
// window system, so that they work on a console with no display.
bool AsksOnlyForInformation(int argc, char* argv[]);

// Answers --help and --version (and ends the program), or rejects an unknown option with a
// message (and ends it); returns when the windows should open. The window system's own options
// (-platform, -style, ...) are taken off the command line by QApplication before this runs.
void ProcessCommandLine(const QCoreApplication& application);
