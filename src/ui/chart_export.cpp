/*
 * Renders a chart's widget off the screen, into an image or into the bytes of a PNG, SVG or PDF
 * file held in memory. The painting goes through QWidget::render, while a SmoothWhileDrawn object
 * keeps antialiasing switched on in the view for the length of the call. The clipboard copy and
 * the PNG file both come from ChartImage and differ in the scale.
 */
#include "chart_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>

#include "canvas_export.h"

namespace {

// A picture of the chart is drawn smooth, whatever the widget does on the screen.
class SmoothWhileDrawn {
 public:
  explicit SmoothWhileDrawn(QWidget& chart) : view_(qobject_cast<QGraphicsView*>(&chart)) {
    // A widget that is not a QGraphicsView has no such hint to set; view_ is then null and the
    // destructor does nothing either.
    if (!view_) return;
    was_ = view_->renderHints().testFlag(QPainter::Antialiasing);
    view_->setRenderHint(QPainter::Antialiasing, true);
  }
  ~SmoothWhileDrawn() {
    if (view_) view_->setRenderHint(QPainter::Antialiasing, was_);
  }
  SmoothWhileDrawn(const SmoothWhileDrawn&) = delete;
  SmoothWhileDrawn& operator=(const SmoothWhileDrawn&) = delete;

 private:
  QGraphicsView* view_;
  bool was_ = false;
};

}  // namespace

ChartFormat ChartFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return ChartFormat::Svg;
  if (suffix == QLatin1String("pdf")) return ChartFormat::Pdf;
  return ChartFormat::Png;
}

QImage ChartImage(QWidget& chart, int scale) {
  const SmoothWhileDrawn smooth(chart);
  QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
  // DrawChildren alone leaves out the widget's own background, so this white shows wherever the
  // chart paints nothing.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  return image;
}

QByteArray ChartFileBytes(QWidget& chart, ChartFormat format) {
  const SmoothWhileDrawn smooth(chart);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  switch (format) {
    case ChartFormat::Png:
      // ChartImage makes a second SmoothWhileDrawn; it finds the hint on and leaves it on, and the
      // outer one puts back the first state.
      drawn = ChartImage(chart, kPngScale).save(&buffer, "PNG");
      break;
    case ChartFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(chart.size());
      svg.setViewBox(QRect(QPoint(0, 0), chart.size()));
      svg.setTitle(QCoreApplication::translate("Comparison", "Velmor1: сравнение методов"));
      QPainter painter;
      if (painter.begin(&svg)) {
        chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        drawn = painter.end();
      }
      break;
    }
    case ChartFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setCreator(QStringLiteral("Velmor1"));
      pdf.setTitle(QCoreApplication::translate("Comparison", "Velmor1: сравнение методов"));
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
      QPainter painter;
      if (painter.begin(&pdf)) {
        // The chart as large as the page allows, in its middle.
        const QSizeF picture(chart.size());
        const QSizeF page(pdf.width(), pdf.height());
        // A chart of 1000 by 500 on a page of 2800 by 1900 gets min(2.8, 3.8) = 2.8 and is moved
        // down by (1900 - 1400) / 2 = 250.
        const double scale =
            std::min(page.width() / picture.width(), page.height() / picture.height());
        painter.translate((page.width() - scale * picture.width()) / 2,
                          (page.height() - scale * picture.height()) / 2);
        painter.scale(scale, scale);
        chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        drawn = painter.end();
      }
      break;
    }
  }
  buffer.close();
  // Bytes of a picture cut short are dropped, since an empty result is how the caller learns of
  // the failure.
  if (!drawn) bytes.clear();
  return bytes;
}

void CopyChart(QWidget& chart) {
  QImage image = ChartImage(chart, 2);
  image.setDevicePixelRatio(2);
  QGuiApplication::clipboard()->setImage(image);
}
