#include "print_preview.h"

#include <cerrno>
#include <new>
#include <optional>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/dialogs/file_saver.h"
#include "ui/dialogs/message_box.h"

namespace {

// The printer prints into a PDF file (Qt's "Печать в файл", or a printer set up so by a test).
bool PrintsIntoFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The pages as the printer would write them into its file, made in memory: the same version,
// resolution, page, page ranges, title and creator. Null when they could not be painted.
std::optional<QByteArray> PdfInMemory(const QPrinter& printer, const PaintPages& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPdfVersion(printer.pdfVersion());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setPageRanges(printer.pageRanges());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    if (!paint(pdf)) return std::nullopt;
  }
  return bytes;
}

// Prints into the printer's file through the checked writer; the message of a failure, or an
// empty text.
QString PrintIntoFile(const QPrinter& printer, const QString& what, const PaintPages& paint) {
  const QString path = printer.outputFileName();
  try {
    const std::optional<QByteArray> pdf = PdfInMemory(printer, paint);
    if (!pdf) {
      return SaveFailedMessage(
          what, path, QCoreApplication::translate("Saving", "страницы не удалось нарисовать"));
    }
    if (const std::optional<QString> reason = WriteWholeFile(path, *pdf)) {
      return SaveFailedMessage(what, path, *reason);
    }
  } catch (const std::bad_alloc&) {
    return SaveFailedMessage(what, path, qt_error_string(ENOMEM));
  }
  return QString();
}

}  // namespace

void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintPages& pages) {
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QCoreApplication::translate("Saving", "Предварительный просмотр — %1")
                             .arg(printer.docName()));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* chosen) { pages(*chosen); });
  preview.exec();
}

void PrintLandscape(QWidget* parent, const AskToPrint& ask, const QString& documentName,
                    const QString& what, const PaintPages& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  printer.setPageOrientation(QPageLayout::Landscape);
  bool refused = false;
  QString fileFailure;
  ask(parent, printer, [&](QPrinter& chosen) {
    if (PrintsIntoFile(chosen)) {
      fileFailure = PrintIntoFile(chosen, what, paint);
      return fileFailure.isEmpty();
    }
    const bool printed = paint(chosen);
    refused = refused || !printed;
    return printed;
  });
  if (!fileFailure.isEmpty()) {
    ShowMessageBox(parent, fileFailure, MessageKind::Error);
  } else if (refused) {
    ShowMessageBox(parent,
                   QCoreApplication::translate(
                       "Saving", "Не удалось напечатать %1: принтер не принимает страницы")
                       .arg(what),
                   MessageKind::Error);
  }
}
