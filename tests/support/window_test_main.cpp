// main() of the window test programs.
#include "window_tests.h"

int main(int argc, char** argv) { return RunWindowTests(argc, argv); }
