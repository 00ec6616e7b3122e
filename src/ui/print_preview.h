#pragma once

#include <functional>

#include <QString>

class QPrinter;
class QWidget;

// Paints the pages onto the printer; false when the printer could not be painted on.
using PrintPages = std::function<bool(QPrinter& printer)>;

// Shows what is to be printed and lets the user print it: Qt's print preview, whose print button
// opens Qt's print dialog. A test puts a function of its own in its place.
using AskToPrint = std::function<void(QWidget* parent, QPrinter& printer, const PrintPages& pages)>;
void ShowPrintPreview(QWidget* parent, QPrinter& printer, const PrintPages& pages);

// Prints through `ask` with a printer set up for a landscape page; a printer that cannot be
// painted on is told in a message naming `what` ("рисунок", "журнал").
void PrintLandscape(QWidget* parent, const AskToPrint& ask, const QString& documentName,
                    const QString& what, const PrintPages& pages);
