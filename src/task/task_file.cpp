#include "task_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QFile>

namespace {

// The reason must not be empty, because an empty failure means that the task was read.
TaskReading Failed(const QString& reason) {
  TaskReading reading;
  reading.failure = reason;
  return reading;
}

QString TooLarge() {
  return QCoreApplication::translate("Task",
                                     "файл больше 1 МБ, а задание занимает несколько килобайт");
}

QString Unreadable(const QString& reason) {
  return QCoreApplication::translate("Task", "файл не читается (%1)").arg(reason);
}

// Why the path names no file to read, from the error of its status.
QString WhyNoFile(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("Task", "такого файла нет");
    case ELOOP:
      return QCoreApplication::translate(
          "Task", "символьные ссылки на этом пути ведут по кругу и ни к какому файлу не приводят");
    case EACCES:
      return QCoreApplication::translate("Task", "нет права читать этот файл");
    default:
      return Unreadable(qt_error_string(error));
  }
}

// Why a file of this kind is not taken for a task, or an empty text for a regular file. A pipe,
// a socket or a device would keep the program waiting on it or hand it endless bytes.
QString WhyNotRegular(mode_t mode) {
  if (S_ISREG(mode)) return QString();
  if (S_ISDIR(mode)) return QCoreApplication::translate("Task", "это папка, а не файл");
  if (S_ISFIFO(mode)) return QCoreApplication::translate("Task", "это канал (FIFO), а не файл");
  if (S_ISSOCK(mode)) return QCoreApplication::translate("Task", "это сокет, а не файл");
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return QCoreApplication::translate("Task", "это устройство, а не файл");
  return QCoreApplication::translate("Task", "это не обычный файл");
}

}  // namespace

TaskReading ReadTaskFile(const QString& path, const QLocale& user) {
  const QByteArray native = QFile::encodeName(path);
  struct stat status {};
  if (stat(native.constData(), &status) != 0) return Failed(WhyNoFile(errno));
  if (const QString why = WhyNotRegular(status.st_mode); !why.isEmpty()) return Failed(why);
  if (status.st_size > kTaskFileLimit) return Failed(TooLarge());

  // Without waiting: should the path have become a pipe since its status was taken, the open
  // returns at once, and the file's own status below refuses it.
  const int fd = open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return Failed(error == EACCES
                      ? QCoreApplication::translate("Task", "нет права читать этот файл")
                      : WhyNoFile(error));
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(fd);
    return Failed(Unreadable(file.errorString()));
  }
  if (fstat(fd, &status) != 0) return Failed(Unreadable(qt_error_string(errno)));
  if (const QString why = WhyNotRegular(status.st_mode); !why.isEmpty()) return Failed(why);
  // A file that grows while it is read is read no further than the limit either.
  const QByteArray bytes = file.read(kTaskFileLimit + 1);
  if (file.error() != QFileDevice::NoError) return Failed(Unreadable(file.errorString()));
  if (bytes.size() > kTaskFileLimit) return Failed(TooLarge());
  return TaskFromJson(bytes, user);
}
