#include "chart_export.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>

#include "ui/canvas/canvas_export.h"
#include "ui/dialogs/picture_file_bytes.h"

namespace {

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

QString Title() { return QCoreApplication::translate("Comparison", "Velmor1: сравнение методов"); }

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
  const QSizeF millimetres = PicturePage().paintRect(QPageLayout::Millimeter).size();
  return QSizeF(millimetres.width() * view.logicalDpiX(),
                millimetres.height() * view.logicalDpiY()) /
         25.4;
}

QByteArray ChartFileBytes(QChartView& view, PictureFormat format) {
  QChart& chart = *view.chart();
  return PictureFileBytes({.title = Title(),
                           .size = view.size(),
                           .resolution = std::nullopt,
                           .png = [&] { return ChartImage(view, kPngScale); },
                           .paint =
                               [&](QPainter& painter) {
                                 PaintChart(chart, painter, QRectF(view.viewport()->geometry()));
                               },
                           .paintOnPage =
                               [&](QPainter& painter, const QRectF& page) {
                                 // On paper the chart is laid out anew for the page, so that its
                                 // texts keep their size.
                                 const LaidOutAt onPage(chart, ChartPageSize(view));
                                 PaintChart(chart, painter, page);
                               }},
                          format);
}

void CopyChart(QChartView& view) {
  QImage image = ChartImage(view, 2);
  image.setDevicePixelRatio(2);
  QGuiApplication::clipboard()->setImage(image);
}
