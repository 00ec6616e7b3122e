#pragma once

#include <QList>
#include <QString>

class QWidget;

// One kind of file the save dialog offers: its filter ("Рисунок PNG (*.png)") and the suffix a
// name typed without one takes while the filter is chosen (empty: none).
struct FileKind {
  QString filter;
  QString suffix;
};

// PNG, SVG and PDF, as pictures are saved.
QList<FileKind> PictureFileKinds();

// What the save dialog says to a name typed with a double quote.
QString QuotedNameRefusal();

// Qt's file dialog for saving, starting at proposedPath (folder and name). Qt's own dialog reads a
// typed text with double quotes as a list of names ("a" "b") and would save to one of them, so
// such a name is refused with a message and the dialog stays open for another. Returns the chosen
// path, or an empty text when the user cancels.
QString AskSavePath(QWidget* parent, const QString& title, const QList<FileKind>& kinds,
                    const QString& proposedPath);
