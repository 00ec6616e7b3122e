#pragma once

// Lowers the scheduling priority of the calling thread by ten steps of nice (on Linux), and of
// the threads it starts from then on: work beside the window that only shows what the window
// does (the large view's pictures) then takes what the window's thread leaves of the processor,
// and never holds a run of the window back on a busy machine or on one or two cores. Call it
// once a thread. Does nothing where the system does not allow it.
void YieldToTheWindow();
