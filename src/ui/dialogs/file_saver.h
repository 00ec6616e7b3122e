#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include "ui/dialogs/save_dialog.h"

class QSaveFile;
class QWidget;

// Writes bytes to path whole or not at all: into a temporary file beside it, every write's count
// checked, flushed, then put in place of the older file. On any failure the temporary file is
// dropped, the older file stays byte for byte, and the system's reason is returned.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// The two calls that end a save once every write went through: the sync of the file to its disk,
// where a file system that keeps writes back (over a network, say) tells of a failed one, and the
// commit that puts the file in place of the older one. The program keeps the system's own; a test
// puts one of its own here to fail a step on demand, errno set as the system sets it.
struct SaveEndingCalls {
  std::function<int(int handle)> sync;
  std::function<bool(QSaveFile& file)> commit;
};
SaveEndingCalls& SaveEnding();

// "Не удалось сохранить <what> в файл <path>: <reason>", what a failed save says.
QString SaveFailedMessage(const QString& what, const QString& path, const QString& reason);

// What the user saves: the dialog's title and kinds of file, the folder the first dialog starts
// in, and the word for it in the message of a failed save ("рисунок", "данные").
struct SaveKind {
  QString dialogTitle;
  QList<FileKind> fileKinds;
  QStandardPaths::StandardLocation firstFolder;
  QString what;
};

// The file's content, made once its path is chosen: the bytes, or the message that tells why
// there are none (refusal not empty).
struct FileContent {
  QByteArray bytes;
  QString refusal;
};

// The dialog: given the proposed path, the chosen path or an empty text.
using ChooseSavePath = std::function<QString(QWidget* parent, const QString& proposedPath)>;

// The one way a file the user names is saved. The dialog proposes the name in the folder of the
// last successful save (the kind's first folder before any); the content is made for the path
// chosen and written whole. A refusal or a failure is shown in a message and the next dialog
// starts where it did. Returns whether the file was written.
bool SaveChosenFile(QWidget* parent, const SaveKind& kind, const ChooseSavePath& choose,
                    const QString& proposedName,
                    const std::function<FileContent(const QString& path)>& content);

// Saving what the program writes as CSV (a run's samples, the journal, the study's table) into
// a file the user names.
class CsvFileSaver {
 public:
  CsvFileSaver();

  // Asks for the file, proposing the name given, and writes bytes there. Returns whether a file
  // was written.
  bool Save(QWidget* parent, const QString& proposedName, const QByteArray& bytes);

  // Qt's file dialog by default; a test puts its choice here.
  ChooseSavePath chooseFile;
};
