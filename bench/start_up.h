#pragma once

// Start-up to the first painted window, offscreen: the program's start (velmor_start_up, which
// starts as main() does and links what the program links) against a Qt Widgets window with one
// button (velmor_one_button, Qt Widgets alone), each in a process of its own started afresh, the
// two taking turns. Prints the median and the best of each and the ratio of the medians.
int TimeStartUp(int repeats);
