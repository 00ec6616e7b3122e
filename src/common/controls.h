#pragma once

#include <QString>

// Every control of the main window that code reads or changes, named exactly as on the window.
// The fixed labels that no code touches (units, tick labels) have no entry here; they appear only
// in the control table (and, by their names, in the window's layout).
// clang-format off
#define VELMOR_FORM1_CONTROLS(X) \
  /* Text boxes: inputs. */ \
  X(Text1) X(Text11) X(Text2) X(Text3) X(Text4) X(Text7) X(Text6) \
  X(Text51) X(Text30) X(Text29) X(Text26) X(Text9) X(Text20) X(Text21) X(Text43) X(Text31) \
  X(Text41) X(Text42) X(Text35) X(Text36) \
  /* Text boxes: outputs. */ \
  X(Text5) X(Text8) \
  X(Text24) X(Text25) X(Text27) X(Text28) X(Text14) X(Text17) X(Text15) X(Text23) X(Text10) \
  X(Text18) X(Text38) X(Text16) X(Text13) X(Text12) X(Text19) X(Text34) X(Text22) \
  X(Text32) X(Text39) X(Text33) \
  /* Labels whose captions change (formula labels) or that tests look for. */ \
  X(Label17) X(Label18) X(Label40) X(Label2) X(Label39) X(Label9) X(Label19) X(Label79) X(Label25) \
  X(Label51) X(Label52) X(Label8) X(Label14) X(Label13) X(Label5) X(Label43) X(Label6) \
  X(Label41) X(Label53) X(Label42) X(Label28) X(Label71) \
  /* Frames and their radio buttons. */ \
  X(Frame1) X(Option1) X(Option2) \
  X(Frame6) X(Option11) X(Option12) \
  X(Frame2) X(Option16) X(Option17) \
  X(Frame4) X(Option3) X(Option4) X(Option8) X(Option9) \
  X(Frame5) X(Option7) X(Option13) X(Option19) \
  X(Frame8) X(Option21) X(Option22) \
  X(Frame9) X(Option23) X(Option24) \
  /* Check boxes. */ \
  X(Check1) X(Check2) X(Check3) \
  /* Push buttons. */ \
  X(Command1) X(Command9) X(Command10) X(Command3) X(Command18) X(Command2) X(Command5) \
  X(Command6) X(Command4) \
  /* The plot canvas. */ \
  X(Picture2)
// clang-format on

enum class Control {
#define VELMOR_CONTROL_ENUMERATOR(name) name,
  VELMOR_FORM1_CONTROLS(VELMOR_CONTROL_ENUMERATOR)
#undef VELMOR_CONTROL_ENUMERATOR
};

inline constexpr int kControlCount = static_cast<int>(Control::Picture2) + 1;

constexpr int Index(Control control) { return static_cast<int>(control); }

// The control's name on the window, which is also its objectName ("Text7", "Option24").
QString ControlName(Control control);
