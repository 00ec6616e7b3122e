/*
 * Measures and paints the legend under an exported picture: entries with a colour sample flow into
 * rows, and caption lines follow, broken at commas. Measuring and painting go through the same
 * layout and the same line breaking, so the height reserved by LegendHeight is the height
 * PaintLegend uses. This holds only if both get the same legend, font and width.
 */
#include "picture_legend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/canvas/canvas_geometry.h"
#include "ui/shared/comma_lines.h"

namespace {

// In logical pixels: the room of a sample, between it and its text, between entries, and
// between the entries and the caption.
constexpr double kSample = 16;
constexpr double kSampleGap = 5;
constexpr double kEntryGap = 18;
constexpr double kCaptionGap = 4;

// Where each entry stands, from the area's top-left corner, and how high the rows are.
struct EntryLayout {
  std::vector<QRectF> places;
  double height = 0;
};

// Places the entries from left to right and starts a new row when one does not fit. With a font
// height of 15 a row is 18 high, and a text 59.3 wide makes an entry of 16 + 5 + 60 = 81. In a
// width of 180 the second entry starts at 99 and ends exactly at 180, so it stays; the third goes
// to (0, 18), and the height is 36.
EntryLayout LayOutEntries(const PictureLegend& legend, const QFontMetricsF& metrics, double width) {
  EntryLayout layout;
  const double row = std::ceil(std::max(metrics.height(), kSample * 0.75) + 3);
  double x = 0, y = 0;
  for (const PictureLegend::Entry& entry : legend.entries) {
    const double w = kSample + kSampleGap + std::ceil(metrics.horizontalAdvance(entry.text));
    // The test for x > 0 keeps an entry wider than the whole width at the start of its row;
    // without it an empty row would come before it.
    if (x > 0 && x + w > width) {
      x = 0;
      y += row;
    }
    layout.places.emplace_back(x, y, w, row);
    x += w + kEntryGap;
  }
  // Without entries the height stays 0, which also drops the gap before the caption.
  if (!legend.entries.isEmpty()) layout.height = y + row;
  return layout;
}

double CaptionHeight(const PictureLegend& legend, const QFontMetricsF& metrics, double width) {
  qsizetype rows = 0;
  for (const QString& line : legend.caption) rows += BrokenAtCommas(line, metrics, width).size();
  return static_cast<double>(rows) * metrics.lineSpacing();
}

// The sample of an entry, in the middle of the square at its left.
void PaintSample(QPainter& painter, const PictureLegend::Entry& entry, const QRectF& square,
                 QSize canvasSize) {
  const QPointF middle = square.center();
  // The markers as the canvas draws them: a square of side 0.2 units, a circle of radius 0.1.
  const double unit = CanvasGeometry(canvasSize).PixelsPerUnitX();
  // The pen and brush set for a sample must not leak into the text drawn after it. No brush leaves
  // the square and circle hollow.
  painter.save();
  painter.setBrush(Qt::NoBrush);
  switch (entry.sample) {
    case PictureLegend::Entry::Sample::Colour:
      painter.fillRect(QRectF(middle - QPointF(4, 4), QSizeF(8, 8)), entry.colour);
      break;
    case PictureLegend::Entry::Sample::Line:
      // A flat cap ends the line at the edges of the square; Qt's default cap would lengthen it by
      // half the pen's width at both ends.
      painter.setPen(QPen(entry.colour, 2, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(QPointF(square.left(), middle.y()), QPointF(square.right(), middle.y()));
      break;
    case PictureLegend::Entry::Sample::Point:
      painter.fillRect(QRectF(middle - QPointF(1, 1), QSizeF(2, 2)), entry.colour);
      break;
    case PictureLegend::Entry::Sample::Square: {
      // Half of the side of 0.2 units: at 40 pixels per unit the square is 8 pixels wide, as is
      // the circle of radius 0.1 below.
      const double half = 0.1 * unit;
      painter.setPen(QPen(entry.colour, 1));
      painter.drawRect(QRectF(middle - QPointF(half, half), QSizeF(2 * half, 2 * half)));
      break;
    }
    case PictureLegend::Entry::Sample::Circle:
      painter.setPen(QPen(entry.colour, 1));
      painter.drawEllipse(middle, 0.1 * unit, 0.1 * unit);
      break;
  }
  painter.restore();
}

}  // namespace

double LegendHeight(const PictureLegend& legend, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  const double entries = LayOutEntries(legend, metrics, width).height;
  const double caption = CaptionHeight(legend, metrics, width);
  // The gap counts only between two parts that are both there.
  return entries + (entries > 0 && caption > 0 ? kCaptionGap : 0) + caption;
}

void PaintLegend(QPainter& painter, const PictureLegend& legend, const QFont& font,
                 const QColor& textColour, const QRectF& area, QSize canvasSize) {
  const QFontMetricsF metrics(font);
  const EntryLayout layout = LayOutEntries(legend, metrics, area.width());
  painter.save();
  painter.setFont(font);
  for (qsizetype i = 0; i < legend.entries.size(); ++i) {
    const PictureLegend::Entry& entry = legend.entries[i];
    // LayOutEntries adds exactly one place per entry, in order, so the same index fits both lists.
    const QRectF place = layout.places[static_cast<std::size_t>(i)].translated(area.topLeft());
    PaintSample(painter, entry,
                QRectF(place.left(), place.center().y() - kSample / 2, kSample, kSample),
                canvasSize);
    painter.setPen(textColour);
    painter.drawText(QRectF(place.left() + kSample + kSampleGap, place.top(),
                            place.width() - kSample - kSampleGap, place.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry.text);
  }
  double y = area.top() + layout.height + (layout.height > 0 ? kCaptionGap : 0);
  painter.setPen(textColour);
  for (const QString& line : legend.caption) {
    for (const QString& row : BrokenAtCommas(line, metrics, area.width())) {
      painter.drawText(QRectF(area.left(), y, area.width(), metrics.lineSpacing()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row);
      // Moves down by the same line spacing that CaptionHeight multiplies by, so the last row ends
      // at the measured height.
      y += metrics.lineSpacing();
    }
  }
  painter.restore();
}
