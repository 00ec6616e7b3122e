/*
 * Walks the rows of Form1Controls() twice over: once for unique names and ids and the order of
 * frames, once for default texts under two locales.
 */
#include "common/control_table.h"

#include <set>

#include <gtest/gtest.h>

#include "scoped_locale.h"
#include "window_defaults.h"

namespace {

TEST(ControlTable, NamesEveryAddressedControlOnceAndFramesComeFirst) {
  std::set<QString> names;
  std::set<int> ids;
  std::set<int> framesSeen;
  for (const ControlDefinition& row : Form1Controls()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name.toStdString();
    if (row.id) {
      EXPECT_TRUE(ids.insert(Index(*row.id)).second);
      EXPECT_EQ(row.name, ControlName(*row.id));
    }
    // Frames are gathered as the rows go by, so a row naming a frame that comes further down fails
    // below.
    if (row.kind == ControlKind::Frame) framesSeen.insert(Index(*row.id));
    if (row.frame) {
      EXPECT_TRUE(framesSeen.count(Index(*row.frame))) << row.name.toStdString();
    }
  }
  // The set holds distinct ids, so a repeated one cannot make up for a missing control.
  EXPECT_EQ(static_cast<int>(ids.size()), kControlCount);
}

TEST(ControlTable, FractionDefaultsFollowTheDecimalSeparator) {
  // Calls Form1Controls() anew on each lookup, while the caller's locale object is alive.
  const auto textOf = [](Control id) {
    for (const ControlDefinition& row : Form1Controls()) {
      if (row.id == id) return row.text;
    }
    return QString();
  };
  for (const FractionDefault& d : kFractionDefaults) {
    {
      ScopedLocale locale(ScopedLocale::Comma());
      EXPECT_EQ(textOf(d.box), d.comma) << ControlName(d.box).toStdString();
    }
    {
      ScopedLocale locale(ScopedLocale::Point());
      EXPECT_EQ(textOf(d.box), d.point) << ControlName(d.box).toStdString();
    }
  }
}

}  // namespace
