#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "canvas_image.h"
#include "canvas_menu.h"

class QAction;

// The canvas's tooltip.
// Picture2: shows the canvas image inside a sunken border. Drawing goes into the image; the
// widget copies only what changed to the screen, and only when Present is called. Its context
// menu copies the picture (Ctrl+C while the canvas has focus) or saves it (Ctrl+Alt+S in its
// window).
class PictureBox : public QWidget {
 public:
  // geometry in the parent's pixels, border included.
  PictureBox(QWidget* parent, const QRect& geometry);

  CanvasImage& Canvas() { return *canvas_; }
  const CanvasImage& Canvas() const { return *canvas_; }

  // Schedules a repaint of what was drawn since the last call.
  void Present();

  QAction* CopyAction() const { return entries_.copyPicture; }
  QAction* SaveAction() const { return entries_.savePicture; }
  // The journal of runs' entries of the context menu, after the picture's.
  void SetJournalEntries(QAction* openJournal, QAction* saveRunData) {
    entries_.openJournal = openJournal;
    entries_.saveRunData = saveRunData;
  }

  // Puts the image, at the window's pixel ratio, on the clipboard.
  void CopyPicture();
  // Asks for a file and writes the picture into it; a failure is shown in a message.
  void SavePicture();

  // Asks where to save the picture, starting from the proposed path (folder and name without a
  // suffix); returns the chosen path, or an empty text when the user cancels. Qt's file dialog
  // unless a test puts another function here.
  std::function<QString(QWidget* parent, const QString& proposedPath)> choosePicturePath;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QRect InnerRect() const;

  std::unique_ptr<CanvasImage> canvas_;
  CanvasMenuEntries entries_;
};
