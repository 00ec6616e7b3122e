/*
 * Drives the window as a user does, by clicking options, typing texts and pressing Command1, then
 * checks the shown texts, the messages and the stored WindowValues. The first tests compare chosen
 * boxes with worked texts. The parameterised test covers runs that end early: it fills the stored
 * values with a marker, takes a snapshot of the window, presses the button and compares both with
 * lists, so a write too many fails it just as one too few does. The order of Slots decides the
 * order of the stored names, and the expected lists have to follow it.
 */
#include <map>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "common/messages.h"
#include "window_fixture.h"

namespace {

using Texts = std::vector<std::pair<Control, QString>>;

// Everything the window shows: box texts, captions, and the state of every button.
std::map<QString, QString> WindowState(QtForm& form, Form1& window) {
  form.Flush();
  std::map<QString, QString> state;
  for (const QLineEdit* box : window.findChildren<QLineEdit*>())
    state[box->objectName()] = box->text();
  for (const QLabel* label : window.findChildren<QLabel*>())
    state[label->objectName()] = label->text();
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // A checked, enabled button gives 11 followed by its caption, so a change in any of the three
    // parts shows up as a difference.
    state[button->objectName()] = QString::number(button->isChecked()) +
                                  QString::number(button->isEnabled()) + button->text();
  }
  return state;
}

// Gives names only. A text rewritten with the same content is no difference, and a name found only
// in before is not reported.
QStringList Differences(const std::map<QString, QString>& before,
                        const std::map<QString, QString>& after) {
  QStringList names;
  for (const auto& [name, text] : after) {
    const auto old = before.find(name);
    if (old == before.end() || old->second != text) names << name;
  }
  return names;
}

// The window-level values this calculation may store, by name.
std::vector<std::pair<QString, double*>> Slots(WindowValues& v) {
  // The lists of stored values in kPaths follow this order and are compared without sorting. The
  // pointers lead into v and must not outlive it.
  return {{"m1", &v.m1},   {"Vgo", &v.Vgo}, {"V1", &v.V1},   {"V2", &v.V2},   {"P", &v.P},
          {"t", &v.t},     {"dV", &v.dV},   {"Vsr", &v.Vsr}, {"Vg", &v.Vg},   {"mg1", &v.mg1},
          {"mg", &v.mg},   {"Er1", &v.Er1}, {"Er2", &v.Er2}, {"Eg1", &v.Eg1}, {"Eg2", &v.Eg2},
          {"dEr", &v.dEr}, {"kpd", &v.kpd}, {"Fg", &v.Fg},   {"F", &v.F},     {"Ir1", &v.A[1]},
          {"Ir2", &v.A[2]}};
}

// A quarter is exact in binary, so the marker can be compared with ==. A run that stored this very
// number would count as not having stored anything.
constexpr double kUntouched = -7777.25;

// Form, Type and the actions are public because the prepare functions in kPaths are lambdas
// outside the class.
class IncrementWindowTest : public WindowTest {
 public:
  // What a user does before pressing the button.
  using WindowTest::Form;
  using WindowTest::Type;
  void Select(Control option) { Window().Option(option)->click(); }
  // A click toggles, so a second Tick clears the box again.
  void Tick(Control check) { Window().Check(check)->click(); }
  void Press() { Click(Control::Command1); }

 protected:
  // Returns the mismatches, not the texts: an empty list means that all boxes agree, and otherwise
  // each wrong box is named with what it shows.
  QStringList ShownTexts(const Texts& expected) {
    QStringList differences;
    for (const auto& [box, text] : expected) {
      if (Shown(box) != text) differences << ControlName(box) + " shows " + Shown(box);
    }
    return differences;
  }

  // k and StopRequested are not in Slots, so a k set by a prepare function survives the marking.
  void MarkValuesUntouched() {
    for (const auto& [name, slot] : Slots(Form().Values())) *slot = kUntouched;
  }
  QStringList StoredValues() {
    QStringList names;
    for (const auto& [name, slot] : Slots(Form().Values())) {
      if (*slot != kUntouched) names << name;
    }
    return names;
  }
};

TEST_F(IncrementWindowTest, TheDefaultsFillBothColumnsToFifteenDigits) {
  Press();
  // Text15 shows 974999,999999998 and not 975000 because the rounding errors of the summed
  // energies remain visible at this precision. Reordering that arithmetic can change the expected
  // text.
  EXPECT_EQ(ShownTexts({{Control::Text5, "5"},
                        {Control::Text7, "9,75609756097561"},
                        {Control::Text8, "48,78"},
                        {Control::Text24, "45706097,5609756"},
                        {Control::Text25, "48702439,0243902"},
                        {Control::Text27, "2996341,46341463"},
                        {Control::Text28, "2343902,43902439"},
                        {Control::Text14, "322560,975609756"},
                        {Control::Text17, "-2021341,46341463"},
                        {Control::Text15, "974999,999999998"},
                        {Control::Text10, "90,2645113886847"},
                        {Control::Text23, "975609,756097561"},
                        {Control::Text18, "1000"},
                        {Control::Text38, "-575"},
                        {Control::Text16, "1000"},
                        {Control::Text13, "310000"},
                        {Control::Text12, "304390,243902439"},
                        {Control::Text19, "-5609,75609756098"},
                        {Control::Text34, "15121,9512195122"},
                        {Control::Text22, "-5609,75609756098"},
                        {Control::Text4, "320"}}),
            QStringList());
  EXPECT_TRUE(messages_.Messages().empty());

  // What a sweep reads after the run.
  const WindowValues& v = Form().Values();
  EXPECT_EQ(v.t, 400.0 / 41);
  EXPECT_EQ(v.V2, 320);
  EXPECT_EQ(v.Vsr, 315);
  EXPECT_EQ(v.mg, 5 * (400.0 / 41));
  EXPECT_NEAR(v.kpd, 0.902645113886847, 1e-15);
  EXPECT_NEAR(v.F, 1000, 1e-9);
  EXPECT_EQ(v.A[1], 310000);
  EXPECT_NEAR(v.A[2], 304390.243902439, 1e-8);
  // Stored in watts: the window starts with 100 kW.
  EXPECT_EQ(v.P, 100000);
}

TEST_F(IncrementWindowTest, WithTGivenV2IsWrittenAndTKept) {
  Select(Control::Option17);
  Press();
  EXPECT_EQ(ShownTexts({{Control::Text4, "311,002506265664"},
                        {Control::Text7, "1"},
                        {Control::Text8, "5"},
                        {Control::Text10, "91,0280836159981"}}),
            QStringList());
  // The gain is mg1 t Vgo / (m1 - mg1 t / 2) = 5 · 1 · 200 / (1000 - 2.5), added to V1. It
  // replaces the typed 320.
  EXPECT_EQ(Form().Values().V2, 310 + 1000 / 997.5);
}

TEST_F(IncrementWindowTest, TheFuelLessRocketShowsZeroImpulseOfTheCollectedMass) {
  // Option2 alone would leave Vgo at 200, below V2, and the run would be skipped without writing a
  // box.
  Select(Control::Option2);
  Type(Control::Text2, "2000");
  Press();
  EXPECT_EQ(ShownTexts({{Control::Text5, "0,05"},
                        {Control::Text7, "118,694362017804"},
                        {Control::Text8, "5,934"},
                        {Control::Text28, "0"},
                        {Control::Text10, "26,53875"},
                        {Control::Text34, "0"},
                        {Control::Text16, "84,25"}}),
            QStringList());

  // Option2 and the typed 2000 still hold from the first run. Without an efficiency formula the
  // box and kpd are set to 0 instead of keeping the earlier 26,53875, and the label gives the
  // reason.
  Select(Control::Option12);
  Press();
  EXPECT_EQ(ShownTexts({{Control::Text7, "118,694710396291"}, {Control::Text10, "0"}}),
            QStringList());
  EXPECT_EQ(Window().Label(Control::Label25)->text(), "нет формулы");
  EXPECT_EQ(Form().Values().kpd, 0);
}

TEST_F(IncrementWindowTest, TheDragUsesTheCoefficientTheLastSweepStored) {
  Tick(Control::Check2);
  Press();  // no sweep yet: k is 0
  EXPECT_EQ(Shown(Control::Text7), "9,75609756097561");

  Form().Values().k = 0.2;  // as a sweep stores it from Text31
  // With the drag on, its formula replaces the t of the chosen approach, so all four give 10000 /
  // 962 = 10,395.
  for (Control approach :
       {Control::Option3, Control::Option4, Control::Option8, Control::Option9}) {
    Select(approach);
    Press();
    EXPECT_EQ(Shown(Control::Text7), "10,3950103950104") << ControlName(approach).toStdString();
  }
}

TEST_F(IncrementWindowTest, AFailureKeepsTheTextsOfAnEarlierRunAfterTheFailingStep) {
  Press();
  const QString efficiency = Shown(Control::Text10);
  const double kpd = Form().Values().kpd;
  // V2 now equals V1, so t is 0. Text7 and Text15 are rewritten before the efficiency fails as
  // 0/0; Text10 and kpd are due after that and keep the first run's values.
  Type(Control::Text4, "310");
  Press();
  EXPECT_EQ(Shown(Control::Text7), "0");
  EXPECT_EQ(Shown(Control::Text15), "0");
  EXPECT_EQ(Shown(Control::Text10), efficiency);
  EXPECT_EQ(Form().Values().kpd, kpd);
}

struct PathCase {
  const char* name;
  // Runs before the marking and the snapshot, so what it types or clicks does not count as a
  // change.
  void (*prepare)(IncrementWindowTest& user);
  QStringList changedBoxes;
  QString message;  // empty: none
  // Must be in the order of Slots, while changedBoxes may be in any order because the test sorts
  // it.
  QStringList storedValues;
  int stopRequested;
};

// The inputs in the order they are read. A bad one ends the reading there: a power too large in
// watts leaves the first four stored, an empty t the first five. t is read even when the speeds
// are given.
const QStringList kRead = {"m1", "Vgo", "V1", "V2", "P", "t"};
const QStringList kReadAndMassFlow = kRead + QStringList{"dV", "Vsr", "Vg", "mg1"};
// The boxes filled up to the sum of the energies; an efficiency that cannot be computed ends the
// run right after them.
const QStringList kEnergyBoxes = {"Text5",  "Text7",  "Text8",  "Text24", "Text25",
                                  "Text27", "Text28", "Text14", "Text17", "Text15"};

// googletest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class IncrementPathTest : public IncrementWindowTest,
                          public ::testing::WithParamInterface<PathCase> {};

// The lists used here are objects with run-time initialisation, so they must stay defined above
// this table. The first case needs no typing: the default Vgo of 200 is already below V2 = 320.
const PathCase kPaths[] = {
    {"FuelLessAtOrAboveVgoIsSkipped",
     [](IncrementWindowTest& w) { w.Select(Control::Option2); },
     {},
     "",
     kRead,
     0},
    {"EnergyWithTGivenFuel",
     [](IncrementWindowTest& w) {
       // The typed speeds still give dV, Vsr and Vg, and mg1 reaches Text5, before the combination
       // is refused. This ending also sets StopRequested.
       w.Select(Control::Option17);
       w.Select(Control::Option9);
     },
     {"Text5"},
     messages::NoUniqueSolution(),
     kReadAndMassFlow,
     1},
    {"EnergyWithTGivenFuelLess",
     [](IncrementWindowTest& w) {
       w.Select(Control::Option2);
       w.Type(Control::Text2, "2000");
       w.Select(Control::Option17);
       w.Select(Control::Option9);
     },
     {"Text5"},
     messages::NoUniqueSolution(),
     kReadAndMassFlow,
     1},
    {"EmptyTWhileSpeedsGiven",
     [](IncrementWindowTest& w) { w.Type(Control::Text7, ""); },
     {},
     messages::InputError(),
     {"m1", "Vgo", "V1", "V2", "P"},
     0},
    {"NotANumberFirst",
     [](IncrementWindowTest& w) { w.Type(Control::Text1, "abc"); },
     {},
     messages::InputError(),
     {},
     0},
    {"PowerOverflowsInWatts",
     [](IncrementWindowTest& w) { w.Type(Control::Text11, "1e306"); },
     {},
     messages::InputError(),
     {"m1", "Vgo", "V1", "V2"},
     0},
    {"VgoZero",
     [](IncrementWindowTest& w) { w.Type(Control::Text2, "0"); },
     {},
     messages::SolutionError(),
     kRead + QStringList{"dV", "Vsr", "Vg"},
     0},
    {"EqualSpeedsFailAtTheEfficiency",
     [](IncrementWindowTest& w) { w.Type(Control::Text4, "310"); }, kEnergyBoxes,
     messages::SolutionError(),
     kReadAndMassFlow + QStringList{"mg", "Er1", "Er2", "Eg1", "Eg2", "dEr"}, 0},
    {"EqualSpeedsInClosedFormFailAtTheForce",
     [](IncrementWindowTest& w) {
       // The closed form gets past the efficiency, which is 1 here, so four more boxes, kpd and Fg
       // are written than in increments.
       w.Type(Control::Text4, "310");
       w.Select(Control::Option12);
     },
     kEnergyBoxes + QStringList{"Text10", "Text23", "Text18", "Text38"}, messages::SolutionError(),
     kReadAndMassFlow + QStringList{"mg", "Er1", "Er2", "Eg1", "Eg2", "dEr", "kpd", "Fg"}, 0},
    // Fuel-less, m1 1e300, Vgo 1e10: the energies at V1 and V2 are finite, mg Vg^2 / 2 is not.
    // The rocket's energies are computed before it but shown after it, so they stay unshown.
    {"OverflowAtTheEjectedEnergy",
     [](IncrementWindowTest& w) {
       // Here mg1 = 2e5 / 1e20 = 2e-15 and t is about 1e301 / 2e-5 = 5e305, so mg is about 1e291
       // and mg Vg^2 about 1e311, beyond the largest double.
       w.Select(Control::Option2);
       w.Type(Control::Text1, "1e300");
       w.Type(Control::Text2, "1e10");
     },
     {"Text5", "Text7", "Text8"},
     messages::SolutionError(),
     kReadAndMassFlow + QStringList{"mg", "Er1", "Er2", "Eg1"},
     0},
    {"ClosedFormBurnsAllTheMass",
     [](IncrementWindowTest& w) {
       // mg1 t = 5 · 200 equals m1 = 1000, which leaves the logarithm of 0.
       w.Select(Control::Option12);
       w.Select(Control::Option17);
       w.Type(Control::Text7, "200");
     },
     {"Text5"},
     messages::SolutionError(),
     kReadAndMassFlow,
     0},
    {"ClosedFormFuelLessAcrossVgo",
     [](IncrementWindowTest& w) {
       // V2 = 1900 is below Vgo, so the run is not skipped, but the ratio (2000 - 2100) / (2000 -
       // 1900) = -1 has no logarithm.
       w.Select(Control::Option2);
       w.Select(Control::Option12);
       w.Type(Control::Text2, "2000");
       w.Type(Control::Text3, "2100");
       w.Type(Control::Text4, "1900");
     },
     {"Text5"},
     messages::SolutionError(),
     kReadAndMassFlow,
     0},
    {"DragZeroOverZeroKeepsTheApproachT",
     [](IncrementWindowTest& w) {
       // The approach gives t = 0 and the drag formula then 0/0. The run ends before t is shown,
       // so Text7 keeps its text.
       w.Type(Control::Text3, "100");
       w.Type(Control::Text4, "100");
       w.Tick(Control::Check2);
       w.Form().Values().k = 10;
     },
     {"Text5"},
     messages::SolutionError(),
     kReadAndMassFlow,
     0},
};

TEST_P(IncrementPathTest, ChangesExactlyWhatTheStepsBeforeTheEndWrite) {
  const PathCase& c = GetParam();
  c.prepare(*this);
  MarkValuesUntouched();
  const auto before = WindowState(Form(), Window());

  Press();

  // Captions and button states are in the snapshots too, so a change in one of them fails the
  // test: the expected lists name boxes only.
  QStringList changed = Differences(before, WindowState(Form(), Window()));
  QStringList expected = c.changedBoxes;
  changed.sort();
  expected.sort();
  EXPECT_EQ(changed, expected);
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages_.Messages().empty());
  } else {
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, c.message);
    EXPECT_EQ(messages_.Messages()[0].title, messages::Title());
    EXPECT_EQ(messages_.Messages()[0].buttonCount, 1);
  }
  EXPECT_EQ(StoredValues(), c.storedValues);
  EXPECT_EQ(Form().Values().StopRequested, c.stopRequested);
}

// googletest accepts only letters, digits and underscores in these names and wants them unique,
// which limits what PathCase::name may hold.
INSTANTIATE_TEST_SUITE_P(Paths, IncrementPathTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
