#pragma once

class Form;

// The window as a fresh start of the program leaves it: every box shows its start-up text (the
// result boxes their placeholders), every frame and check box its start-up selection, the
// window-level values are zero, and then start-up runs (the canvas cleared, the grid, e) and the
// formula labels follow the selection.
void StartAfresh(Form& form);
