/*
 * Reads a task file whole and passes its bytes to TaskFromJson. The checks go from the path to the
 * contents, and the first that fails returns a TaskReading with its own reason, so the bytes are
 * parsed only after a complete read within the limit.
 */
#include "task_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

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

}  // namespace

TaskReading ReadTaskFile(const QString& path, const QLocale& user) {
  const QFileInfo info(path);
  if (!info.exists()) return Failed(QCoreApplication::translate("Task", "такого файла нет"));
  if (info.isDir()) return Failed(QCoreApplication::translate("Task", "это папка, а не файл"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Failed(
        info.isReadable()
            ? QCoreApplication::translate("Task", "файл не читается (%1)").arg(file.errorString())
            : QCoreApplication::translate("Task", "нет права читать этот файл"));
  }
  if (file.size() > kTaskFileLimit) return Failed(TooLarge());
  // A file whose size the system does not know (a device, a pipe) is read no further than the
  // limit either.
  const QByteArray bytes = file.read(kTaskFileLimit + 1);
  if (file.error() != QFileDevice::NoError) {
    return Failed(
        QCoreApplication::translate("Task", "файл не читается (%1)").arg(file.errorString()));
  }
  // One byte more than the limit was asked for, so a file of exactly 1,048,576 bytes passes and a
  // longer one shows itself here.
  if (bytes.size() > kTaskFileLimit) return Failed(TooLarge());
  return TaskFromJson(bytes, user);
}
