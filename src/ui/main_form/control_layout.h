#pragma once

#include <vector>

#include <QRect>
#include <QString>

// Where the main window's controls stand: for each control of the catalogue (Form1Controls), by
// its name, its place in twips and how its caption is set.

// The client area of the main window, in twips.
inline constexpr int kForm1WidthTwips = 10605;
inline constexpr int kForm1HeightTwips = 8370;
// The canvas's place on it.
inline constexpr QRect kCanvasTwips{300, 4320, 8655, 3635};

struct ControlPlace {
  QString name;           // the control's objectName
  QRect place;            // left, top, width, height in twips, from the client area's corner
  bool wordWrap = false;  // the caption takes several lines
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;  // of a label's caption
};

// Every control's place, column by column and row by row as the window reads.
const std::vector<ControlPlace>& Form1Layout();

// The place of the control of that name; an empty place (no room at all) where the layout has
// none, which its test rules out for every control of the catalogue.
const ControlPlace& Form1PlaceOf(const QString& name);
