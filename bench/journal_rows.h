#pragma once

// Times a click on "Выполнить расчет" in the real main window (offscreen) with the journal window
// open, in a journal of no rows and in one of `rows` rows, the clicks taking turns between the two
// windows so that both see the same load; prints the medians and their ratio.
int TimeClickAtJournalRows(int rows, int clicks);
