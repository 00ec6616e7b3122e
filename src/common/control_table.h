#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "controls.h"

// The main window's controls as data: one row per control, what it is and what it shows at
// start-up, from which the window is built (and a Form without a window takes its start-up texts
// and selections). Where each control stands is the window's own business (its layout in ui/).

enum class ControlKind { TextBox, Label, OptionButton, CheckBox, CommandButton, Frame, PictureBox };

struct ControlDefinition {
  QString name;  // objectName
  ControlKind kind;
  std::optional<Control> id;     // set for every control that code addresses
  std::optional<Control> frame;  // the frame that holds it
  QString text;                  // caption, or the initial text of a box
  bool selected = false;         // radio button or check box chosen at start
  // Boxes: whether the box shows a result (Tab passes it by), the label beside it that names it
  // (empty where none stands beside it), and the name a screen reader says where that label's
  // caption alone does not name the box (it lacks the unit, or there is no label).
  bool output = false;
  QString label{};
  QString accessibleName{};
};

// The labels no code touches (a symbol, a unit, a tick) are named Label100, Label101, … in the
// order they come in Form1Controls(); this is the name of the n-th, counting from 0.
QString FixedLabelName(int n);

// Every control of the main window, frames before the controls they hold. The default texts of
// boxes that hold fractions are written in the user's decimal separator, so the table is made
// again whenever the locale has changed since it was last made.
std::vector<ControlDefinition> Form1Controls();
