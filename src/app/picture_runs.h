#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QString>

#include "common/canvas.h"
#include "common/run_recorder.h"
#include "ui/canvas/picture_legend.h"

class CanvasRecord;
class Form;

// What one run puts on the canvas, as a picture of it explains it.
struct PictureRun {
  enum class Job { SweepByExhaustSpeed, SweepByMeanSpeed, SweepByTime, Motion };
  Job job = Job::Motion;
  MarkerShape marker = MarkerShape::Point;
  QString method;  // "аналитически", "численно, Эйлер", "в приращениях, импульсный", …
  double step = 0;               // of the swept quantity, or of time
  QString problem;               // the problem and its values
  bool againstDistance = false;  // a sweep by time that also plots V and F against the distance
  bool oscillationAxis = false;  // the mass under the cosine force, drawn about the line y = 5
  bool operator==(const PictureRun&) const = default;
};

// What the run the button starts will draw, read from the window as it is when the button is
// clicked; nothing where the run will not get past reading its boxes.
std::optional<PictureRun> DescribePictureRun(const Form& form, RunButton button);

// The legend of the runs on the canvas: a patch of each colour they drew with what it shows, the
// reference and axis lines, the marker of each method where methods of part two were compared,
// and a caption line for each job and problem.
PictureLegend LegendOf(const std::vector<PictureRun>& runs);

// The runs drawn on the canvas since it was last cleared, for the legend of its pictures; a run
// drawn again alike is kept once.
class PictureRuns {
 public:
  // A run button was clicked: what the run is about to draw.
  void Begin(std::optional<PictureRun> run, const CanvasRecord& record);
  // The run is over: kept where it drew anything.
  void End(const CanvasRecord& record);

  // The legend of the runs on the canvas now, the one under way included.
  PictureLegend Legend(const CanvasRecord& record) const;

 private:
  struct Drawn {
    PictureRun run;
    std::size_t clears;  // the record's count of clears when the run ended
  };
  std::vector<Drawn> runs_;
  std::optional<PictureRun> open_;
  std::size_t openClears_ = 0;
  std::size_t openSize_ = 0;  // operations on the canvas when it began
};
