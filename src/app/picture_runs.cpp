/*
 * Describes what a run button is about to draw and turns the descriptions of the runs still on the
 * canvas into a picture's legend. DescribePictureRun reads the form before the run starts, and
 * Begin holds its result together with the record's clear count and size. End compares those two
 * numbers with the record afterwards to decide whether the run is kept. Legend hands the kept runs
 * and the open one to LegendOf, which merges what they have in common. Begin therefore has to come
 * before the run draws and End after it.
 */
#include "picture_runs.h"

#include <algorithm>

#include <QCoreApplication>

#include "common/failures.h"
#include "common/form.h"
#include "common/numbers.h"
#include "journal/problem_text.h"
#include "journal/run_selections.h"
#include "motion/read_motion_problem.h"
#include "sweep/read_sweep_inputs.h"
#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_record.h"

namespace {

using Entry = PictureLegend::Entry;
using Sample = PictureLegend::Entry::Sample;
using Job = PictureRun::Job;

QColor Colour(PackedColour packed) { return CanvasImage::ToColor(packed); }

// The markers are named in the canvas's grey: their colour is that of the quantity.
const QColor kMarkerGrey(70, 70, 70);

// Runs over time use blue and red for S and V, while the two speed sweeps use the same colours for
// other quantities, so LegendOf asks this first.
bool OverTime(Job job) { return job == Job::SweepByTime || job == Job::Motion; }

// A Failure while reading the boxes gives nothing, so such a click leaves no trace in the legend.
// Other exceptions pass through to the caller.
std::optional<PictureRun> SweepRun(const Form& form, const RunOptions& options, RunButton button,
                                   SweepKind kind) {
  SweepInputs in;
  try {
    in = ReadSweepInputs(form);
  } catch (const Failure&) {
    return std::nullopt;
  }
  PictureRun run;
  run.job = kind == SweepKind::ExhaustSpeed ? Job::SweepByExhaustSpeed
            : kind == SweepKind::MeanSpeed  ? Job::SweepByMeanSpeed
                                            : Job::SweepByTime;
  run.method = RunMethod(options, button);
  // The step is the reciprocal of the steps per unit: 20 steps give 0.05. A count of zero is kept
  // out of the division and shown as step 0.
  run.step = in.StepsPerUnit != 0 ? 1.0 / in.StepsPerUnit : 0;
  // "в приращениях" sweeps the fuel rocket by time and unticks "+F(s) и V(s)" first.
  const bool increments = button == RunButton::Increments;
  run.problem = SweepProblemText(in, kind, increments || options.increment.kind == RocketKind::Fuel,
                                 options.increment.withDrag);
  // The form is read before the run unticks its box, so Check1 may still be set here; testing the
  // button keeps the distance curves out of an increments run.
  run.againstDistance = !increments && kind == SweepKind::Time && form.IsChecked(Control::Check1);
  return run;
}

// The marker follows from the button alone, so the methods can be told apart when several runs
// share the canvas. A button other than the analytical and numerical ones counts as increments;
// the caller sends no fourth kind here.
std::optional<PictureRun> MotionRun(const Form& form, const RunOptions& options, RunButton button) {
  const MotionButton motion = button == RunButton::Analytic    ? MotionButton::Analytic
                              : button == RunButton::Numerical ? MotionButton::Numerical
                                                               : MotionButton::Increments;
  MotionInputs in;
  try {
    in = ReadMotionProblem(form, motion);
  } catch (const Failure&) {
    return std::nullopt;
  }
  PictureRun run;
  run.marker = button == RunButton::Analytic    ? MarkerShape::Point
               : button == RunButton::Numerical ? MarkerShape::Square
                                                : MarkerShape::Circle;
  // For the numerical button the scheme's name gets a word in front, as in "численно, Эйлер"; the
  // other two use RunMethod's text as it is.
  run.method =
      button == RunButton::Numerical
          ? QCoreApplication::translate("Picture", "численно, %1").arg(RunMethod(options, button))
          : RunMethod(options, button);
  run.step = in.problem.step.Value();
  run.problem = MotionProblemText(in.problem);
  run.oscillationAxis = in.problem.equation == EquationKind::ForcedMass;
  return run;
}

// A motion caption leaves out the method and step: runs of one problem by different methods then
// give equal lines, which LegendOf shows once, and the marker entries carry the rest. The sweep
// texts go into a single arg call, so a "%1" inside one of them is not taken for a place to fill.
QString Caption(const PictureRun& run) {
  const QString step = FormatNumber(run.step);
  switch (run.job) {
    case Job::SweepByExhaustSpeed:
      return QCoreApplication::translate("Picture", "Развертка по Vgo, %1, шаг %2 м/с: %3")
          .arg(run.method, step, run.problem);
    case Job::SweepByMeanSpeed:
      return QCoreApplication::translate("Picture", "Развертка по Vsr, %1, шаг %2 м/с: %3")
          .arg(run.method, step, run.problem);
    case Job::SweepByTime:
      return QCoreApplication::translate("Picture", "Развертка по T, %1, шаг %2 с: %3")
          .arg(run.method, step, run.problem);
    case Job::Motion:
      return QCoreApplication::translate("Picture", "Уравнение движения: %1").arg(run.problem);
  }
  return QString();
}

Sample MarkerSample(MarkerShape marker) {
  switch (marker) {
    case MarkerShape::Point:
      return Sample::Point;
    case MarkerShape::Square:
      return Sample::Square;
    case MarkerShape::Circle:
      return Sample::Circle;
  }
  return Sample::Point;
}

// Entries stay in the order they were first added, so the order of the calls in LegendOf is the
// order of the legend.
void Add(PictureLegend& legend, const Entry& entry) {
  if (!legend.entries.contains(entry)) legend.entries << entry;
}

}  // namespace

std::optional<PictureRun> DescribePictureRun(const Form& form, RunButton button) {
  const RunOptions options = ReadRunOptions(form);
  const bool rocket = options.motion.equation == EquationKind::Rocket;
  switch (button) {
    case RunButton::Calculate:
      return std::nullopt;
    case RunButton::Sweep: {
      return SweepRun(form, options, button, options.sweep);
    }
    // The same button starts two kinds of run: with the rocket equation selected it is a sweep by
    // time, with another equation a motion run.
    case RunButton::Increments:
      if (rocket) return SweepRun(form, options, button, SweepKind::Time);
      return MotionRun(form, options, button);
    case RunButton::Analytic:
    case RunButton::Numerical:
      return MotionRun(form, options, button);
  }
  return std::nullopt;
}

// The first pass only notes which kinds of run there are, so that the colour entries come first
// and in a fixed order, whatever order the runs were made in. Lines, markers and captions follow
// run by run.
PictureLegend LegendOf(const std::vector<PictureRun>& runs) {
  PictureLegend legend;
  bool overTime = false, bySpeed = false, methods = false;
  for (const PictureRun& run : runs) {
    overTime = overTime || OverTime(run.job);
    bySpeed = bySpeed || !OverTime(run.job);
    methods = methods || run.job == Job::Motion;
  }
  if (overTime) {
    Add(legend,
        {Sample::Colour, Colour(colours::kBlue), QCoreApplication::translate("Picture", "путь S")});
    Add(legend, {Sample::Colour, Colour(colours::kRed),
                 QCoreApplication::translate("Picture", "скорость V")});
  }
  if (bySpeed) {
    Add(legend,
        {Sample::Colour, Colour(colours::kBlue), QCoreApplication::translate("Picture", "кпд")});
    Add(legend, {Sample::Colour, Colour(colours::kRed),
                 QCoreApplication::translate("Picture", "продолжительность приращения t")});
  }
  if (!runs.empty())
    Add(legend, {Sample::Colour, Colour(colours::kGreen),
                 QCoreApplication::translate("Picture", "сила F")});
  for (const PictureRun& run : runs) {
    if (run.job == Job::SweepByExhaustSpeed) {
      Add(legend,
          {Sample::Line, Colour(colours::kReferenceGreen),
           QCoreApplication::translate("Picture", "средняя скорость приращения (V1 + V2) / 2")});
    } else if (run.job == Job::SweepByMeanSpeed) {
      Add(legend, {Sample::Line, Colour(colours::kReferenceGreen),
                   QCoreApplication::translate("Picture", "скорость истечения Vgo")});
    }
    if (run.againstDistance) {
      Add(legend,
          {Sample::Colour, Colour(colours::kNearBlack),
           QCoreApplication::translate("Picture", "скорость V и сила F в зависимости от пути S")});
    }
    if (run.oscillationAxis) {
      Add(legend, {Sample::Line, Colour(colours::kNearBlack),
                   QCoreApplication::translate("Picture", "ось колебаний")});
    }
  }
  // Where methods were compared, which marks are whose.
  if (methods) {
    // One motion run is enough to bring in the markers, and then sweeps by time are listed too,
    // with the default Point marker that SweepRun leaves in place. Speed sweeps have no step h in
    // seconds and are passed over.
    for (const PictureRun& run : runs) {
      if (!OverTime(run.job)) continue;
      Add(legend, {MarkerSample(run.marker), kMarkerGrey,
                   QCoreApplication::translate("Picture", "%1, h = %2 с")
                       .arg(run.method, FormatNumber(run.step))});
    }
  }
  for (const PictureRun& run : runs) {
    const QString line = Caption(run);
    if (!legend.caption.contains(line)) legend.caption << line;
  }
  return legend;
}

// The clear count and size taken here are the baseline for End. An empty run is stored as well,
// and makes End return at once.
void PictureRuns::Begin(std::optional<PictureRun> run, const CanvasRecord& record) {
  open_ = std::move(run);
  openClears_ = record.Clears();
  openSize_ = record.Size();
}

// Say a run began at 2 clears and size 120. Ending at 2 clears and size 150, it drew; at 3 clears
// and size 40 it drew as well, though 40 is less than 120; at 3 clears and size 0 nothing of it is
// left.
void PictureRuns::End(const CanvasRecord& record) {
  // Runs from before a clear are not removed on this path, but Legend filters by the clear count
  // itself, so they stay out of the picture.
  if (!open_) return;
  // Cleared while it ran, it counts if it drew after the clear.
  const bool drew = record.Clears() != openClears_ ? record.Size() > 0 : record.Size() > openSize_;
  // What was drawn before the last clear is gone from the canvas.
  std::erase_if(runs_, [&](const Drawn& drawn) { return drawn.clears != record.Clears(); });
  // Equality covers every field, so the same problem with another step is a separate run. The
  // search comes after the removal above: a run whose earlier drawing was cleared away is added
  // anew.
  const bool known = std::any_of(runs_.begin(), runs_.end(),
                                 [&](const Drawn& drawn) { return drawn.run == *open_; });
  // With an incomplete record the size is not relied on, and the run is kept even if no growth
  // shows.
  if ((drew || !record.Complete()) && !known) runs_.push_back({std::move(*open_), record.Clears()});
  // Moving the run out leaves the optional engaged, so without the reset Legend would go on
  // listing an emptied run.
  open_.reset();
}

// The open run is included before it has drawn anything and may equal a kept one; LegendOf drops
// the repeated entries and captions.
PictureLegend PictureRuns::Legend(const CanvasRecord& record) const {
  std::vector<PictureRun> shown;
  for (const Drawn& drawn : runs_) {
    if (drawn.clears == record.Clears()) shown.push_back(drawn.run);
  }
  if (open_) shown.push_back(*open_);
  return LegendOf(shown);
}
