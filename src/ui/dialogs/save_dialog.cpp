/*
 * Asks for a path to save to, with a QFileDialog whose accept() turns back names holding a double
 * quote. The default suffix follows the chosen filter while the dialog runs.
 */
#include "save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "ui/dialogs/message_box.h"

namespace {

class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    // The name as typed; a native dialog has no such box and gives the name as it is.
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Returning without the base accept() keeps the dialog open with the typed name in it. Where
    // the box is not found, the check is skipped.
    if (name && name->text().contains(QLatin1Char('"'))) {
      ShowMessageBox(this, QuotedNameRefusal(), MessageKind::Warning);
      return;
    }
    QFileDialog::accept();
  }
};

}  // namespace

QList<FileKind> PictureFileKinds() {
  return {{QCoreApplication::translate("Saving", "Рисунок PNG (*.png)"), QStringLiteral("png")},
          {QCoreApplication::translate("Saving", "Рисунок SVG (*.svg)"), QStringLiteral("svg")},
          {QCoreApplication::translate("Saving", "Документ PDF (*.pdf)"), QStringLiteral("pdf")}};
}

QString QuotedNameRefusal() {
  return QCoreApplication::translate(
      "Saving", "Имя файла с двойными кавычками (\") не принимается: введите имя без них");
}

QString AskSavePath(QWidget* parent, const QString& title, const QList<FileKind>& kinds,
                    const QString& proposedPath) {
  SaveDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const FileKind& kind : kinds) filters << kind.filter;
  dialog.setNameFilters(filters);
  // filterSelected comes only when the user picks a filter, so the first kind's suffix is set
  // beforehand.
  if (!kinds.isEmpty()) dialog.setDefaultSuffix(kinds.constFirst().suffix);
  // A name typed without a suffix takes the suffix of the chosen kind of file.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    // Filters are matched by their text, so two kinds with the same filter would end with the
    // later one's suffix.
    for (const FileKind& kind : kinds) {
      if (filter == kind.filter) dialog.setDefaultSuffix(kind.suffix);
    }
  });
  // Folder and name are set apart, so the name stands ready in the box for editing.
  dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
  dialog.selectFile(QFileInfo(proposedPath).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}
