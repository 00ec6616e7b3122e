#include "chart_export.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/canvas/canvas_export.h"

namespace {

// The page of a saved PDF and the margins around what it holds.
QPageLayout ChartPage() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

// The chart laid out at another size while a picture of it is drawn, and back as it was after.
// Its margins come back first: laid out for the other size (room for a legend in other columns),
// they could hold the chart larger than it was.
class LaidOutAt {
 public:
  LaidOutAt(QChart& chart, const QSizeF& size)
      : chart_(chart), was_(chart.geometry()), margins_(chart.margins()) {
    if (size != was_.size()) chart_.setGeometry(QRectF(was_.topLeft(), size));
  }
  ~LaidOutAt() {
    if (chart_.geometry() == was_) return;
    chart_.setMargins(margins_);
    chart_.setGeometry(was_);
  }
  LaidOutAt(const LaidOutAt&) = delete;
  LaidOutAt& operator=(const LaidOutAt&) = delete;

 private:
  QChart& chart_;
  QRectF was_;
  QMargins margins_;
};

// Paints the chart's scene, as it is laid out now, into the target rectangle: lines, texts and
// markers smoothed, whatever the view does on the screen.
void PaintChart(QChart& chart, QPainter& painter, const QRectF& target) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  chart.scene()->render(&painter, target, QRectF(chart.pos(), chart.size()));
}

bool WriteSvg(QChartView& view, QIODevice& file) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(view.size());
  svg.setViewBox(QRect(QPoint(0, 0), view.size()));
  svg.setTitle(QCoreApplication::translate("Comparison", "Velmor1: сравнение методов"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintChart(*view.chart(), painter, QRectF(view.viewport()->geometry()));
  return painter.end();
}

bool WritePdf(QChartView& view, QIODevice& file) {
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Velmor1"));
  pdf.setTitle(QCoreApplication::translate("Comparison", "Velmor1: сравнение методов"));
  pdf.setPageLayout(ChartPage());
  const LaidOutAt page(*view.chart(), ChartPageSize(view));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  PaintChart(*view.chart(), painter, QRectF(0, 0, pdf.width(), pdf.height()));
  return painter.end();
}

}  // namespace

QImage ChartImage(QChartView& view, int scale) {
  QImage image(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintChart(*view.chart(), painter, QRectF(view.viewport()->geometry()));
  painter.end();
  return image;
}

QSizeF ChartPageSize(const QChartView& view) {
  const QSizeF millimetres = ChartPage().paintRect(QPageLayout::Millimeter).size();
  return QSizeF(millimetres.width() * view.logicalDpiX(),
                millimetres.height() * view.logicalDpiY()) /
         25.4;
}

QByteArray ChartFileBytes(QChartView& view, PictureFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  switch (format) {
    case PictureFormat::Png:
      drawn = ChartImage(view, kPngScale).save(&buffer, "PNG");
      break;
    case PictureFormat::Svg:
      drawn = WriteSvg(view, buffer);
      break;
    case PictureFormat::Pdf:
      drawn = WritePdf(view, buffer);
      break;
  }
  buffer.close();
  if (!drawn) bytes.clear();
  return bytes;
}

void CopyChart(QChartView& view) {
  QImage image = ChartImage(view, 2);
  image.setDevicePixelRatio(2);
  QGuiApplication::clipboard()->setImage(image);
}
