#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

class QWidget;

// Writes bytes to path through QSaveFile, so a failure leaves no half-written file under the
// name; returns the reason when it fails.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// Saving a file the user names. The dialog starts in the documents folder and then in the last
// folder used while the program runs; nothing is remembered beyond that.
class FileSaver {
 public:
  FileSaver();

  // Asks for the file, proposing the name given, and writes bytes there. A failure shows a
  // message naming the file and the reason. Returns whether a file was written.
  bool Save(QWidget* parent, const QString& proposedName, const QByteArray& bytes);

  const QString& Folder() const { return folder_; }

  // The dialog: given the proposed path, the chosen path or an empty text. Qt's own by default;
  // a test puts its choice here.
  std::function<QString(QWidget* parent, const QString& proposedPath)> chooseFile;

 private:
  QString folder_;
};
