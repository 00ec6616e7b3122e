/*
 * Works out where each method's body stands at time T, then draws it. SceneReach gives the S that
 * sets the scale; ScenePlaces uses it to turn each curve's S into a row and a body rectangle;
 * PaintScene asks for these places and hands them to the spring or the rocket drawing. Nothing is
 * kept between calls, so the same code serves a widget, an image or a page. The placing and the
 * drawing share the size constants and have to agree on them.
 */
#include "scene_painter.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "method_look.h"

namespace {

// The spring's rows: the wall's width, the block's size and where it rests, as shares of a row.
constexpr double kWallWidth = 14;
constexpr double kBlockHeightShare = 0.55;
constexpr double kBlockWidthShare = 0.07;  // the block is never wider than this share of the row
constexpr int kCoilTurns = 9;
// The rocket's columns: the scale's width on the left, and the rocket's size.
constexpr double kScaleWidth = 84;
constexpr double kRocketWidth = 18;
constexpr double kRocketHeight = 46;
constexpr double kLabelHeight = 20;

bool Rocket(const LivePicture& picture) { return picture.state.problem == LiveProblem::Rocket; }

QString Caption(const LiveCurve& curve) {
  QString caption = LiveMethodName(curve.method);
  if (!curve.ending.isEmpty()) caption += QStringLiteral(" — ") + curve.ending;
  return caption;
}

// The tighter share wins and the block stays square: a row 500 wide and 100 high gives min(55, 35)
// = 35.
double BlockSide(const QRectF& row) {
  return std::min(row.height() * kBlockHeightShare, row.width() * kBlockWidthShare);
}

QRectF SpringBlock(const QRectF& row, double x) {
  const double side = BlockSide(row);
  return QRectF(x - side / 2, row.center().y() - side / 2, side, side);
}

void PaintSpringRow(QPainter& painter, const ScenePlace& place, const QColor& colour) {
  const QRectF& row = place.row;
  // The wall, hatched.
  const QRectF wall(row.left(), row.top() + row.height() * 0.15, kWallWidth, row.height() * 0.7);
  painter.fillRect(wall, QColor(150, 150, 150));
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  for (double y = wall.top(); y < wall.bottom(); y += 6) {
    painter.drawLine(QPointF(wall.left(), y + 6), QPointF(wall.right(), y));
  }
  // The coil from the wall to the block.
  const double from = wall.right(), to = place.body.left(), y = row.center().y();
  // Taken from the row's height alone, so stretching the spring widens its turns and leaves their
  // height as it is.
  const double amplitude = row.height() * 0.16;
  QPainterPath coil(QPointF(from, y));
  const int corners = 2 * kCoilTurns;
  // Nine turns make 18 steps. Corners 1 to 17 swing up on odd i and down on even i, and the last
  // step ends on the axis at the block. A coil 180 long has a corner every 10.
  for (int i = 1; i < corners; ++i) {
    const double x = from + (to - from) * i / corners;
    coil.lineTo(x, y + (i % 2 ? -amplitude : amplitude));
  }
  coil.lineTo(to, y);
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(coil);
  // The block.
  painter.setPen(QPen(colour.darker(130), 1));
  painter.setBrush(colour);
  painter.drawRect(place.body);
  if (place.beyond) {
    painter.setPen(QPen(colour, 2));
    // The arrowhead's point is at edge and its two strokes start 8 behind it, so the sign of tip
    // turns it: to the right at the row's end for S > 0, otherwise to the left beside the wall.
    const double edge = place.state.S > 0 ? row.right() - 2 : wall.right() + 2;
    const double tip = place.state.S > 0 ? 8 : -8;
    painter.drawLine(QPointF(edge - tip, y - 6), QPointF(edge, y));
    painter.drawLine(QPointF(edge - tip, y + 6), QPointF(edge, y));
  }
}

void PaintRocket(QPainter& painter, const ScenePlace& place, const QColor& colour, bool burning) {
  const QRectF& b = place.body;
  QPainterPath rocket;
  const double nose = b.height() * 0.3;
  rocket.moveTo(b.center().x(), b.top());
  rocket.lineTo(b.right(), b.top() + nose);
  rocket.lineTo(b.right(), b.bottom() - 6);
  rocket.lineTo(b.right() + 5, b.bottom());
  rocket.lineTo(b.left() - 5, b.bottom());
  rocket.lineTo(b.left(), b.bottom() - 6);
  rocket.lineTo(b.left(), b.top() + nose);
  rocket.closeSubpath();
  // Painted before the hull, which then covers the joint. The flame hangs 14 below the base; for a
  // rocket on the ground that is inside the caption's strip of 20, and PaintScene writes the
  // caption over it afterwards.
  if (burning) {
    QPainterPath flame;
    flame.moveTo(b.left() + 3, b.bottom());
    flame.lineTo(b.center().x(), b.bottom() + 14);
    flame.lineTo(b.right() - 3, b.bottom());
    flame.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 160, 0));
    painter.drawPath(flame);
  }
  painter.setPen(QPen(colour.darker(130), 1));
  painter.setBrush(colour);
  painter.drawPath(rocket);
}

void PaintHeightScale(QPainter& painter, const QRectF& column, double reach) {
  // The same top and bottom as in ScenePlaces, so that a tick and the foot of a rocket at that
  // height share one y; change both together. Only the vertical extent is used, hence the zero
  // width.
  const QRectF track(column.left(), column.top() + kRocketHeight, 0,
                     column.height() - kRocketHeight - kLabelHeight);
  painter.setPen(QPen(QColor(120, 120, 120), 1));
  painter.drawLine(QPointF(kScaleWidth - 8 + column.left(), track.top()),
                   QPointF(kScaleWidth - 8 + column.left(), track.bottom()));
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // Heights of kilometres in km.
  const bool km = reach >= 10000;
  const QString unit = km ? QCoreApplication::translate("LiveModel", "км")
                          : QCoreApplication::translate("LiveModel", "м");
  for (int i = 0; i <= 4; ++i) {
    const double y = track.bottom() - track.height() * i / 4;
    // With reach 12000 the five ticks read 0, 3, 6, 9 and 12, in km.
    const double metres = reach * i / 4 / (km ? 1000 : 1);
    painter.drawLine(QPointF(kScaleWidth - 12 + column.left(), y),
                     QPointF(kScaleWidth - 4 + column.left(), y));
    painter.drawText(QRectF(column.left(), y - 9, kScaleWidth - 14, 18),
                     Qt::AlignRight | Qt::AlignVCenter,
                     locale.toString(metres, 'g', 3) + (i == 4 ? QStringLiteral(" ") + unit : ""));
  }
}

}  // namespace

double SceneReach(const LivePicture& picture) {
  double exact = 0, calm = 0, any = 0;
  for (const LiveCurve& curve : picture.curves) {
    for (const LiveSample& s : curve.samples) {
      const double size = std::fabs(s.S);
      // An infinite S would make the reach infinite, and S / reach would then be 0 for every
      // finite S.
      if (!std::isfinite(size)) continue;
      any = std::max(any, size);
      if (curve.method == LiveMethod::Exact) exact = std::max(exact, size);
      if (!curve.diverges) calm = std::max(calm, size);
    }
  }
  // With a closed form peaking at 2, a diverging curve that gets to 500 leaves the reach at 2.
  // Without a closed form the largest |S| among the curves that do not diverge counts, and if all
  // diverge, the largest of all.
  const double reach = exact > 0 ? exact : calm > 0 ? calm : any;
  // The reach is a divisor in ScenePlaces, so a motion that never leaves 0, or a picture without
  // samples, gets 1.
  return reach > 0 ? reach : 1;
}

std::vector<ScenePlace> ScenePlaces(const LivePicture& picture, double reach, double T,
                                    const QRectF& area) {
  std::vector<ScenePlace> places;
  const std::size_t n = picture.curves.size();
  if (n == 0) return places;
  const bool rocket = Rocket(picture);
  for (std::size_t i = 0; i < n; ++i) {
    const LiveCurve& curve = picture.curves[i];
    ScenePlace place{curve.method, SampleAt(curve, T), {}, {}, false};
    const double S = place.state.S;
    if (rocket) {
      const double width = (area.width() - kScaleWidth) / n;
      place.row = QRectF(area.left() + kScaleWidth + width * i, area.top(), width, area.height());
      const double bottom = place.row.bottom() - kLabelHeight;
      // The rocket's foot moves between bottom and top with the body standing above it, hence one
      // rocket's height kept free above and the caption's below. std::clamp needs top <= bottom,
      // that is, an area at least 66 high.
      const double top = place.row.top() + kRocketHeight;
      // In an area from 0 to 266, top is 46 and bottom 246; S at half the reach gives y = 146 and
      // a body from 100 to 146.
      double y = bottom - (bottom - top) * S / reach;
      // Written as a negation so that NaN, which fails both comparisons, counts as beyond.
      place.beyond = !(y >= top && y <= bottom);
      y = std::clamp(std::isfinite(y) ? y : top, top, bottom);
      place.body = QRectF(place.row.center().x() - kRocketWidth / 2, y - kRocketHeight,
                          kRocketWidth, kRocketHeight);
    } else {
      const double height = area.height() / n;
      place.row = QRectF(area.left(), area.top() + height * i, area.width(), height);
      const double rest = place.row.left() + place.row.width() * kRestShare;
      const double side = BlockSide(place.row);
      // Half a block and 4 more keep the body clear of the wall, and below of the row's right end.
      const double lowest = place.row.left() + kWallWidth + side / 2 + 4;
      const double highest = place.row.right() - side / 2 - 4;
      // In a row 500 wide starting at 0, with reach 2, S = 1 gives 250 + 500 * 0.36 * 1 / 2 = 340.
      double x = rest + place.row.width() * kReachShare * S / reach;
      place.beyond = !(x >= lowest && x <= highest);
      x = std::clamp(std::isfinite(x) ? x : highest, lowest, highest);
      place.body = SpringBlock(place.row, x);
    }
    places.push_back(place);
  }
  return places;
}

void PaintScene(QPainter& painter, const LivePicture& picture, double reach, double T,
                const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  const std::vector<ScenePlace> places = ScenePlaces(picture, reach, T, area);
  const bool rocket = Rocket(picture);
  // The scale stands in the room left of the first rocket's column.
  if (rocket && !places.empty()) {
    const QRectF first = places.front().row;
    PaintHeightScale(painter, QRectF(area.left(), first.top(), kScaleWidth, first.height()), reach);
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const ScenePlace& place = places[i];
    // ScenePlaces gives one place a curve in the curves' order, so one index serves both.
    const LiveCurve& curve = picture.curves[i];
    const QColor colour = LiveMethodColour(place.method);
    if (rocket) {
      PaintRocket(painter, place, colour, T < picture.endTime);
      painter.setPen(colour);
      painter.drawText(QRectF(place.row.left(), place.row.bottom() - kLabelHeight,
                              place.row.width(), kLabelHeight),
                       Qt::AlignCenter | Qt::TextWordWrap,
                       QFontMetricsF(painter.font())
                           .elidedText(Caption(curve), Qt::ElideRight, place.row.width() - 4));
    } else {
      if (i > 0) {
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(place.row.topLeft(), place.row.topRight());
      }
      PaintSpringRow(painter, place, colour);
      painter.setPen(colour.darker(110));
      const QRectF label = place.row.adjusted(kWallWidth + 6, 2, -6, 0);
      painter.drawText(
          label, Qt::AlignLeft | Qt::AlignTop,
          QFontMetricsF(painter.font()).elidedText(Caption(curve), Qt::ElideRight, label.width()));
    }
  }
  // The rest position of the blocks.
  if (!rocket && !places.empty()) {
    // Each row spans the area's full width, so a single line passes through the rest position of
    // them all.
    const double rest = area.left() + area.width() * kRestShare;
    painter.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    painter.drawLine(QPointF(rest, area.top()), QPointF(rest, area.bottom()));
  }
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  painter.setPen(Qt::black);
  // Written after the bodies, so that none of them covers the time.
  painter.drawText(
      area.adjusted(4, 2, -6, -2), Qt::AlignRight | Qt::AlignTop,
      QStringLiteral("T = %1 %2")
          .arg(locale.toString(T, 'f', 2), QCoreApplication::translate("LiveModel", "с")));
  if (places.empty()) {
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                     picture.note.isEmpty()
                         ? QCoreApplication::translate("LiveModel", "Не выбран ни один метод")
                         : picture.note);
  }
  painter.restore();
}
