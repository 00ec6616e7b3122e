// The save dialogs of the picture and of the samples: where the next one starts, and the names
// typed into Qt's own dialog.
#include "ui/dialogs/save_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

class SaveDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A run on the canvas whose samples the journal keeps.
    Window().Option(Control::Option22)->click();
    Window().Check(Control::Check3)->setChecked(true);
    Type(Control::Text42, "10");
    Type(Control::Text35, "0,1");
    Click(Control::Command3);
  }
  QAction* SavePicture() { return Window().Picture2()->SaveAction(); }
  QAction* SaveSamples() { return main_->SaveLastRunAction(); }
  // The dialogs answer with path and note the path they proposed.
  void Answer(const QString& path) {
    const auto choose = [this, path](QWidget*, const QString& proposed) {
      proposed_ = proposed;
      return path;
    };
    Window().Picture2()->choosePicturePath = choose;
    main_->CsvSaver().chooseFile = choose;
  }
  QString ProposedFolder() const { return QFileInfo(proposed_).absolutePath(); }

  QString proposed_;
};

TEST_F(SaveDialogTest, EveryDialogStartsWhereTheLastSuccessfulSaveWent) {
  QTemporaryDir dir;
  const QString folder = QDir(dir.path()).absolutePath();
  Answer(dir.filePath("picture.png"));
  SavePicture()->trigger();
  ASSERT_TRUE(messages_.Texts().isEmpty());
  Answer(dir.filePath("no such folder/run.csv"));
  SaveSamples()->trigger();
  EXPECT_EQ(ProposedFolder(), folder) << "the samples' dialog after the picture's save";
  ASSERT_EQ(messages_.Texts().size(), 1);
  Answer(dir.filePath("no such folder/picture.svg"));
  SavePicture()->trigger();
  EXPECT_EQ(ProposedFolder(), folder) << "after a failed save of the samples";
  SavePicture()->trigger();
  EXPECT_EQ(ProposedFolder(), folder) << "after a failed save of the picture";
  EXPECT_EQ(messages_.Texts().size(), 3);
}

// Qt's own dialog would read `a b "q" 'r'.svg` as the list of one name, "q", and save the picture
// as q.png.
TEST_F(SaveDialogTest, ANameTypedWithDoubleQuotesIsRefusedAndNoOtherFileWritten) {
  struct Case {
    const char* name;
    bool picture;  // else the samples
  };
  const Case cases[] = {{"the picture", true}, {"the samples", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString quoted = QStringLiteral("a b \"q\" 'r'.svg");
    const QString plain = QStringLiteral("a b 'r'.svg");
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->setDirectory(dir.path());
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(quoted);
      QTest::keyClick(name, Qt::Key_Return);
      stayedOpen = dialog->isVisible();
      name->setText(plain);
      QTest::keyClick(name, Qt::Key_Return);
    });
    const qsizetype before = messages_.Texts().size();
    (c.picture ? SavePicture() : SaveSamples())->trigger();
    EXPECT_EQ(messages_.Texts().mid(before).join('\n').toStdString(),
              QuotedNameRefusal().toStdString());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join('|').toStdString(), plain.toStdString());
  }
}

}  // namespace
