#pragma once

// The milliseconds between two frames of the primary screen (its refresh rate, 60 Hz where it
// tells none), within 20 and 240 Hz: what the window shows changes at most this often.
int FrameMilliseconds();
