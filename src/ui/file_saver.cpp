/*
 * Asks for a file name and writes the bytes there through a QSaveFile, which writes to a temporary
 * file and renames it over the target on commit. Save() keeps the last chosen folder in folder_
 * for the next proposal.
 */
#include "file_saver.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "message_box.h"

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (QFileInfo(path).isDir()) return QStringLiteral("под этим именем есть папка");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    // The reason is copied first because cancelWriting() sets an error text of its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

FileSaver::FileSaver()
    : chooseFile([](QWidget* parent, const QString& proposedPath) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить данные"),
                                            proposedPath,
                                            QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"));
      }),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

bool FileSaver::Save(QWidget* parent, const QString& proposedName, const QByteArray& bytes) {
  const QString path = chooseFile(parent, QDir(folder_).filePath(proposedName));
  // A cancelled dialog leaves folder_ as it was and shows no message.
  if (path.isEmpty()) return false;
  folder_ = QFileInfo(path).absolutePath();
  // The optional holds a reason only on failure, so an empty one means the file was written.
  if (const auto reason = WriteWholeFile(path, bytes)) {
    ShowMessageBox(parent, QStringLiteral("Файл «") + QDir::toNativeSeparators(path) +
                               QStringLiteral("» не сохранен: ") + *reason);
    return false;
  }
  return true;
}
