#pragma once

class Form;

// The Click of "Построить график от" (Command9): repeats the increment calculation over a range
// of Vgo, of Vsr or of time, or evaluates the closed form over time, and plots the results.
void RunSweep(Form& form);
