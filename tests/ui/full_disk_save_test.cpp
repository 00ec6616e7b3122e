// Saves the system refuses: onto a file system that fills up (a tmpfs of 64 KiB of this program's
// own, filled but for a few bytes), and at the sync or the commit that end a save. Every format
// says so with the system's reason, keeps the older file byte for byte and leaves no temporary
// file beside it.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "small_disk.h"
#include "ui/dialogs/file_saver.h"
#include "ui/journal_window/journal_window.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

constexpr qint64 kPage = 4096;

QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

qint64 FreeBytes(const QString& folder) {
  struct statvfs disk {};
  if (statvfs(folder.toLocal8Bit().constData(), &disk) != 0) return -1;
  return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

class SaveTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A run on the canvas and in the journal, whose samples make a CSV of a few kB.
    Window().Option(Control::Option22)->click();
    Window().Check(Control::Check3)->setChecked(true);
    Type(Control::Text42, "10");
    Type(Control::Text35, "0,1");
    Click(Control::Command3);
  }

  // Saves as the user would, the dialog answering with the path: the picture through the canvas's
  // menu, a CSV through "Сохранить данные…".
  void Save(const QString& path) {
    const auto choose = [path](QWidget*, const QString&) { return path; };
    if (path.endsWith(QLatin1String(".csv"))) {
      main_->CsvSaver().chooseFile = choose;
      main_->SaveLastRunAction()->trigger();
    } else {
      Window().Picture2()->choosePicturePath = choose;
      Window().Picture2()->SaveAction()->trigger();
    }
  }

  static void WriteOlder(const QString& path, const QByteArray& bytes) {
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    ASSERT_EQ(older.write(bytes), bytes.size());
  }
};

class FullDiskSaveTest : public SaveTest {
 protected:
  void SetUp() override {
    if (TheSmallDisk().folder.isEmpty()) {
      GTEST_SKIP() << "no file system of our own to fill: " << TheSmallDisk().whyNone.toStdString();
    }
    SaveTest::SetUp();
    disk_ = QDir(TheSmallDisk().folder);
    for (const QString& name : disk_.entryList(QDir::Files | QDir::Hidden)) disk_.remove(name);
  }

  // Fills the disk but for freeBytes (whole pages, as tmpfs counts).
  void FillLeaving(qint64 freeBytes) {
    const QByteArray filler = disk_.filePath(QStringLiteral("filler")).toLocal8Bit();
    const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(kPage, 'x');
    qint64 size = 0;
    for (;;) {
      const ssize_t n = write(fd, block.constData(), block.size());
      if (n <= 0) break;
      size += n;
    }
    const int error = errno;
    ASSERT_EQ(error, ENOSPC);
    ASSERT_EQ(ftruncate(fd, size / kPage * kPage - freeBytes), 0);
    close(fd);
    ASSERT_EQ(FreeBytes(disk_.path()), freeBytes);
  }

  QDir disk_;
};

TEST_F(FullDiskSaveTest, EveryFormatSaysSoAndKeepsTheOlderFile) {
  struct Case {
    const char* name;
    const char* what;  // in the message
    qint64 freeBytes;
  };
  const Case cases[] = {
      {"picture.png", "рисунок", 0},
      {"picture.png", "рисунок", kPage},
      {"picture.svg", "рисунок", 0},
      {"picture.svg", "рисунок", kPage},
      {"picture.pdf", "рисунок", 0},
      {"picture.pdf", "рисунок", kPage},
      // Smaller than the 16 KiB Qt buffers: with 4 KiB free only its last flush fails.
      {"samples.csv", "данные", 0},
      {"samples.csv", "данные", kPage},
  };
  QTemporaryDir roomy;
  const QByteArray older = QByteArray("the older file, whole\n").repeated(100);
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(name.toStdString() + ", " + std::to_string(c.freeBytes) + " bytes free");
    Save(roomy.filePath(name));
    const qint64 whole = Read(roomy.filePath(name)).size();
    ASSERT_GT(whole, c.freeBytes) << "the file would fit";

    const QString path = disk_.filePath(name);
    for (const QString& file : disk_.entryList(QDir::Files)) disk_.remove(file);
    QFile olderFile(path);
    ASSERT_TRUE(olderFile.open(QIODevice::WriteOnly));
    ASSERT_EQ(olderFile.write(older), older.size());
    olderFile.close();
    FillLeaving(c.freeBytes);

    const qsizetype before = messages_.Texts().size();
    Save(path);
    const QByteArray left = Read(path);
    EXPECT_TRUE(left == older) << "under the name: " << left.size() << " bytes, the save has "
                               << whole;
    const QString expected = QStringLiteral("Не удалось сохранить %1 в файл %2: %3")
                                 .arg(QString::fromUtf8(c.what), path, qt_error_string(ENOSPC));
    EXPECT_EQ(messages_.Texts().mid(before).join('\n').toStdString(), expected.toStdString());
    EXPECT_EQ(disk_.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "filler " + name.toStdString());
  }
}

TEST_F(FullDiskSaveTest, AFileThatFitsReplacesTheOlderOne) {
  FillLeaving(12 * kPage);
  const QString path = disk_.filePath(QStringLiteral("samples.csv"));
  QFile older(path);
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("older");
  older.close();
  QTemporaryDir roomy;
  Save(roomy.filePath(QStringLiteral("samples.csv")));
  Save(path);
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join('\n').toStdString();
  EXPECT_EQ(Read(path), Read(roomy.filePath(QStringLiteral("samples.csv"))));
}

// A print into a PDF file is a save like the others: on a full disk it says so once and keeps the
// older file, where the printer would have put a cut-off file in its place and said nothing.
TEST_F(FullDiskSaveTest, PrintingIntoAFileSaysSoAndKeepsTheOlderFile) {
  main_->OpenJournal();
  JournalWindow& journal = *main_->JournalView();
  struct Case {
    const char* what;
    qint64 freeBytes;
  };
  const Case cases[] = {{"рисунок", 0}, {"рисунок", kPage}, {"журнал", 0}, {"журнал", kPage}};
  QTemporaryDir roomy;
  const QByteArray older = QByteArray("the older file, whole\n").repeated(100);
  for (const Case& c : cases) {
    const QString what = QString::fromUtf8(c.what);
    SCOPED_TRACE(what.toStdString() + ", " + std::to_string(c.freeBytes) + " bytes free");
    const auto print = [&](const QString& path) {
      const AskToPrint intoFile = [path](QWidget*, QPrinter& printer, const PrintPages& pages) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        pages(printer);
      };
      if (what == "рисунок") {
        Window().Picture2()->askToPrint = intoFile;
        Window().Picture2()->PrintPicture();
      } else {
        journal.askToPrint = intoFile;
        journal.PrintJournal();
      }
    };
    const qsizetype earlier = messages_.Texts().size();
    print(roomy.filePath("whole.pdf"));
    const QByteArray whole = Read(roomy.filePath("whole.pdf"));
    ASSERT_TRUE(whole.startsWith("%PDF") && whole.trimmed().endsWith("%%EOF"));
    ASSERT_GT(whole.size(), c.freeBytes) << "the file would fit";
    EXPECT_EQ(messages_.Texts().size(), earlier) << messages_.Texts().join('\n').toStdString();

    const QString path = disk_.filePath("printed.pdf");
    for (const QString& file : disk_.entryList(QDir::Files)) disk_.remove(file);
    WriteOlder(path, older);
    FillLeaving(c.freeBytes);

    const qsizetype before = messages_.Texts().size();
    print(path);
    EXPECT_TRUE(Read(path) == older) << "under the name: " << Read(path).size() << " bytes";
    const QString expected = QStringLiteral("Не удалось сохранить %1 в файл %2: %3")
                                 .arg(what, path, qt_error_string(ENOSPC));
    EXPECT_EQ(messages_.Texts().mid(before).join('\n').toStdString(), expected.toStdString());
    EXPECT_EQ(disk_.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "filler printed.pdf");
  }
}

// Why every save writes unbuffered and flushes before it commits: Qt 6.4's QSaveFile puts a file
// cut off by a failed last flush in place of the older one and answers that all went well. The
// same bytes through the program's writer leave the older file and tell why.
TEST_F(FullDiskSaveTest, WhereQtSaveFileCommitsACutOffFileTheWriterKeepsTheOlderOne) {
  const QString path = disk_.filePath(QStringLiteral("older.csv"));
  WriteOlder(path, "older");
  FillLeaving(0);
  const QByteArray bytes(8000, 'y');  // less than Qt's buffer of 16 KiB
  {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());  // into Qt's buffer
    const bool committed = file.commit();
    EXPECT_TRUE(committed);
    EXPECT_EQ(file.error(), QFileDevice::ResourceError);
    EXPECT_LT(Read(path).size(), bytes.size());
  }
  WriteOlder(path, "older");
  EXPECT_EQ(WriteWholeFile(path, bytes), qt_error_string(ENOSPC));
  EXPECT_EQ(Read(path), "older");
  EXPECT_EQ(disk_.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
            "filler older.csv");
}

// A save that every write went through but that the system refuses at its end. The sync tells of
// a write the file system kept back and could not make (a quota reached on a network disk, a disk
// that failed); a file system that cannot sync at all (EINVAL, EROFS) has nothing kept back, and
// the save goes on. The commit may be refused as it puts the file in place.
class SaveEndingTest : public SaveTest {
 protected:
  void TearDown() override {
    SaveEnding() = saved_;
    SaveTest::TearDown();
  }
  const SaveEndingCalls saved_ = SaveEnding();
};

TEST_F(SaveEndingTest, ARefusedSyncOrCommitSaysWhyAndKeepsTheOlderFile) {
  struct Case {
    const char* name;
    const char* what;  // in the message
    bool atCommit;     // else at the sync
    int error;         // errno of the refusal
    bool saved;        // the save is still made
  };
  const Case cases[] = {
      {"samples.csv", "данные", false, EDQUOT, false},
      {"samples.csv", "данные", false, EIO, false},
      {"picture.png", "рисунок", false, ENOSPC, false},
      {"samples.csv", "данные", false, EINVAL, true},
      {"picture.svg", "рисунок", false, EROFS, true},
      {"samples.csv", "данные", true, EACCES, false},
      {"picture.pdf", "рисунок", true, EXDEV, false},
  };
  QTemporaryDir folder;
  const QByteArray older("the older file, whole\n");
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(name.toStdString() + (c.atCommit ? " at the commit: " : " at the sync: ") +
                 qt_error_string(c.error).toStdString());
    QDir files(folder.path());
    for (const QString& file : files.entryList(QDir::Files | QDir::Hidden)) files.remove(file);
    const QString path = folder.filePath(name);
    WriteOlder(path, older);
    int refused = 0;
    SaveEnding() = saved_;
    const auto refuse = [&c, &refused] {
      ++refused;
      errno = c.error;
    };
    if (c.atCommit) {
      SaveEnding().commit = [refuse](QSaveFile&) {
        refuse();
        return false;
      };
    } else {
      SaveEnding().sync = [refuse](int) {
        refuse();
        return -1;
      };
    }
    const qsizetype before = messages_.Texts().size();
    Save(path);
    EXPECT_EQ(refused, 1);
    if (c.saved) {
      EXPECT_EQ(messages_.Texts().mid(before).join('\n').toStdString(), "");
      EXPECT_GT(Read(path).size(), older.size());
    } else {
      EXPECT_EQ(Read(path), older);
      const QString expected = QStringLiteral("Не удалось сохранить %1 в файл %2: %3")
                                   .arg(QString::fromUtf8(c.what), path, qt_error_string(c.error));
      EXPECT_EQ(messages_.Texts().mid(before).join('\n').toStdString(), expected.toStdString());
    }
    EXPECT_EQ(files.entryList(QDir::Files | QDir::Hidden).join(' '), name) << "files left";
  }
}

}  // namespace

int main(int argc, char** argv) {
  MountSmallDisk();
  const int result = RunWindowTests(argc, argv);
  RemoveSmallDisk();
  return result;
}
