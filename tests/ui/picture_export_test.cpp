// The picture out of the window: the canvas's context menu, the clipboard, and the PNG, SVG and PDF
// files saved through the menu's action with the file dialog replaced.
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "ui/canvas/canvas_export.h"
#include "window_fixture.h"

namespace {

class PictureExportTest : public WindowTest {
 protected:
  PictureBox& Box() { return *Window().Picture2(); }
  // Saves through the menu's action (the picture with its scale unless told) into the file, as if
  // the user had chosen it in the dialog.
  void SaveAs(const QString& path, QAction* action = nullptr) {
    Box().choosePicturePath = [path, this](QWidget*, const QString& proposed) {
      proposed_ = proposed;
      return path;
    };
    (action ? action : Box().SaveAction())->trigger();
  }
  QByteArray Saved(const QString& name, QAction* action = nullptr) {
    const QString path = folder_.filePath(name);
    SaveAs(path, action);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
  }

  QTemporaryDir folder_;
  QString proposed_;
};

TEST_F(PictureExportTest, RightButtonOpensTheMenuWithCopyAndSave) {
  QStringList entries;
  QTimer::singleShot(50, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions()) entries << action->text();
      menu->close();
    }
  });
  // What the window system sends on a click of the right button.
  QContextMenuEvent click(QContextMenuEvent::Mouse, Box().rect().center(),
                          Box().mapToGlobal(Box().rect().center()));
  QApplication::sendEvent(&Box(), &click);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !entries.isEmpty(); }));
  EXPECT_EQ(entries, QStringList({"Копировать рисунок", "Сохранить рисунок…",
                                  "Сохранить рисунок без шкалы…", "Печать рисунка…",
                                  "Рисунок крупно", "", "Журнал расчетов…", "Сохранить данные…",
                                  "Сравнение методов…", "Живая модель…", "", "Темп показа"}));
  EXPECT_TRUE(Box().toolTip().contains("Правая кнопка мыши"));
  EXPECT_TRUE(Box().toolTip().contains("журнал расчетов"));
}

TEST_F(PictureExportTest, CtrlCOnTheCanvasPutsItsImageOnTheClipboard) {
  Click(Control::Command10);
  QApplication::clipboard()->clear();
  Box().setFocus();
  QTest::keyClick(&Box(), Qt::Key_C, Qt::ControlModifier);
  // The picture with its scale, at twice the window's size; the bare canvas beside it.
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), FramedBounds(Box().ExportedFrame()).size().toSize() * kClipboardScale);
  QImage bare;
  ASSERT_TRUE(
      bare.loadFromData(QApplication::clipboard()->mimeData()->data(kBareCanvasMimeType), "PNG"));
  EXPECT_EQ(bare.size(), Canvas().Image().size());
  EXPECT_TRUE(bare.convertToFormat(QImage::Format_RGB32) == Canvas().Image());
}

TEST_F(PictureExportTest, CtrlAltSInTheWindowSavesAndTheNextSaveStartsInTheSameFolder) {
  const QString path = folder_.filePath("by keys.png");
  Box().choosePicturePath = [&](QWidget*, const QString& proposed) {
    proposed_ = proposed;
    return path;
  };
  Window().activateWindow();
  QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(QFileInfo::exists(path));
  SaveAs(folder_.filePath("again.png"));
  EXPECT_EQ(QFileInfo(proposed_).absolutePath(), QDir(folder_.path()).absolutePath());
  EXPECT_TRUE(QFileInfo(proposed_).fileName().contains(
      QRegularExpression("^рисунок \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d$")))
      << qPrintable(proposed_);
}

TEST_F(PictureExportTest, PngIsFourTimesTheWindowWithThePointsAtTheirScaledPlaces) {
  Click(Control::Command10);  // points only, on the grid
  QImage png;
  ASSERT_TRUE(png.loadFromData(Saved("picture.png", Box().SaveBareAction()), "PNG"));
  EXPECT_EQ(png.size(), Canvas().LogicalSize() * kPngScale);
  // Every logical pixel that shows a plotted colour shows it in the middle of its 4 × 4 block.
  const QImage& live = Canvas().Image();
  int plotted = 0;
  for (int y = 0; y < Canvas().LogicalSize().height(); ++y) {
    for (int x = 0; x < Canvas().LogicalSize().width(); ++x) {
      const QColor colour = live.pixelColor(QPoint(x, y) * live.devicePixelRatio());
      if (colour != QColor(255, 0, 0) && colour != QColor(0, 0, 250) &&
          colour != QColor(0, 250, 0)) {
        continue;
      }
      ++plotted;
      ASSERT_EQ(png.pixelColor(kPngScale * x + 1, kPngScale * y + 1), colour) << x << ", " << y;
    }
  }
  EXPECT_GT(plotted, 100);
  // The grid stays one logical pixel wide, not a smear of the bitmap.
  const QPoint line = Canvas().PixelOf(5, 5.5) * kPngScale;
  EXPECT_EQ(png.pixelColor(line), QColor(200, 200, 200));
  EXPECT_EQ(png.pixelColor(line + QPoint(3, 0)), QColor(255, 255, 255));
}

TEST_F(PictureExportTest, SvgHoldsAnElementForEachKindOfOperation) {
  struct Case {
    const char* kind;
    const char* element;  // what the kind is written as
    int count;            // drawn below, besides the grid and the background
  };
  const Case cases[] = {{"points", "rect", 2},
                        {"lines", "polyline", 1},
                        {"boxes", "path", 3},
                        {"circles", "circle", 2}};
  Canvas().PlotPoint(3, 3, colours::kRed);
  Canvas().PlotPoint(4, 3, colours::kBlue);
  Canvas().DrawLine(1, 1, 20, 9, colours::kGreen);
  for (float x : {5.0f, 6.0f, 7.0f}) DrawMarker(Canvas(), MarkerShape::Square, x, 5, colours::kRed);
  for (float x : {8.0f, 9.0f}) DrawMarker(Canvas(), MarkerShape::Circle, x, 5, colours::kBlue);
  Canvas().DrawText(15, 9.7f, "КПДmax =  99,98");

  QXmlStreamReader svg(Saved("picture.svg", Box().SaveBareAction()));
  std::map<QString, int> elements;
  QString text;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    ++elements[svg.name().toString()];
    // A text may be written in pieces, one for each script in it.
    if (svg.name() == QLatin1String("text")) text += svg.readElementText();
  }
  ASSERT_FALSE(svg.hasError()) << qPrintable(svg.errorString());
  // The background is one more rectangle; the grid is 37 lines, of which the clipped parts stay.
  const int background = 1, grid = 37;
  for (const Case& c : cases) {
    const int extra = QLatin1String(c.element) == QLatin1String("rect")       ? background
                      : QLatin1String(c.element) == QLatin1String("polyline") ? grid
                                                                              : 0;
    EXPECT_EQ(elements[c.element], c.count + extra) << c.kind;
  }
  EXPECT_EQ(text.simplified(), "КПДmax = 99,98") << "the texts";
}

TEST_F(PictureExportTest, PdfIsOneA4PageInLandscape) {
  Click(Control::Command10);
  const QByteArray pdf = Saved("picture.pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  const QString content = QString::fromLatin1(pdf);
  EXPECT_EQ(content.count(QRegularExpression("/Type\\s*/Page\\b")), 1);
  // A4 in landscape, in points.
  EXPECT_TRUE(
      content.contains(QRegularExpression("/MediaBox\\s*\\[0 0 84[12][.\\d]* 595[.\\d]*\\]")))
      << "no landscape A4 media box";
}

TEST_F(PictureExportTest, AFailedSaveNamesTheFileAndTheReasonAndLeavesNothing) {
  QFile plain(folder_.filePath("plain file"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString paths[] = {folder_.filePath("no such folder/picture.png"),
                           folder_.filePath("no such folder/picture.svg"),
                           folder_.filePath("plain file/picture.pdf"),
                           folder_.filePath("plain file/picture.png")};
  for (const QString& path : paths) {
    const std::size_t before = messages_.Messages().size();
    SaveAs(path);
    ASSERT_EQ(messages_.Messages().size(), before + 1) << qPrintable(path);
    const MessageCatcher::Message& shown = messages_.Messages().back();
    EXPECT_EQ(shown.title, "Velmor1");
    EXPECT_EQ(shown.buttonCount, 1);
    EXPECT_TRUE(shown.text.startsWith("Не удалось сохранить рисунок в файл " + path + ": "))
        << qPrintable(shown.text);
    EXPECT_GT(shown.text.size(), ("Не удалось сохранить рисунок в файл " + path + ": ").size());
    EXPECT_FALSE(QFileInfo::exists(path));
  }
  // Nothing half-written is left in the folder either.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({"plain file"}));
}

}  // namespace
