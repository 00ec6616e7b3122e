/*
 * Plots single motion samples on a MemoryForm, with no window, and reads back the drawing calls
 * that its recording canvas kept. A sample gives up to three markers, for S, V and F. Each is left
 * out on its own when its scaled value reaches 20, while the text boxes are written in either
 * case. The recorded calls pile up in the order they were made, so the tests compare whole lists
 * and the table of cases takes a new form for each row.
 */
#include "motion/plot_motion_sample.h"

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/numbers.h"

namespace {

using Operation = RecordingCanvas::Operation;

// The order is the scales of T, S, V and F, then Fmin, then the baseline. With these values a
// marker's height equals the sample's own number.
PlotScales UnitScales() { return {Real(1), Real(1), Real(1), Real(1), Real(0), Real(0)}; }

// Keeps the order of the calls, so one comparison shows both which markers were drawn and that S
// (blue), V (red) and F (green) follow each other in that order.
std::vector<PackedColour> ColoursDrawn(MemoryForm& form) {
  std::vector<PackedColour> colours;
  for (const RecordingCanvas::Call& call : form.Picture2().Calls()) colours.push_back(call.colour);
  return colours;
}

TEST(PlotMotionSample, OffCanvasGuardTestsSAndTheQuotientsOfVAndF) {
  struct Case {
    const char* name;
    MotionSample sample;
    PlotScales scales;
    std::vector<PackedColour> drawn;
  };
  const auto scales = [](double MS, double MV, double MF, double Fmin) {
    return PlotScales{Real(1), Real(MS), Real(MV), Real(MF), Real(Fmin), Real(0)};
  };
  const PackedColour blue = colours::kBlue, red = colours::kRed, green = colours::kGreen;
  // The limit itself is outside: (25 − 5) / 1 = 20 hides F, while (24.9 − 5) / 1 = 19.9 shows it.
  // With a scale of −0.01, |1| / −0.01 = −100 lies below 20 and S is drawn, but |1 / −0.01| = 100
  // hides V and, likewise, F.
  const Case cases[] = {
      {"all inside", {1, 19.9, -19.9, 19.9, 1}, UnitScales(), {blue, red, green}},
      {"all at the guard", {1, -20, 20, -20, 1}, UnitScales(), {}},
      {"F less Fmin", {1, 0, 0, 25, 1}, scales(1, 1, 1, 5), {blue, red}},
      {"F less Fmin inside", {1, 0, 0, 24.9, 1}, scales(1, 1, 1, 5), {blue, red, green}},
      // |S| / MS is negative for a negative scale, and so passes; |V / MV| does not.
      {"negative scales", {1, 1, 1, 1, 1}, scales(-0.01, -0.01, -0.01, 0), {blue}},
  };
  for (const Case& c : cases) {
    MemoryForm form;
    PlotMotionSample(form, c.sample, c.scales, MarkerShape::Point);
    EXPECT_EQ(ColoursDrawn(form), c.drawn) << c.name;
    // The boxes are written whatever is drawn.
    EXPECT_EQ(form.Text(Control::Text32), FormatNumber(c.sample.T.Value())) << c.name;
    EXPECT_EQ(form.Text(Control::Text33), FormatNumber(c.sample.S.Value())) << c.name;
    EXPECT_EQ(form.Text(Control::Text39), FormatNumber(c.sample.V.Value())) << c.name;
  }
}

TEST(PlotMotionSample, MarkersStandAtTheirPlacesAboveTheBaseline) {
  MemoryForm form;
  const PlotScales scales{Real(10), Real(1000), Real(100), Real(100), Real(-200), Real(5)};
  // F is drawn at TF.
  PlotMotionSample(form, {50, 2000, 150, 300, 45}, scales, MarkerShape::Square);
  PlotMotionSample(form, {50, 2000, 150, 300, 45}, scales, MarkerShape::Circle);
  PlotMotionSample(form, {50, 2000, 150, 300, 45}, scales, MarkerShape::Point);
  const auto& calls = form.Picture2().Calls();
  ASSERT_EQ(calls.size(), 9u);
  // x = 50 / 10 and xF = 45 / 10. Heights add the baseline 5: S gives 2000 / 1000 + 5 = 7, V gives
  // 150 / 100 + 5 = 6.5, and F gives (300 + 200) / 100 + 5 = 10.
  const float x = 5, xF = 4.5f, yS = 7, yV = 6.5f, yF = 10;
  // For a box, x and y are the corner, 0.1 off the centre, and x2 and y2 the sides. For a circle,
  // x2 is the radius.
  const struct {
    Operation operation;
    float x, y, x2, y2;
  } expected[] = {
      {Operation::Box, x - 0.1f, yS - 0.1f, 0.2f, 0.2f},
      {Operation::Box, x - 0.1f, yV - 0.1f, 0.2f, 0.2f},
      {Operation::Box, xF - 0.1f, yF - 0.1f, 0.2f, 0.2f},
      {Operation::Circle, x, yS, 0.1f, 0},
      {Operation::Circle, x, yV, 0.1f, 0},
      {Operation::Circle, xF, yF, 0.1f, 0},
      {Operation::Point, x, yS, 0, 0},
      {Operation::Point, x, yV, 0, 0},
      {Operation::Point, xF, yF, 0, 0},
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].operation, expected[i].operation) << i;
    EXPECT_FLOAT_EQ(calls[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(calls[i].y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(calls[i].x2, expected[i].x2) << i;
    EXPECT_FLOAT_EQ(calls[i].y2, expected[i].y2) << i;
  }
}

TEST(PlotMotionSample, ZeroTimeScaleFailsOnlyWhenAMarkerIsDrawn) {
  PlotScales scales = UnitScales();
  scales.MT = 0;
  MemoryForm form;
  // All three values are beyond 20, so T is not divided by MT.
  EXPECT_NO_THROW(PlotMotionSample(form, {1, 30, 30, 30, 1}, scales, MarkerShape::Circle));
  EXPECT_TRUE(form.Picture2().Calls().empty());
  // V = 3 is inside the limit, and its marker needs T / MT.
  EXPECT_THROW(PlotMotionSample(form, {1, 30, 3, 30, 1}, scales, MarkerShape::Circle),
               ArithmeticFailure);
  // The call before left "30" here, so "3" shows that the boxes are written before the drawing
  // fails.
  EXPECT_EQ(form.Text(Control::Text39), "3");
}

TEST(PlotMotionSample, OscillationAxisCrossesTheCanvasAtFive) {
  RecordingCanvas canvas;
  DrawOscillationAxis(canvas);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  const RecordingCanvas::Call& line = canvas.Calls()[0];
  EXPECT_EQ(line.operation, Operation::Line);
  EXPECT_EQ(std::vector<float>({line.x, line.y, line.x2, line.y2}),
            std::vector<float>({0, 5, 25, 5}));
  EXPECT_EQ(line.colour, 1);
}

}  // namespace
