#include "ui/main_form/control_layout.h"

#include <algorithm>
#include <map>
#include <set>

#include <QCryptographicHash>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "ui/canvas/canvas_border.h"

namespace {

TEST(ControlLayout, PlacesEveryControlOfTheCatalogueOnceAndNothingElse) {
  std::set<QString> placed;
  for (const ControlPlace& place : Form1Layout()) {
    EXPECT_TRUE(placed.insert(place.name).second) << "placed twice: " << place.name.toStdString();
  }
  std::set<QString> controls;
  for (const ControlDefinition& row : Form1Controls()) {
    controls.insert(row.name);
    EXPECT_TRUE(placed.count(row.name)) << "no place: " << row.name.toStdString();
    EXPECT_EQ(Form1PlaceOf(row.name).name, row.name);
  }
  for (const QString& name : placed) {
    EXPECT_TRUE(controls.count(name)) << "a place without a control: " << name.toStdString();
  }
  EXPECT_TRUE(Form1PlaceOf(QStringLiteral("Text0")).place.isEmpty());
}

TEST(ControlLayout, EveryControlLiesInsideTheClientAreaAndItsFrame) {
  const QRect client(0, 0, kForm1WidthTwips, kForm1HeightTwips);
  std::map<int, QRect> frames;
  for (const ControlDefinition& row : Form1Controls()) {
    const QRect place = Form1PlaceOf(row.name).place;
    EXPECT_TRUE(client.contains(place)) << row.name.toStdString();
    if (row.kind == ControlKind::Frame) frames[Index(*row.id)] = place;
    if (row.frame) {
      EXPECT_TRUE(frames[Index(*row.frame)].contains(place)) << row.name.toStdString();
    }
  }
}

// The label that names a box (for the keyboard and the screen reader) is the one the eye reads
// before it: on the box's row, just left of it. This holds the catalogue's labels and the
// layout's places to the same order.
TEST(ControlLayout, TheLabelThatNamesABoxStandsJustLeftOfIt) {
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.label.isEmpty()) continue;
    const QRect box = Form1PlaceOf(row.name).place;
    const QRect label = Form1PlaceOf(row.label).place;
    EXPECT_EQ(label.top(), box.top()) << row.name.toStdString();
    EXPECT_LE(label.right(), box.left()) << row.name.toStdString();
    EXPECT_GE(label.right(), box.left() - 30) << row.name.toStdString();
  }
}

// Every place, to the twip, with how its caption is set, as the window was designed: a
// fingerprint of the layout taken before it was written as a table of its own. A layout changed
// on purpose changes it; the lines printed on a failure show what the new one holds.
TEST(ControlLayout, IsTheWindowAsDesigned) {
  QStringList lines;
  for (const ControlPlace& p : Form1Layout()) {
    lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(p.name)
                 .arg(p.place.x())
                 .arg(p.place.y())
                 .arg(p.place.width())
                 .arg(p.place.height())
                 .arg(p.wordWrap ? 1 : 0)
                 .arg(static_cast<int>(p.alignment), 0, 16);
  }
  std::sort(lines.begin(), lines.end());
  lines.prepend(QStringLiteral("client %1 %2 canvas border %3")
                    .arg(kForm1WidthTwips)
                    .arg(kForm1HeightTwips)
                    .arg(kCanvasBorderPixels));
  const QByteArray text = lines.join('\n').toUtf8();
  EXPECT_EQ(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16),
            "10811d59612be24e")
      << text.toStdString();
}

}  // namespace
