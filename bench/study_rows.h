#pragma once

// The convergence study in the real program (offscreen, the locale of the environment): the mass
// on the spring with the start-up values (Tk 2000 s, the largest step 0,1 s) at k = 10. Run by
// `velmor_bench --study`, which starts itself again once for each count of cores (1, 2, 4 and
// all that the process may use), each child bound to that many. Each prints: every run alone on
// one core, one after another (their sum and the longest); the study in the window started by
// its button, to its first row in the table and to its end, against that sum and that longest
// run; the longest wait of the window's events meanwhile; the resident memory at the start,
// during the study (its peak), after it, after "Все расчеты на графике", after the window is
// closed, and after a second study.
int TimeStudyRows(char** argv);

// In such a child: binds the process to the cores it is to use (before the application is made,
// so that its thread pools see them), and after the application is made as in the bench, prints
// its rows.
void BindToTheCoresGiven();
int TimeStudyInThisChild();
