/*
 * Turns a curve's index into a pen and a marker by taking remainders over small tables, paints the
 * markers, and notes on each series what the legend has to know of it. The notes are dynamic
 * properties of the series, so chart and legend share no table of their own: SetSeriesMarker
 * writes the shape and SeriesMarkerOf reads it back, LeaveOutOfLegend and LeftOutOfLegend do the
 * same for the series left out. PaintMarker draws both the image set at the points and the
 * legend's entry, which keeps the two alike. A series needs its pen before SetSeriesMarker, which
 * takes the colour from it.
 */
#include "series_style.h"

#include <array>
#include <cmath>
#include <numeric>

#include <QAbstractSeries>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QXYSeries>

namespace {

// Told apart on the screen and, by their lightness, on paper.
constexpr std::array<QRgb, 8> kColours = {0x1f4e9c, 0xd2301c, 0x2e8b2e, 0x7b3fa0,
                                          0xe08a00, 0x00838f, 0x8b4513, 0x555555};
// Eight and five have no common factor, so the pair of remainders first repeats at index 40. Index
// 8 has the colour of index 0 again, but dash 8 % 5 = 3. A table length sharing a factor with the
// other would shorten the cycle.
constexpr std::array<Qt::PenStyle, 5> kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                 Qt::DashDotLine, Qt::DashDotDotLine};
constexpr std::array<SeriesMarker, 4> kMarkers = {SeriesMarker::Circle, SeriesMarker::Square,
                                                  SeriesMarker::Triangle, SeriesMarker::Diamond};

// Where a series keeps what the legend reads of it.
constexpr char kMarkerProperty[] = "velmorMarker";
constexpr char kLeftOutProperty[] = "velmorLeftOutOfLegend";

// A marker's image is drawn this many times finer than its size, so that it stays sharp in a
// picture at four times the window's size and on paper.
constexpr int kMarkerDetail = 8;

}  // namespace

// A negative index counts as 0. Index 13 takes colour 13 % 8 = 5 and dash 13 % 5 = 3.
QPen SeriesPen(int index, qreal width) {
  const std::size_t i = static_cast<std::size_t>(index < 0 ? 0 : index);
  QPen pen(QColor::fromRgb(kColours[i % kColours.size()]), width);
  pen.setStyle(kDashes[i % kDashes.size()]);
  return pen;
}

QPen CurvePen(int index, qreal width) {
  // The length of the cycle, 40 with the present tables, follows them if they change. The division
  // below is in integers: index 85 is drawn 85 / 40 = 2 pixels wider, in the style of index 5.
  const int styles = static_cast<int>(std::lcm(kColours.size(), kDashes.size()));
  return SeriesPen(index, width + (index < 0 ? 0 : index / styles));
}

QPen ExactPen(qreal width) {
  QPen pen(Qt::black, width);
  // The pattern is measured in pen widths: at width 2 a dash is 18 long and a gap 8.
  pen.setDashPattern({9, 4});
  return pen;
}

QPen SlopePen(int slope) {
  QPen pen(QColor(140, 140, 140), 1);
  // Any slope other than 1 and 2 gets the third pattern, 4 among them.
  pen.setStyle(slope == 1 ? Qt::DashLine : slope == 2 ? Qt::DotLine : Qt::DashDotLine);
  return pen;
}

SeriesMarker MarkerOf(int index) {
  return kMarkers[static_cast<std::size_t>(index < 0 ? 0 : index) % kMarkers.size()];
}

void PaintMarker(QPainter& painter, SeriesMarker marker, QPointF centre, qreal size,
                 const QColor& colour) {
  if (marker == SeriesMarker::None) return;
  const qreal r = size / 2;
  QPainterPath shape;
  switch (marker) {
    case SeriesMarker::None:
      return;
    case SeriesMarker::Circle:
      shape.addEllipse(centre, r, r);
      break;
    case SeriesMarker::Square:
      // With size 10, r is 5 and the side 8.5: a full square of 10 would look heavier than the
      // circle.
      shape.addRect(QRectF(centre.x() - 0.85 * r, centre.y() - 0.85 * r, 1.7 * r, 1.7 * r));
      break;
    case SeriesMarker::Triangle: {
      // As much ink as the circle: its corners reach further out, its middle a little lower.
      const qreal t = 1.25 * r, middle = centre.y() + 0.15 * r;
      shape.moveTo(centre.x(), middle - t);
      shape.lineTo(centre.x() + t * std::sqrt(3.0) / 2, middle + t / 2);
      shape.lineTo(centre.x() - t * std::sqrt(3.0) / 2, middle + t / 2);
      shape.closeSubpath();
      break;
    }
    case SeriesMarker::Diamond:
      shape.moveTo(centre.x(), centre.y() - 1.1 * r);
      shape.lineTo(centre.x() + 1.1 * r, centre.y());
      shape.lineTo(centre.x(), centre.y() + 1.1 * r);
      shape.lineTo(centre.x() - 1.1 * r, centre.y());
      shape.closeSubpath();
      break;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The rim takes the colour's alpha, so a faded legend entry has a faded rim too, and its width
  // grows with the marker.
  painter.setPen(QPen(QColor(255, 255, 255, colour.alpha()), size / 7));
  painter.setBrush(colour);
  painter.drawPath(shape);
  painter.restore();
}

void SetSeriesMarker(QXYSeries& series, SeriesMarker marker, qreal size) {
  series.setProperty(kMarkerProperty, static_cast<int>(marker));
  series.setMarkerSize(size);
  series.setPointsVisible(marker != SeriesMarker::None);
  if (marker == SeriesMarker::None) return;
  // Size 7 gives an image 56 pixels wide, with the shape 44.8 across in it. The colour is fixed in
  // the image: a pen recoloured afterwards needs this call again.
  const int side = static_cast<int>(std::ceil(size * kMarkerDetail));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The rim takes a little room at the edges.
  PaintMarker(painter, marker, QPointF(side, side) / 2, side * 0.8, series.pen().color());
  painter.end();
  series.setLightMarker(image);
}

SeriesMarker SeriesMarkerOf(const QAbstractSeries& series) {
  const QVariant marker = series.property(kMarkerProperty);
  // A series that was given no marker has no such property, and the invalid value reads as None.
  return marker.isValid() ? static_cast<SeriesMarker>(marker.toInt()) : SeriesMarker::None;
}

void LeaveOutOfLegend(QAbstractSeries& series) { series.setProperty(kLeftOutProperty, true); }

bool LeftOutOfLegend(const QAbstractSeries& series) {
  return series.property(kLeftOutProperty).toBool();
}
