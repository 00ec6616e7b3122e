/*
 * Hands each sample on for comparison, T first, index dropped.
 */
#include "study_observer.h"

void StudyObserver::Sample(std::int64_t, const MotionSample& sample) {
  comparison_.Take({sample.T.Value(), sample.S.Value(), sample.V.Value(), sample.F.Value()});
}
