#pragma once

class Form;

// The three buttons that solve the equation chosen in "решить уравнение" from T = 0 to Tk.
void SolveAnalytically(Form& form);  // "аналитически" (Command10)
void SolveNumerically(Form& form);   // "численно методом" (Command3)
void SolveInIncrements(Form& form);  // "в приращениях" (Command18)
