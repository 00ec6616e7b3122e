#pragma once

#include <functional>

#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Paints the pages onto the printer; false when the printer could not be painted on.
using PrintPages = std::function<bool(QPrinter& printer)>;

// Shows what is to be printed and lets the user print it: Qt's print preview, whose print button
// opens Qt's print dialog. A test puts a function of its own in its place.
using AskToPrint = std::function<void(QWidget* parent, QPrinter& printer, const PrintPages& pages)>;
void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintPages& pages);

// Paints the pages onto a paged device: the printer, or the PDF a print into a file makes; false
// when the device could not be painted on.
using PaintPages = std::function<bool(QPagedPaintDevice& device)>;

// Prints through `ask` with a printer set up for a landscape page. A print into a PDF file is
// painted into memory, with the printer's page and resolution, and written through the checked
// writer: the file is whole or the older one stays, and a failure says why, naming `what`
// ("рисунок", "журнал") and the file. A printer that cannot be painted on is told in a message.
void PrintLandscape(QWidget* parent, const AskToPrint& ask, const QString& documentName,
                    const QString& what, const PaintPages& paint);
