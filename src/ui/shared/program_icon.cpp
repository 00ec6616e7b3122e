/*
 * Draws one design in two ways, as pixels through QPainter and as SVG text. Both take the same
 * colours, paths and rocket placement from the constants and functions at the top, so a change
 * there reaches both. The order of drawing and the grid loop are written out once for each, in
 * DrawDesign and in ProgramIconSvg, and have to be changed together.
 */
#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace {

// The design is laid out on a 64 × 64 square.
constexpr int kDesignSize = 64;
constexpr int kGridStep = 8;
const QColor kPaper = Qt::white;
const QColor kGridGrey(200, 200, 200);
const QColor kFlame(255, 140, 0);
const QColor kBody(0, 0, 250);
const QColor kPorthole(255, 0, 0);
constexpr QPointF kPortholeCentre(0, -8);
constexpr double kPortholeRadius = 3.5;

// The rocket is drawn upright around the origin, then turned to climb to the upper right.
QTransform RocketPlacement() {
  // A point goes through these in reverse order, turned first and then moved to the centre: the
  // nose at (0, -26) lands near (50.4, 13.6).
  QTransform placement;
  placement.translate(kDesignSize / 2, kDesignSize / 2);
  placement.rotate(45);
  return placement;
}

QPainterPath Body() {
  QPainterPath body;
  body.moveTo(0, -26);
  body.cubicTo(9, -16, 9, 4, 7, 14);
  body.lineTo(-7, 14);
  body.cubicTo(-9, 4, -9, -16, 0, -26);
  return body;
}

// The outline is left open, since filling closes it; its base lies on the body's lower edge at y =
// 14.
QPainterPath Flame() {
  QPainterPath flame;
  flame.moveTo(-5, 14);
  flame.lineTo(0, 28);
  flame.lineTo(5, 14);
  return flame;
}

void DrawDesign(QPainter& painter) {
  painter.setPen(QPen(kGridGrey, 1));
  // Lines run from 8 to 56, so none falls on the border.
  for (int i = kGridStep; i < kDesignSize; i += kGridStep) {
    painter.drawLine(i, 0, i, kDesignSize);
    painter.drawLine(0, i, kDesignSize, i);
  }
  // Combining keeps the scale the caller has set; replacing it would draw the rocket at design
  // size on an image of another size.
  painter.setTransform(RocketPlacement(), true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFlame);
  painter.drawPath(Flame());
  painter.setBrush(kBody);
  painter.drawPath(Body());
  painter.setBrush(kPorthole);
  painter.drawEllipse(kPortholeCentre, kPortholeRadius, kPortholeRadius);
}

QString Number(double value) { return QString::number(value, 'g', 10); }

// A path's outline as SVG path data.
QString PathData(const QPainterPath& path) {
  QStringList data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        data << QStringLiteral("M") << Number(e.x) << Number(e.y);
        break;
      case QPainterPath::LineToElement:
        data << QStringLiteral("L") << Number(e.x) << Number(e.y);
        break;
      // Qt stores a cubic curve as this element and two data elements, which add the other four of
      // the six numbers that C takes.
      case QPainterPath::CurveToElement:
        data << QStringLiteral("C") << Number(e.x) << Number(e.y);
        break;
      case QPainterPath::CurveToDataElement:
        data << Number(e.x) << Number(e.y);
        break;
    }
  }
  return data.join(' ');
}

QString Colour(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(kPaper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Dividing by a double matters: 16 / 64 gives 0.25, where whole numbers would give 0.
  painter.scale(size / double(kDesignSize), size / double(kDesignSize));
  DrawDesign(painter);
  return image;
}

QByteArray ProgramIconSvg() {
  QStringList grid;
  for (int i = kGridStep; i < kDesignSize; i += kGridStep) {
    // For i = 8 this is "M8 0V64M0 8H64", a vertical and then a horizontal line.
    grid << QStringLiteral("M%1 0V%2M0 %1H%2").arg(i).arg(kDesignSize);
  }
  const QTransform p = RocketPlacement();
  // SVG's matrix takes its six numbers in this same order, the shift last.
  const QString placement = QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
                                .arg(Number(p.m11()), Number(p.m12()), Number(p.m21()),
                                     Number(p.m22()), Number(p.dx()), Number(p.dy()));
  // Elements are painted in document order, so the grid comes first and the porthole last, as in
  // DrawDesign.
  const QString svg = QStringLiteral(
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "  <rect width=\"%1\" height=\"%1\" fill=\"%2\"/>\n"
                          "  <path d=\"%3\" fill=\"none\" stroke=\"%4\" stroke-width=\"1\"/>\n"
                          "  <g transform=\"%5\">\n"
                          "    <path d=\"%6\" fill=\"%7\"/>\n"
                          "    <path d=\"%8\" fill=\"%9\"/>\n")
                          .arg(QString::number(kDesignSize), Colour(kPaper), grid.join(QString()),
                               Colour(kGridGrey), placement, PathData(Flame()), Colour(kFlame),
                               PathData(Body()), Colour(kBody)) +
                      QStringLiteral(
                          "    <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n"
                          "  </g>\n"
                          "</svg>\n")
                          .arg(Number(kPortholeCentre.x()), Number(kPortholeCentre.y()),
                               Number(kPortholeRadius), Colour(kPorthole));
  return svg.toUtf8();
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}
