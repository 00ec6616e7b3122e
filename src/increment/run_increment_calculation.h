#pragma once

class Form;

// The Click of "Выполнить расчет" (Command1), also run by the sweeps for every point: reads the
// six boxes, computes one increment and its balance, writes the result boxes step by step and
// leaves its results in the window-level values.
void RunIncrementCalculation(Form& form);
