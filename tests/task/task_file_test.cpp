// Only a regular file is read as a task: whatever else a path names is refused at once, with its
// reason. A pipe that nobody writes to would keep the program waiting for good, /dev/zero would
// hand it bytes without end; the watchdog fails the test should either wait.
#include "task/task_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "scoped_locale.h"
#include "watchdog.h"

namespace {

class TaskFileTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  static QByteArray Native(const QString& path) { return QFile::encodeName(path); }

  QTemporaryDir folder_;
};

TEST_F(TaskFileTest, WhatIsNoRegularFileIsRefusedAtOnceWithItsReason) {
  const Watchdog watchdog("reading a path that is no regular file", std::chrono::seconds(20));
  ASSERT_EQ(mkfifo(Native(Path("pipe.velmor1")).constData(), 0600), 0);
  // A socket bound to a path, as a program listening there leaves it.
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = Native(Path("socket.velmor1"));
  ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof(address.sun_path));
  std::strcpy(address.sun_path, socketPath.constData());
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(symlink("there.velmor1", Native(Path("here.velmor1")).constData()), 0);
  ASSERT_EQ(symlink("here.velmor1", Native(Path("there.velmor1")).constData()), 0);
  ASSERT_EQ(symlink("itself.velmor1", Native(Path("itself.velmor1")).constData()), 0);
  ASSERT_EQ(symlink("pipe.velmor1", Native(Path("to-pipe.velmor1")).constData()), 0);
  ASSERT_EQ(symlink("nowhere.velmor1", Native(Path("dangling.velmor1")).constData()), 0);

  struct Case {
    QString path;
    const char* reason;
  };
  const char* const loop =
      "символьные ссылки на этом пути ведут по кругу и ни к какому файлу не приводят";
  const Case cases[] = {
      {Path("pipe.velmor1"), "это канал (FIFO), а не файл"},
      {Path("to-pipe.velmor1"), "это канал (FIFO), а не файл"},
      {Path("socket.velmor1"), "это сокет, а не файл"},
      {QStringLiteral("/dev/zero"), "это устройство, а не файл"},
      {QStringLiteral("/dev/null"), "это устройство, а не файл"},
      {Path("here.velmor1"), loop},
      {Path("itself.velmor1"), loop},
      {Path("dangling.velmor1"), "такого файла нет"},
      {Path("here.velmor1/inside.velmor1"), loop},
      {folder_.path(), "это папка, а не файл"},
  };
  for (const Case& c : cases) {
    const TaskReading reading = ReadTaskFile(c.path, ScopedLocale::Comma());
    EXPECT_EQ(reading.failure.toStdString(), c.reason) << c.path.toStdString();
  }
  close(listening);
}

// A link to a task file is as good as the file; a file far over the limit is refused by its
// size, before any of it is read.
TEST_F(TaskFileTest, ALinkToATaskOpensAndAHugeFileIsRefusedByItsSize) {
  QFile task(Path("task.velmor1"));
  ASSERT_TRUE(task.open(QIODevice::WriteOnly));
  task.write(R"({"format": "velmor1-task", "version": 1, "comment": "по ссылке"})");
  task.close();
  ASSERT_EQ(symlink("task.velmor1", Native(Path("link.velmor1")).constData()), 0);
  const TaskReading linked = ReadTaskFile(Path("link.velmor1"), ScopedLocale::Comma());
  EXPECT_TRUE(linked.Read()) << linked.failure.toStdString();
  EXPECT_EQ(linked.task.comment, "по ссылке");

  // Sparse: 64 GiB that take no room on the disk.
  QFile huge(Path("huge.velmor1"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(qint64{64} << 30));
  huge.close();
  const TaskReading reading = ReadTaskFile(huge.fileName(), ScopedLocale::Comma());
  EXPECT_EQ(reading.failure.toStdString(),
            "файл больше 1 МБ, а задание занимает несколько килобайт");
}

}  // namespace
