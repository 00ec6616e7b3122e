/*
 * Supplies the chart's pens and number format without keeping any state, so equal arguments give
 * equal pens.
 */
#include "series_style.h"

#include <array>

namespace {

// Told apart on the screen and, by their lightness, on paper.
constexpr std::array<QRgb, 8> kColours = {0x1f4e9c, 0xd2301c, 0x2e8b2e, 0x7b3fa0,
                                          0xe08a00, 0x00838f, 0x8b4513, 0x555555};
constexpr std::array<Qt::PenStyle, 5> kDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                 Qt::DashDotLine, Qt::DashDotDotLine};

}  // namespace

QPen SeriesPen(int index, qreal width) {
  const std::size_t i = static_cast<std::size_t>(index < 0 ? 0 : index);
  QPen pen(QColor::fromRgb(kColours[i % kColours.size()]), width);
  // As 8 and 5 share no factor, pairs repeat only after 40: index 8 has the colour of index 0 but
  // dash 8 % 5 = 3, the dash-dot line.
  pen.setStyle(kDashes[i % kDashes.size()]);
  return pen;
}

QPen SlopePen(int slope) {
  QPen pen(QColor(140, 140, 140), 1);
  pen.setStyle(slope == 1 ? Qt::DashLine : slope == 2 ? Qt::DotLine : Qt::DashDotLine);
  return pen;
}

QLocale ChartLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}
