#pragma once

#include <optional>
#include <vector>

#include <QRect>
#include <QString>

#include "controls.h"

// The main window as data: one row per control, from which the window is built (and a Form
// without a window takes its start-up texts and selections).

enum class ControlKind { TextBox, Label, OptionButton, CheckBox, CommandButton, Frame, PictureBox };

struct ControlDefinition {
  QString name;  // objectName
  ControlKind kind;
  std::optional<Control> id;     // set for every control that code addresses
  std::optional<Control> frame;  // the frame that holds it
  QRect place;                   // left, top, width, height in twips, from the client area's corner
  QString text;                  // caption, or the initial text of a box
  bool selected = false;         // radio button or check box chosen at start
  bool wordWrap = false;         // the caption is set on more than one line
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;  // of a label's caption
  // Boxes: whether the box shows a result (Tab passes it by), the label beside it that names it
  // (empty where none stands beside it), and the name a screen reader says where that label's
  // caption alone does not name the box (it lacks the unit, or there is no label).
  bool output = false;
  QString label{};
  QString accessibleName{};
};

inline constexpr int kTwipsPerPixel = 15;
// The client area of the main window.
inline constexpr int kForm1WidthTwips = 10605;
inline constexpr int kForm1HeightTwips = 8370;
// The canvas and the width of its sunken border, in pixels.
inline constexpr QRect kCanvasTwips{300, 4320, 8655, 3635};
inline constexpr int kCanvasBorderPixels = 2;

// A place in twips as logical pixels.
constexpr QRect TwipsToPixels(const QRect& twips) {
  return QRect(twips.left() / kTwipsPerPixel, twips.top() / kTwipsPerPixel,
               twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
}

// Every control of the main window, frames before the controls they hold. The default texts of
// boxes that hold fractions are written in the user's decimal separator, so the table is made
// again whenever the locale has changed since it was last made.
std::vector<ControlDefinition> Form1Controls();
