#pragma once

class Form;

// The handlers of the main window itself.

// Start-up: clears the canvas, draws the grid and stores e.
void Load(Form& form);

// The seven formula labels, for the rocket kind and solution kind now selected. Run whenever
// Option1, Option2, Option11 or Option12 becomes selected, by a click or from code.
void ShowFormulaLabels(Form& form);

// "Остановить": the running loop ends after the step in which it sees the flag.
void RequestStop(Form& form);

// "Очистить  рисунок": clears the canvas and redraws the grid.
void ClearPicture(Form& form);
