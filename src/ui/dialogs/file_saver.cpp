#include "file_saver.h"

#include <unistd.h>

#include <cerrno>
#include <new>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/dialogs/message_box.h"

namespace {

// The reason of the failed step: the file's own error where it has one, else the system's error
// number taken right after the step (Qt leaves "Unknown error" where a write came out short).
QString ReasonOf(const QSaveFile& file, int error) {
  if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty()) {
    return file.errorString();
  }
  return qt_error_string(error != 0 ? error : EIO);
}

QString Cancelled(QSaveFile& file, int error) {
  const QString reason = ReasonOf(file, error);
  file.cancelWriting();
  return reason;
}

// The folder of the last successful save while the program runs, or empty before one.
QString& LastSaveFolder() {
  static QString folder;
  return folder;
}

QString StartFolder(const SaveKind& kind) {
  if (!LastSaveFolder().isEmpty()) return LastSaveFolder();
  return QStandardPaths::writableLocation(kind.firstFolder);
}

}  // namespace

SaveEndingCalls& SaveEnding() {
  static SaveEndingCalls calls{[](int handle) { return fsync(handle); },
                               [](QSaveFile& file) { return file.commit(); }};
  return calls;
}

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (QFileInfo(path).isDir())
    return QCoreApplication::translate("Saving", "под этим именем есть папка");
  QSaveFile file(path);
  // Unbuffered: each write reaches the system here and is checked here. Qt 6.4's commit() answers
  // true when the flush of a buffer in its close fails, and puts the cut-off file in place.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return ReasonOf(file, errno);
  for (qint64 written = 0; written < bytes.size();) {
    errno = 0;
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) return Cancelled(file, errno);
    written += count;
  }
  errno = 0;
  if (!file.flush()) return Cancelled(file, errno);
  // A file system that keeps writes back (over a network, say) tells of a failed one here.
  if (SaveEnding().sync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
    return Cancelled(file, errno);
  }
  errno = 0;
  if (!SaveEnding().commit(file) || file.error() != QFileDevice::NoError) {
    return ReasonOf(file, errno);
  }
  return std::nullopt;
}

QString SaveFailedMessage(const QString& what, const QString& path, const QString& reason) {
  return QCoreApplication::translate("Saving", "Не удалось сохранить %1 в файл %2: %3")
      .arg(what, QDir::toNativeSeparators(path), reason);
}

bool SaveChosenFile(QWidget* parent, const SaveKind& kind, const ChooseSavePath& choose,
                    const QString& proposedName,
                    const std::function<FileContent(const QString& path)>& content) {
  const QString path = choose(parent, QDir(StartFolder(kind)).filePath(proposedName));
  if (path.isEmpty()) return false;
  QString failure;
  try {
    const FileContent made = content(path);
    if (!made.refusal.isEmpty()) {
      failure = made.refusal;
    } else if (const auto reason = WriteWholeFile(path, made.bytes)) {
      failure = SaveFailedMessage(kind.what, path, *reason);
    }
  } catch (const std::bad_alloc&) {
    failure = SaveFailedMessage(kind.what, path, qt_error_string(ENOMEM));
  }
  if (!failure.isEmpty()) {
    ShowMessageBox(parent, failure, MessageKind::Error);
    return false;
  }
  LastSaveFolder() = QFileInfo(path).absolutePath();
  return true;
}

namespace {

SaveKind SamplesKind() {
  return {QCoreApplication::translate("Saving", "Сохранить данные"),
          {{QCoreApplication::translate("Saving", "Таблица CSV (*.csv)"), QString()},
           {QCoreApplication::translate("Saving", "Все файлы (*)"), QString()}},
          QStandardPaths::DocumentsLocation,
          QCoreApplication::translate("Saving", "данные")};
}

}  // namespace

CsvFileSaver::CsvFileSaver()
    : chooseFile([](QWidget* parent, const QString& proposedPath) {
        const SaveKind kind = SamplesKind();
        return AskSavePath(parent, kind.dialogTitle, kind.fileKinds, proposedPath);
      }) {}

bool CsvFileSaver::Save(QWidget* parent, const QString& proposedName, const QByteArray& bytes) {
  return SaveChosenFile(parent, SamplesKind(), chooseFile, proposedName, [&](const QString&) {
    return FileContent{bytes, QString()};
  });
}
