#include "control_layout.h"

#include <QHash>

#include "common/control_table.h"
#include "ui/canvas/canvas_border.h"
#include "ui/main_form/twips.h"

namespace {

// Input rows of the three upper columns: 300 twips apart from y = 120.
constexpr int kRowTop = 120;
constexpr int kRowStep = 300;
constexpr int kBoxHeight = 285;
constexpr int Row(int n) { return kRowTop + n * kRowStep; }

// Controls inside a frame: the frame's caption takes its upper part.
constexpr int kOptionHeight = 255;

class Layout {
 public:
  std::vector<ControlPlace> places;

  void Place(Control id, QRect place) { places.push_back({ControlName(id), place}); }
  // A control whose caption is set on more than one line.
  void Wrapped(Control id, QRect place) { places.push_back({ControlName(id), place, true}); }
  // A label whose caption is aligned otherwise than left and centred up and down.
  void Label(Control id, QRect place, Qt::Alignment alignment) {
    places.push_back({ControlName(id), place, false, alignment});
  }
  // The next of the labels no code touches, which come in the catalogue's order.
  void FixedLabel(QRect place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    places.push_back({FixedLabelName(fixedLabels_++), place, false, alignment});
  }

 private:
  int fixedLabels_ = 0;
};

// The rocket and its increment: on each row a symbol, its box and its unit.
void PhysicalInputs(Layout& l) {
  const Control boxes[] = {Control::Text1, Control::Text11, Control::Text2,
                           Control::Text3, Control::Text4,  Control::Text7,
                           Control::Text5, Control::Text8,  Control::Text6};
  int n = 0;
  for (Control box : boxes) {
    l.FixedLabel({20, Row(n), 350, kBoxHeight});
    l.Place(box, {375, Row(n), 840, kBoxHeight});
    l.FixedLabel({1235, Row(n), 565, kBoxHeight});
    ++n;
  }
}

// The scales and minima of the plot, each box after its caption, and the drag coefficient below.
void ScaleInputs(Layout& l) {
  const Control boxes[] = {Control::Text51, Control::Text30, Control::Text29, Control::Text26,
                           Control::Text9,  Control::Text20, Control::Text21, Control::Text43};
  int n = 0;
  for (Control box : boxes) {
    l.FixedLabel({1830, Row(n), 1140, kBoxHeight});
    l.Place(box, {2985, Row(n), 735, kBoxHeight});
    ++n;
  }
  l.Place(Control::Check2, {1830, Row(8), 1140, kBoxHeight});
  l.Place(Control::Text31, {2985, Row(8), 735, kBoxHeight});
}

// A column of formula labels, each beside its output box.
struct FormulaLine {
  Control label;
  Control box;
};

void FormulaColumn(Layout& l, std::initializer_list<FormulaLine> lines, int labelLeft, int boxLeft,
                   int boxWidth) {
  int n = 0;
  for (const FormulaLine& line : lines) {
    l.Place(line.label, {labelLeft, Row(n), boxLeft - labelLeft - 20, kBoxHeight});
    l.Place(line.box, {boxLeft, Row(n), boxWidth, kBoxHeight});
    ++n;
  }
}

void EnergyColumn(Layout& l) {
  FormulaColumn(l,
                {
                    {Control::Label17, Control::Text24},
                    {Control::Label18, Control::Text25},
                    {Control::Label40, Control::Text27},
                    {Control::Label2, Control::Text28},
                    {Control::Label39, Control::Text14},
                    {Control::Label9, Control::Text17},
                    {Control::Label19, Control::Text15},
                    {Control::Label79, Control::Text23},
                    {Control::Label25, Control::Text10},
                },
                3760, 5480, 1735);
}

void ForceColumn(Layout& l) {
  FormulaColumn(l,
                {
                    {Control::Label51, Control::Text18},
                    {Control::Label52, Control::Text38},
                    {Control::Label8, Control::Text16},
                    {Control::Label14, Control::Text13},
                    {Control::Label13, Control::Text12},
                    {Control::Label5, Control::Text19},
                    {Control::Label43, Control::Text34},
                    {Control::Label6, Control::Text22},
                    {Control::Label41, Control::Text32},
                    {Control::Label53, Control::Text39},
                    {Control::Label42, Control::Text33},
                },
                7240, 8700, 1875);
}

// Below the columns: the frames of the rocket, the solution and what is given, then the frame of
// the approaches with the button that runs one increment.
void OptionRows(Layout& l) {
  constexpr int top = 2820;
  constexpr int options = top + 210;
  l.Place(Control::Frame1, {90, top, 2730, 480});
  l.Place(Control::Option1, {150, options, 1155, kOptionHeight});
  l.Place(Control::Option2, {1365, options, 1410, kOptionHeight});

  l.Place(Control::Frame6, {2850, top, 2805, 480});
  l.Place(Control::Option11, {2910, options, 1140, kOptionHeight});
  l.Place(Control::Option12, {4110, options, 1500, kOptionHeight});

  l.Place(Control::Frame2, {5685, top, 1500, 480});
  l.Place(Control::Option16, {5745, options, 900, kOptionHeight});
  l.Place(Control::Option17, {6705, options, 420, kOptionHeight});

  constexpr int approachTop = 3300;
  constexpr int approaches = approachTop + 210;
  l.Place(Control::Frame4, {120, approachTop, 5655, 480});
  l.Place(Control::Option3, {180, approaches, 1320, kOptionHeight});
  l.Place(Control::Option4, {1560, approaches, 1005, kOptionHeight});
  l.Place(Control::Option8, {2625, approaches, 1350, kOptionHeight});
  l.Place(Control::Option9, {4035, approaches, 1620, kOptionHeight});
  l.Place(Control::Command1, {5880, 3420, 1650, 330});
}

// The sweep: its frame, its button, the note beside them, and the sweep's range on one row.
void SweepRow(Layout& l) {
  constexpr int top = 3800;
  constexpr int options = top + 210;
  l.Place(Control::Frame5, {120, top, 3600, 480});
  l.Place(Control::Option7, {200, options, 600, kOptionHeight});
  l.Place(Control::Option13, {840, options, 600, kOptionHeight});
  l.Place(Control::Option19, {1480, options, 450, kOptionHeight});
  l.Place(Control::Check1, {1970, options, 1650, kOptionHeight});
  l.Place(Control::Command9, {3780, 3880, 1900, 330});

  l.Wrapped(Control::Label28, {7600, 3420, 2975, 420});

  constexpr int row = 3900;
  l.FixedLabel({5740, row, 1380, kBoxHeight});
  l.Place(Control::Text41, {7120, row, 600, kBoxHeight});
  l.FixedLabel({7760, row, 780, kBoxHeight});
  l.Place(Control::Text42, {8540, row, 700, kBoxHeight});
  l.FixedLabel({9280, row, 640, kBoxHeight});
  l.Place(Control::Text35, {9920, row, 655, kBoxHeight});
}

// The canvas and the tick labels beside its grid lines, centred on them: 10 … 1 up its left side,
// 0, 2 … 20 along its bottom, then the caption of that axis.
void Canvas(Layout& l) {
  l.Place(Control::Picture2, kCanvasTwips);
  const int border = kCanvasBorderPixels * kTwipsPerPixel;
  const double innerLeft = kCanvasTwips.left() + border;
  const double innerTop = kCanvasTwips.top() + border;
  const double innerWidth = kCanvasTwips.width() - 2 * border;
  const double innerHeight = kCanvasTwips.height() - 2 * border;
  constexpr int tickHeight = 195;
  for (int j = 10; j >= 1; --j) {
    const int lineY = static_cast<int>(innerTop + (10.5 - j) / 10.5 * innerHeight);
    l.FixedLabel({60, lineY - tickHeight / 2, 225, tickHeight}, Qt::AlignRight | Qt::AlignVCenter);
  }
  constexpr int bottom = 8040;
  constexpr int tickWidth = 300;
  for (int i = 0; i <= 20; i += 2) {
    const int lineX = static_cast<int>(innerLeft + i / 25.0 * innerWidth);
    l.FixedLabel({lineX - tickWidth / 2, bottom, tickWidth, tickHeight},
                 Qt::AlignHCenter | Qt::AlignTop);
  }
  l.Label(Control::Label71, {7500, bottom, 1455, tickHeight}, Qt::AlignLeft | Qt::AlignTop);
}

// The column right of the canvas: the equation of the second part, its spring, its three
// methods with the choice of the numerical one, and the window's own buttons.
void PartTwoColumn(Layout& l) {
  constexpr int left = 8985;
  constexpr int width = 1605;
  constexpr int inner = left + 60;
  constexpr int innerWidth = width - 120;
  l.Place(Control::Frame8, {left, 4260, width, 1110});
  l.Wrapped(Control::Option21, {inner, 4470, innerWidth, 420});
  l.Wrapped(Control::Option22, {inner, 4890, innerWidth, 420});

  // The check box stands left of the stiffness box and its unit right of it.
  l.Place(Control::Check3, {left, 5400, 660, kBoxHeight});
  l.Place(Control::Text36, {left + 675, 5400, 480, kBoxHeight});
  l.FixedLabel({left + 1170, 5400, width - 1170, kBoxHeight});

  l.Place(Control::Command10, {left, 5715, width, 300});
  l.Place(Control::Command18, {left, 6030, width, 300});
  l.Place(Control::Command3, {left, 6345, width, 300});

  l.Place(Control::Frame9, {left, 6660, width, 600});
  l.Place(Control::Option23, {inner, 6705, innerWidth, 240});
  l.Place(Control::Option24, {inner, 6975, innerWidth, 240});

  l.Place(Control::Command2, {left, 7290, width, 300});
  l.Place(Control::Command5, {left, 7605, width, 300});
  l.Place(Control::Command6, {left, 7920, 780, 300});
  l.Place(Control::Command4, {left + width - 780, 7920, 780, 300});
}

std::vector<ControlPlace> MakeForm1Layout() {
  Layout layout;
  PhysicalInputs(layout);
  ScaleInputs(layout);
  EnergyColumn(layout);
  ForceColumn(layout);
  OptionRows(layout);
  SweepRow(layout);
  Canvas(layout);
  PartTwoColumn(layout);
  return std::move(layout.places);
}

}  // namespace

const std::vector<ControlPlace>& Form1Layout() {
  static const std::vector<ControlPlace> layout = MakeForm1Layout();
  return layout;
}

const ControlPlace& Form1PlaceOf(const QString& name) {
  static const QHash<QString, const ControlPlace*> byName = [] {
    QHash<QString, const ControlPlace*> places;
    for (const ControlPlace& place : Form1Layout()) places.insert(place.name, &place);
    return places;
  }();
  static const ControlPlace nowhere{};
  const ControlPlace* found = byName.value(name, nullptr);
  return found ? *found : nowhere;
}
