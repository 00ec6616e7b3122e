/*
 * Runs a page-painting callback through a print dialog and reports a failure afterwards.
 * PrintLandscape wraps the callback to note its result, since the preview itself ignores it.
 */
#include "print_preview.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "message_box.h"

void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintPages& pages) {
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QCoreApplication::translate("Saving", "Предварительный просмотр — %1")
                             .arg(printer.docName()));
  // The preview may ask for the pages several times. Capturing by reference holds because exec()
  // returns before the arguments go away.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* chosen) { pages(*chosen); });
  preview.exec();
}

void PrintLandscape(QWidget* parent, const AskToPrint& ask, const QString& documentName,
                    const QString& what, const PrintPages& pages) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  printer.setPageOrientation(QPageLayout::Landscape);
  bool failed = false;
  ask(parent, printer, [&](QPrinter& chosen) {
    const bool printed = pages(chosen);
    // One failed pass is enough: a later success does not clear it, and the user gets a single
    // message at the end.
    failed = failed || !printed;
    return printed;
  });
  if (failed) {
    ShowMessageBox(parent,
                   QCoreApplication::translate(
                       "Saving", "Не удалось напечатать %1: принтер не принимает страницы")
                       .arg(what),
                   MessageKind::Error);
  }
}
