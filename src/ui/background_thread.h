#pragma once

// Lowers the scheduling priority of the calling thread (a nice of 10 on Linux): work beside the
// window that only shows what the window does (the large view's pictures) then takes what the
// window's thread leaves of the processor, and never holds a run of the window back on a busy
// machine or on one or two cores. Does nothing where the system does not allow it.
void YieldToTheWindow();
