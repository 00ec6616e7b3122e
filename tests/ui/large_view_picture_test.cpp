// The large view's picture, painted beside the window with its markers written from stamps,
// against the smooth vector picture of the same record at the same size, which is how the view
// painted it before and how the exports paint it still.
#include "ui/canvas/large_view_picture.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "picture_difference.h"
#include "ui/canvas/framed_picture.h"
#include "ui/canvas/large_view_renderer.h"
#include "window_fixture.h"

namespace {

constexpr int kBeyondLevels = 8;

PictureDifference Compare(const QImage& a, const QImage& b) {
  return DifferenceOf(a, b, kBeyondLevels);
}

class LargeViewPictureTest : public WindowTest {
 protected:
  // The three methods on the mass on the spring to Tk = 20 s (points, squares and circles), and
  // what the stamps leave to the painter: a line, a text, a box larger than the canvas, a large
  // circle, and markers beyond the drawing area.
  void DrawEveryKind() {
    Window().Option(Control::Option22)->click();
    Window().Check(Control::Check3)->click();
    Type(Control::Text42, QStringLiteral("20"));
    Click(Control::Command10);
    Click(Control::Command3);
    Click(Control::Command18);
    CanvasImage& canvas = Canvas();
    canvas.DrawLine(1, 1, 24, 9, colours::kReferenceGreen);
    canvas.DrawText(15, 9.7f, QStringLiteral("кпд max 0,5"));
    canvas.DrawBox(-3, 2, 40, 6, colours::kBlue);
    canvas.DrawCircle(18, 5, 3, colours::kRed);
    for (const double x : {-0.05, 25.05, 30.0}) {
      DrawMarker(canvas, MarkerShape::Square, x, 3, colours::kGreen);
      DrawMarker(canvas, MarkerShape::Circle, x, 4, colours::kGreen);
      DrawMarker(canvas, MarkerShape::Point, x, 5, colours::kGreen);
    }
    Form().Flush();
  }
  // The device pixels of the scene's drawing area.
  static QRect Inside(const ViewScene& scene) {
    const QRectF bounds = FramedBounds(scene.frame);
    const Fitted fitted = FitInto(bounds.size(), QRectF(QPointF(0, 0), QSizeF(scene.size)));
    const QPointF corner = fitted.origin - bounds.topLeft() * fitted.scale;
    return QRectF(corner * scene.ratio, QSizeF(scene.frame.canvasSize) * fitted.scale * scene.ratio)
        .toAlignedRect();
  }
  ViewScene Scene(QSize size, qreal ratio) {
    return SceneOf(size, ratio, Window().Picture2()->Frame(), Canvas());
  }
  // The picture as the vectors paint it: every operation a smooth shape of its own.
  QImage AsVectors(QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    SmoothPainting(painter);
    PaintFramedPictureFitted(painter, QRectF(QPointF(0, 0), QSizeF(size)),
                             Window().Picture2()->Frame(), Canvas());
    return image;
  }
};

// At the window's size, 2,5 times it (where the view opens), a full HD and a smaller projector,
// and on a screen of two device pixels a logical pixel: the same pixels but for antialiased
// edges, which differ by a few levels (a marker's stamp lies up to a 128th of a pixel from the
// marker's place).
TEST_F(LargeViewPictureTest, IsTheSmoothVectorPictureWithinAntialiasing) {
  DrawEveryKind();
  struct Case {
    QSize size;
    qreal ratio;
  };
  const Case cases[] = {{{605, 275}, 1}, {{1512, 688}, 1}, {{1920, 1080}, 1}, {{1280, 720}, 2}};
  for (const Case& c : cases) {
    ViewPainter painter;
    const std::optional<QImage> picture =
        painter.Whole(Scene(c.size, c.ratio), [] { return false; });
    ASSERT_TRUE(picture);
    const QImage vectors = AsVectors(c.size, c.ratio);
    ASSERT_EQ(picture->size(), vectors.size());
    const PictureDifference d = Compare(*picture, vectors);
    const QString where = QStringLiteral(
                              "%1 x %2 at %3: %4 of %5 drawn pixels differ, %6 by more "
                              "than %7, at most by %8")
                              .arg(c.size.width())
                              .arg(c.size.height())
                              .arg(c.ratio)
                              .arg(d.pixels)
                              .arg(d.drawn)
                              .arg(d.beyond)
                              .arg(kBeyondLevels)
                              .arg(d.largest);
    EXPECT_GT(d.drawn, 10000) << qPrintable(where);
    EXPECT_LE(d.largest, 24) << qPrintable(where);
    EXPECT_LT(d.pixels, d.drawn / 10) << qPrintable(where);
    EXPECT_LT(d.beyond, d.drawn / 500) << qPrintable(where);
  }
}

// A run watched in the view: the picture of the record's first part, with the rest painted over
// it in stretches, is the picture of the whole record.
TEST_F(LargeViewPictureTest, PaintedInStretchesItIsThePictureOfTheWhole) {
  DrawEveryKind();
  const QSize size(1512, 688);
  const ViewScene whole = Scene(size, 1);
  const std::size_t end = whole.record.End().operation;

  // The first third, drawn before the view looked; the rest comes as the run goes on.
  const CanvasRecord::Position third =
      whole.record.ForEachBetween({}, end / 3, [](const CanvasOperation&, const QString*) {});
  ViewScene first = whole;
  CanvasRecord record;
  whole.record.ForEachBetween({}, end / 3,
                              [&](const CanvasOperation& operation, const QString* text) {
                                if (text) {
                                  record.AppendText(operation.x, operation.y, *text);
                                } else {
                                  record.Append(operation);
                                }
                              });
  first.record = record.Share();
  ASSERT_EQ(first.record.End().operation, third.operation);

  ViewPainter painter;
  std::optional<QImage> picture = painter.Whole(first, [] { return false; });
  ASSERT_TRUE(picture);
  for (CanvasRecord::Position at = third; at.operation < end;) {
    at = painter.More(*picture, whole, whole.record, at, at.operation + 5000).reached;
  }
  const std::optional<QImage> atOnce = ViewPainter().Whole(whole, [] { return false; });
  ASSERT_TRUE(atOnce);
  // The drawing area, but for its edge, where the frame's outline is painted over the record
  // when the whole is painted, and under the operations painted later.
  const QRect inside = Inside(whole).adjusted(2, 2, -2, -2);
  EXPECT_EQ(Compare(picture->copy(inside), atOnce->copy(inside)).pixels, 0);

  // A newer scene cancels the picture under way.
  EXPECT_FALSE(ViewPainter().Whole(whole, [] { return true; }));
}

// The renderer paints the latest scene asked for, then the operations drawn after it, and tells
// the window's thread so.
TEST_F(LargeViewPictureTest, TheRendererPaintsTheLatestSceneAndWhatComesAfterIt) {
  DrawEveryKind();
  QObject window;
  QRect told;
  ViewRenderer renderer(&window, [&](QRect changed) { told |= changed; });
  renderer.Render(Scene(QSize(1920, 1080), 1));
  renderer.Render(Scene(QSize(800, 400), 1));
  EXPECT_EQ(renderer.Settled().size(), QSize(800, 400));
  QApplication::processEvents();
  EXPECT_EQ(told, QRect(0, 0, 800, 400));

  // A run goes on drawing: the picture follows it.
  for (int i = 0; i < 20000; ++i) {
    DrawMarker(Canvas(), MarkerShape::Square, i / 800.0, 5 + 4 * std::sin(i / 300.0),
               colours::kRed);
  }
  told = QRect();
  renderer.Extend(Canvas().Record().Share());
  const QImage followed = renderer.Settled();
  const ViewScene scene = Scene(QSize(800, 400), 1);
  const std::optional<QImage> atOnce = ViewPainter().Whole(scene, [] { return false; });
  ASSERT_TRUE(atOnce);
  const QRect inside = Inside(scene).adjusted(2, 2, -2, -2);
  EXPECT_EQ(Compare(followed.copy(inside), atOnce->copy(inside)).pixels, 0);
  QApplication::processEvents();
  EXPECT_TRUE(told.intersects(inside));
}

// The stamps are written only where the painter's clip to the drawing area lets it paint.
TEST(DeviceClip, IsWhereThePainterClips) {
  struct Case {
    qreal ratio;
    QPointF origin;
    double scale;
    QRectF area;
  };
  const Case cases[] = {
      {1, {0, 0}, 1, {0, 0, 120, 80}},          {1, {3.3, 7.7}, 2.47, {0, 0, 61.3, 40.2}},
      {2, {1.25, 0.5}, 1.5, {0, 0, 100, 51.5}}, {1.25, {0.4, 9.1}, 0.83, {0, 0, 150, 90}},
      {1, {17.5, 0.5}, 3.1726, {0, 0, 55, 23}},
  };
  for (const Case& c : cases) {
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Qt::white);
    QTransform toDevice;
    {
      QPainter painter(&image);
      SmoothPainting(painter);
      painter.translate(c.origin);
      painter.scale(c.scale, c.scale);
      painter.setClipRect(c.area, Qt::IntersectClip);
      toDevice = painter.deviceTransform();
      painter.fillRect(QRectF(-1000, -1000, 3000, 3000), Qt::black);
    }
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != QColor(Qt::white).rgb()) painted |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_EQ(DeviceClip(toDevice, c.area), painted)
        << c.ratio << " " << c.origin.x() << " " << c.scale;
  }
}

}  // namespace
