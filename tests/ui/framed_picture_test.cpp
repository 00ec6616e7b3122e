// The picture with its scale, as it leaves the window: saved as PNG, SVG or PDF, copied, printed.
// Its labels are the window's own, laid out as the window lays them out, around the canvas's
// drawing.
#include "ui/canvas/framed_picture.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "picture_checks.h"
#include "ui/canvas/canvas_border.h"
#include "ui/canvas/canvas_export.h"
#include "ui/canvas/canvas_geometry.h"
#include "ui/canvas/picture_legend.h"
#include "ui/journal_window/journal_print.h"
#include "window_fixture.h"

namespace {

// The texts of an SVG's text elements, one after another; the pieces of one text (one for each
// script in it) are separated by blanks, which `simplified` then makes single.
QString SvgTexts(const QByteArray& bytes) {
  QXmlStreamReader svg(bytes);
  QStringList texts;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text")) {
      texts << svg.readElementText();
    }
  }
  EXPECT_FALSE(svg.hasError()) << qPrintable(svg.errorString());
  return texts.join(QLatin1Char(' ')).simplified();
}

int PdfPages(const QByteArray& pdf) {
  return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b")));
}

bool LandscapeA4(const QByteArray& pdf) {
  return QString::fromLatin1(pdf).contains(
      QRegularExpression("/MediaBox\\s*\\[0 0 84[12][.\\d]* 59[45][.\\d]*\\]"));
}

class FramedPictureTest : public WindowTest {
 protected:
  PictureBox& Box() { return *Window().Picture2(); }

  QByteArray Saved(const QString& name) {
    const QString path = folder_.filePath(name);
    Box().choosePicturePath = [path](QWidget*, const QString&) { return path; };
    Box().SaveAction()->trigger();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
  }

  // The window's labels beside the canvas, read as a user reads them: the numbers left of it
  // from the top, those below it from the left, then the axis caption.
  QString WindowScale() {
    const QRect canvas = Box().geometry();
    QStringList left, below;
    QString caption;
    for (const QLabel* label : Window().findChildren<QLabel*>()) {
      const QRect g = label->geometry();
      if (g.right() < canvas.left() && g.top() > canvas.top() && g.bottom() < canvas.bottom()) {
        left << label->text();
      } else if (g.top() > canvas.bottom() && g.top() < canvas.bottom() + 20) {
        if (label->objectName() == "Label71") {
          caption = label->text();
        } else {
          below << label->text();
        }
      }
    }
    return (left + below + QStringList{caption}).join(' ');
  }

  QTemporaryDir folder_;
};

// The thin grey outline of the drawing area is the ring of pixels just outside it, on all four
// sides (its corners bevelled), as wide as a logical pixel at the picture's scale: a blank canvas
// of 100 × 40 pixels without labels, in its white margin of 8.
TEST(FramedPicture, TheOutlineIsTheRingOfPixelsJustOutsideTheDrawingArea) {
  const QSize area(100, 40);
  const CanvasImage canvas(area, 1.0, Qt::white, Qt::black, QFont());
  const CanvasFrame frame{area, {}, QFont(), Qt::black, {}};
  const QColor outline(128, 128, 128);
  for (const int scale : {1, 4}) {
    const QImage picture = FramedImage(frame, canvas, scale);
    ASSERT_EQ(picture.size(), (area + QSize(16, 16)) * scale);
    // In picture pixels: the area from 8·scale on, the outline the scale's pixels around it.
    const QRect inside(QPoint(8, 8) * scale, area * scale);
    const QRect ring = inside.adjusted(-scale, -scale, scale, scale);
    int astray = 0, missing = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const bool grey = picture.pixelColor(x, y) == outline;
        const bool onRing = ring.contains(x, y) && !inside.contains(x, y);
        // The pen's corners are bevelled: there the ring may be lighter.
        const bool corner =
            (x < inside.left() || x > inside.right()) && (y < inside.top() || y > inside.bottom());
        if (grey && !onRing) ++astray;
        if (!grey && onRing && !corner) ++missing;
      }
    }
    EXPECT_EQ(missing, 0) << "scale " << scale;
    EXPECT_EQ(astray, 0) << "scale " << scale;
  }
}

TEST_F(FramedPictureTest, TheSvgHoldsTheWindowsScaleAsTextAfterEachKindOfRun) {
  struct Case {
    const char* name;
    Control option;  // chosen before the click
    Control button;
    const char* canvasTexts;  // what the run itself writes on the canvas
  };
  const Case cases[] = {
      {"sweep by T", Control::Option19, Control::Command9, ""},
      {"sweep by Vgo", Control::Option7, Control::Command9, "КПД max ="},
      {"Runge-Kutta", Control::Option24, Control::Command3, ""},
      {"increments", Control::Option21, Control::Command18, ""},
  };
  const QString scale = "10 9 8 7 6 5 4 3 2 1 0 2 4 6 8 10 12 14 16 18 20 (V-Vn)/MV, см";
  ASSERT_EQ(WindowScale(), scale) << "the window's own labels";
  for (const Case& c : cases) {
    Click(Control::Command5);
    Window().Option(c.option)->click();
    Click(c.button);
    const QString texts = SvgTexts(Saved(QString("%1.svg").arg(c.name)));
    EXPECT_TRUE(texts.endsWith(WindowScale())) << c.name << ": " << qPrintable(texts);
    EXPECT_TRUE(texts.startsWith(c.canvasTexts)) << c.name << ": " << qPrintable(texts);
  }
  EXPECT_TRUE(messages_.Texts().isEmpty()) << qPrintable(messages_.Texts().join('\n'));
}

// At four times the window's size: the canvas's drawing in the middle, the numbers where the
// window has them against the canvas, in the window's font, on white.
TEST_F(FramedPictureTest, ThePngShowsTheCanvasAndTheLabelsWhereTheWindowHasThem) {
  Click(Control::Command10);
  QImage png;
  ASSERT_TRUE(png.loadFromData(Saved("framed.png"), "PNG"));
  const QRectF bounds = FramedBounds(Box().ExportedFrame());
  EXPECT_EQ(png.size(), bounds.size().toSize() * kPngScale);
  EXPECT_GT(bounds.width(), Canvas().LogicalSize().width() + 2 * kFrameMargin + 10);
  EXPECT_GT(bounds.height(), Canvas().LogicalSize().height() + 2 * kFrameMargin + 10);
  EXPECT_EQ(png.pixelColor(1, 1), QColor(Qt::white)) << "the margin";

  const QPointF origin = -bounds.topLeft() * kPngScale;
  const CanvasComparison drawn = CompareWithCanvas(png, {origin, double{kPngScale}}, Canvas());
  EXPECT_GT(drawn.plotted, 1000);
  // Where points of two colours overlap, the smoothed edges of one blend into the other.
  EXPECT_LT(drawn.missing, drawn.plotted / 50) << drawn.plotted;
  EXPECT_LT(drawn.astray, drawn.plotted / 50) << drawn.plotted;

  // The numbers left of the canvas and those below it, against the window's own.
  const QImage window = Window().grab().toImage();
  const QPoint corner = Box().mapTo(&Window(), QPoint(kCanvasBorderPixels, kCanvasBorderPixels));
  const QSize canvas = Canvas().LogicalSize();
  const QRect regions[] = {QRect(-40, -10, 38, canvas.height() + 20),                  // the y axis
                           QRect(-20, canvas.height() + 3, canvas.width() + 25, 20)};  // x axis
  for (const QRect& region : regions) {
    const QRect inWindow = DarkPixels(window, region.translated(corner));
    ASSERT_FALSE(inWindow.isNull());
    const QRect inPng =
        DarkPixels(png, QRect((QPointF(region.topLeft()) * kPngScale + origin).toPoint(),
                              region.size() * kPngScale));
    const QRectF back((QPointF(inPng.topLeft()) - origin) / kPngScale,
                      QSizeF(inPng.size()) / kPngScale);
    const QRectF expected(inWindow.translated(-corner));
    EXPECT_NEAR(back.left(), expected.left(), 1.5);
    EXPECT_NEAR(back.right(), expected.right(), 1.5);
    EXPECT_NEAR(back.top(), expected.top(), 1.5);
    EXPECT_NEAR(back.bottom(), expected.bottom(), 1.5);
  }
}

TEST_F(FramedPictureTest, ThePdfIsOneLandscapePageAndTheBareEntrySavesTheCanvasAsBefore) {
  Click(Control::Command9);
  const QByteArray pdf = Saved("framed.pdf");
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(LandscapeA4(pdf));

  const QString bare = folder_.filePath("bare.svg");
  Box().choosePicturePath = [&](QWidget*, const QString&) { return bare; };
  Box().SaveBareAction()->trigger();
  QFile file(bare);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(SvgTexts(file.readAll()), "") << "no scale around the bare canvas";
}

TEST_F(FramedPictureTest, TheClipboardHoldsThePictureAsImageAndSvgAndTheBareCanvas) {
  Click(Control::Command10);
  QApplication::clipboard()->clear();
  Box().CopyAction()->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  EXPECT_TRUE(data->hasFormat("image/svg+xml"));
  EXPECT_TRUE(data->hasFormat(kBareCanvasMimeType));
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), FramedBounds(Box().ExportedFrame()).size().toSize() * kClipboardScale);
  EXPECT_TRUE(SvgTexts(data->data("image/svg+xml")).endsWith(WindowScale()));
}

// Beneath the scale, the picture says what each colour and marker of the runs on the canvas shows,
// and for each job the values it ran with; cleared with the canvas. A run that read no number
// drew nothing and adds nothing.
TEST_F(FramedPictureTest, TheLegendNamesWhatTheRunsOnTheCanvasDrew) {
  struct Case {
    const char* name;
    std::function<void()> run;
    QStringList entries;
    QStringList caption;
  };
  const QString spring =
      "масса на пружине: m1 = 1000 кг, P = 100 кВт, Vgo = 200 м/с, w = 0,5 рад/с, C = 1000 Н/м, "
      "Vn = 0 м/с, Tk = 20 с";
  const Case cases[] = {
      {"sweep by T",
       [&] { Click(Control::Command9); },
       {"путь S", "скорость V", "сила F"},
       {"Развертка по T, в приращениях, импульсный, шаг 0,1 с: ракета: m1 = 1000 кг, "
        "P = 100 кВт, Vgo = 200 м/с, Vn = 0 м/с, Tk = 2000 с"}},
      {"sweep by Vgo",
       [&] {
         Window().Option(Control::Option7)->click();
         Click(Control::Command9);
         Window().Option(Control::Option19)->click();
       },
       {"кпд", "продолжительность приращения t", "сила F",
        "средняя скорость приращения (V1 + V2) / 2"},
       {"Развертка по Vgo, в приращениях, импульсный, шаг 0,1 м/с: ракета: m1 = 1000 кг, "
        "P = 100 кВт, V1 = 310 м/с, V2 = 320 м/с, Vgo от 0 до 2000 м/с"}},
      {"three methods on the spring",
       [&] {
         Window().Option(Control::Option22)->click();
         Window().Check(Control::Check3)->setChecked(true);
         Type(Control::Text42, "20");
         Click(Control::Command10);
         Window().Option(Control::Option23)->click();
         Click(Control::Command3);
         Click(Control::Command18);
         Click(Control::Command18);  // once more alike: named once
       },
       {"путь S", "скорость V", "сила F", "ось колебаний", "аналитически, h = 0,1 с",
        "численно, Эйлер, h = 0,1 с", "в приращениях, h = 0,1 с"},
       {"Уравнение движения: " + spring}},
      {"a run that read no number",
       [&] {
         const QString m1 = Shown(Control::Text1);
         Type(Control::Text1, "abc");
         Click(Control::Command10);
         Type(Control::Text1, m1);
       },
       {},
       {}},
  };
  for (const Case& c : cases) {
    Click(Control::Command5);
    EXPECT_TRUE(Box().ExportedFrame().legend.IsEmpty()) << c.name << ": cleared with the canvas";
    c.run();
    const PictureLegend legend = Box().ExportedFrame().legend;
    QStringList entries;
    for (const PictureLegend::Entry& entry : legend.entries) entries << entry.text;
    EXPECT_EQ(entries, c.entries) << c.name << ": " << qPrintable(entries.join(" | "));
    EXPECT_EQ(legend.caption, c.caption)
        << c.name << ": " << qPrintable(legend.caption.join(" | "));
    EXPECT_TRUE(Box().Frame().legend.IsEmpty()) << "nothing of it in the window";

    // In the file: the entries' texts after the canvas's own, before the scale (the pieces of
    // a text in two scripts stand apart in it).
    const QString texts = SvgTexts(Saved(QString("%1.svg").arg(c.name)));
    const QString scale = WindowScale();
    EXPECT_TRUE(texts.endsWith(scale)) << c.name;
    EXPECT_TRUE(QString(texts.left(texts.size() - scale.size()))
                    .remove(' ')
                    .contains(entries.join(QString()).remove(' ')))
        << c.name << ": " << qPrintable(texts);
  }
  ASSERT_EQ(messages_.Texts(), QStringList{"Введите правильно данные"});
}

// The legend's patches of colour show in the saved PNG, beneath the scale, in the colours the
// canvas draws with.
TEST_F(FramedPictureTest, ThePngShowsTheLegendsColoursBeneathTheScale) {
  Click(Control::Command9);
  QImage png;
  ASSERT_TRUE(png.loadFromData(Saved("legend.png"), "PNG"));
  const CanvasFrame frame = Box().ExportedFrame();
  CanvasFrame bare = frame;
  bare.legend = PictureLegend();
  const QRectF bounds = FramedBounds(frame);
  EXPECT_EQ(png.size(), bounds.size().toSize() * kPngScale);
  const double below = (FramedBounds(bare).bottom() - kFrameMargin - bounds.top()) * kPngScale;
  EXPECT_GT(png.height() - below, 20 * kPngScale) << "room for the legend";
  for (const PictureLegend::Entry& entry : frame.legend.entries) {
    int shown = 0;
    for (int y = static_cast<int>(below); y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        if (Strength(png.pixelColor(x, y), entry.colour) > 0.9) ++shown;
      }
    }
    EXPECT_GT(shown, 8 * 8) << qPrintable(entry.text);
  }
}

// SVG has no clip that every viewer honours: the shapes are cut at the canvas's edges themselves.
// Rendered back, the saved picture beyond the drawing area (and its one-pixel outline) is what
// the same scale around a canvas with the grid alone shows, however far the runs drew past it.
TEST_F(FramedPictureTest, TheSvgShowsNothingOfTheRunsBeyondTheDrawingArea) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"sweep by T", [&] { Click(Control::Command9); }},
      {"diverging Euler on the spring",
       [&] {
         Window().Option(Control::Option22)->click();
         Window().Check(Control::Check3)->setChecked(true);
         Window().Option(Control::Option23)->click();
         Click(Control::Command3);
       }},
  };
  constexpr double kScale = 2;
  const auto rendered = [&](const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image((QSizeF(renderer.viewBox().size()) * kScale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
  };
  for (const Case& c : cases) {
    Click(Control::Command5);
    c.run();
    const CanvasFrame frame = Box().Frame();
    const QSize size = Canvas().LogicalSize();
    // The run drew where the canvas does not show: beyond its edges, within a few pixels of them.
    const CanvasGeometry geometry(size);
    int beyond = 0;
    Canvas().Record().ForEach([&](const CanvasOperation& op, const QString*) {
      const QPointF p = geometry.ToPixel(op.x, op.y);
      const bool near = QRectF(-12, -12, size.width() + 24, size.height() + 24).contains(p);
      if (near && !QRectF(QPointF(0, 0), QSizeF(size)).contains(p)) ++beyond;
    });
    EXPECT_GT(beyond, 20) << c.name;

    CanvasImage grid(size, 1.0, Qt::white, Qt::black, frame.font);
    grid.DrawGrid();
    const QImage shown = rendered(Saved(QString("%1.svg").arg(c.name)));
    const QImage expected = rendered(FramedSvg(frame, grid));
    const QRectF bounds = FramedBounds(frame);
    const QRectF area =
        QRectF(QPointF(-1, -1), QSizeF(size) + QSizeF(2, 2)).translated(-bounds.topLeft());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        if (area.contains(QPointF(x + 0.5, y + 0.5) / kScale)) continue;
        if (shown.pixel(x, y) != expected.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << c.name;
  }
  EXPECT_TRUE(messages_.Texts().isEmpty()) << qPrintable(messages_.Texts().join('\n'));
}

// Ctrl+P anywhere in the window prints the picture with its scale; the journal prints as a table.
TEST_F(FramedPictureTest, PrintingToAPdfPrinterGivesOneLandscapePage) {
  Click(Control::Command3);
  int asked = 0;
  const QString path = folder_.filePath("printed.pdf");
  const AskToPrint toPdf = [&](QWidget*, QPrinter& printer, const PrintPages& pages) {
    ++asked;
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_TRUE(pages(printer));
  };
  Box().askToPrint = toPdf;
  Window().activateWindow();
  Window().TextBox(Control::Text1)->setFocus();
  QTest::keyClick(Window().TextBox(Control::Text1), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(asked, 1);
  QFile printed(path);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  const QByteArray picture = printed.readAll();
  EXPECT_EQ(PdfPages(picture), 1);
  EXPECT_TRUE(LandscapeA4(picture));
  printed.close();

  main_->OpenJournal();
  JournalWindow& journal = *main_->JournalView();
  journal.askToPrint = toPdf;
  journal.findChild<QPushButton*>("PrintJournal")->click();
  ASSERT_EQ(asked, 2);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  const QByteArray table = printed.readAll();
  EXPECT_EQ(PdfPages(table), 1);
  EXPECT_TRUE(LandscapeA4(table));
  // What the table holds: the header with the date, the columns shown and no other.
  journal.ShowColumn(1, false);
  const QDateTime when(QDate(2025, 3, 4), QTime(10, 15));
  const QString text = JournalDocument(*journal.Table(), when)->toPlainText();
  const QAbstractItemModel& runs = main_->JournalModel();
  EXPECT_TRUE(text.startsWith("Журнал расчетов Velmor1, 04.03.2025 10:15")) << qPrintable(text);
  for (int c = 0; c < runs.columnCount(); ++c) {
    const QString header = runs.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(text.contains(header), !journal.Table()->isColumnHidden(c)) << qPrintable(header);
  }
  EXPECT_TRUE(text.contains(runs.index(0, 2).data().toString()));
  EXPECT_TRUE(messages_.Texts().isEmpty()) << qPrintable(messages_.Texts().join('\n'));
}

}  // namespace
