#pragma once

#include <atomic>

#include "common/live_model_picture.h"
#include "live_inputs.h"

// Runs one method of the live model on the calling thread: the closed form sampled over the
// end time, or the approximate method's run through the loop its button runs (the study's run
// at the step h, so that its errors are the study's and the journal's). Stops within a step once
// cancel is set. Never throws for a failure of the run.
LiveCurve RunLiveCurve(const StudyInputs& in, LiveMethod method, const std::atomic<bool>& cancel);

// The picture of the state: the inputs as read, the curves of the methods it shows (in the order
// of kLiveMethods), and what holds for every run.
LivePicture PictureOf(const LiveModelState& state, const LiveInputs& read,
                      std::vector<LiveCurve> curves);

// Every method the state shows, one after another, and how the runs as a whole end: what a
// picture of the live model holds, made on one thread.
LivePicture RunLivePicture(const LiveModelState& state, const FormSnapshot& base,
                           const std::atomic<bool>& cancel);
