#pragma once

class Form;

// The bare arithmetic of the default plotting runs: the pure functions of the same steps on the
// same inputs, each value that a run passes from one step to the next through a box taken
// through its text, and nothing else (no Form, no drawing, no result texts). The inputs are read
// once from the form the run would start on. Each returns the number of steps made.
long long SweepByVgoBare(const Form& form);
long long SweepByVsrBare(const Form& form);
long long SweepByTimeInIncrementsBare(const Form& form);
long long SweepByTimeInClosedFormBare(const Form& form);
long long AnalyticBare(const Form& form);
long long NumericalBare(const Form& form);
long long IncrementsBare(const Form& form);
