// One picture written as each kind of file: which of its paintings each file takes, the page a
// PDF gives it, and a picture that cannot be drawn.
#include "ui/dialogs/picture_file_bytes.h"

#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A picture of 200 × 100 logical pixels that notes which of its paintings was asked for.
struct NotedPicture {
  bool painted = false;
  QRectF page;
  PictureSource Source(std::optional<int> resolution = std::nullopt) {
    return {.title = QStringLiteral("Проба"),
            .size = QSize(200, 100),
            .resolution = resolution,
            .png =
                [] {
                  QImage image(800, 400, QImage::Format_RGB32);
                  image.fill(Qt::white);
                  return image;
                },
            .paint =
                [this](QPainter& painter) {
                  painted = true;
                  painter.drawLine(0, 0, 200, 100);
                },
            .paintOnPage =
                [this](QPainter& painter, const QRectF& onPage) {
                  page = onPage;
                  painter.drawLine(onPage.topLeft(), onPage.bottomRight());
                }};
  }
};

TEST(PictureFileBytes, EachFormatIsItsOwnFileFromItsOwnPainting) {
  struct Case {
    PictureFormat format;
    QByteArray start;
    bool painted;
    bool paintedOnPage;
  };
  const Case cases[] = {{PictureFormat::Png, "\x89PNG", false, false},
                        {PictureFormat::Svg, "<?xml", true, false},
                        {PictureFormat::Pdf, "%PDF", false, true}};
  for (const Case& c : cases) {
    NotedPicture picture;
    const QByteArray bytes = PictureFileBytes(picture.Source(), c.format);
    EXPECT_TRUE(bytes.startsWith(c.start)) << bytes.left(8).toStdString();
    EXPECT_EQ(picture.painted, c.painted) << c.start.toStdString();
    EXPECT_EQ(!picture.page.isNull(), c.paintedOnPage) << c.start.toStdString();
  }
  const QImage png =
      QImage::fromData(PictureFileBytes(NotedPicture().Source(), PictureFormat::Png));
  EXPECT_EQ(png.size(), QSize(800, 400));
}

TEST(PictureFileBytes, TheSvgIsThePicturesLogicalSizeWithItsTitle) {
  NotedPicture picture;
  const QString svg = QString::fromUtf8(PictureFileBytes(picture.Source(), PictureFormat::Svg));
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 200 100\""))) << svg.toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("<title>Проба</title>"))) << svg.toStdString();
}

// A4 in landscape, 297 × 210 mm, less 10 mm each side: 277 × 190 mm, at 96 dots per inch
// 1047 × 718 dots, at the PDF writer's own 1200 dots per inch 13 087 × 8 976; Qt works the page out
// in whole points, which moves these by up to 0.2 %.
TEST(PictureFileBytes, ThePdfPaintsOnTheA4PageInsideItsMarginsAtTheResolutionGiven) {
  struct Case {
    std::optional<int> resolution;
    QSizeF page;
  };
  const Case cases[] = {{96, QSizeF(1047, 718)}, {std::nullopt, QSizeF(13087, 8976)}};
  for (const Case& c : cases) {
    NotedPicture picture;
    const QByteArray pdf = PictureFileBytes(picture.Source(c.resolution), PictureFormat::Pdf);
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r\n") + pdf.count("/Type /Page "),
              1);
    // The page in points: 297 × 210 mm is 841.9 × 595.3 points.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 84[12](\\.\\d+)? 59[56]"))
                    .match(QString::fromLatin1(pdf))
                    .hasMatch());
    EXPECT_EQ(picture.page.topLeft(), QPointF(0, 0));
    EXPECT_NEAR(picture.page.width(), c.page.width(), 0.003 * c.page.width());
    EXPECT_NEAR(picture.page.height(), c.page.height(), 0.003 * c.page.height());
  }
}

TEST(PictureFileBytes, APictureThatCannotBeDrawnGivesNoBytes) {
  PictureSource picture = NotedPicture().Source();
  picture.png = [] { return QImage(); };
  EXPECT_TRUE(PictureFileBytes(picture, PictureFormat::Png).isEmpty());
}

}  // namespace
