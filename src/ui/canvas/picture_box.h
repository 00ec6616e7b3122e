#pragma once

#include <functional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/canvas/canvas_border.h"
#include "ui/canvas/canvas_frame.h"
#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_menu.h"
#include "ui/dialogs/print_preview.h"

class LargeView;
class QAction;
class QMenu;

// How much finer than the window the picture on the clipboard is.
inline constexpr int kClipboardScale = 2;
// The MIME type under which the clipboard holds the bare canvas as PNG, beside the framed picture.
inline constexpr char kBareCanvasMimeType[] = "image/x-velmor1-bare-canvas";

// Picture2: shows the canvas image inside a sunken border. Drawing goes into the image; the
// widget copies only what changed to the screen, and only when Present is called. Its context
// menu copies the picture (Ctrl+C while the canvas has focus), saves it with its scale
// (Ctrl+Alt+S in its window) or without, prints it, and shows it large (F11). The canvas is a Tab
// stop; Shift+F10 and the menu key open the menu at its top left corner.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  // geometry in the parent's pixels, border included.
  PictureBox(QWidget* parent, const QRect& geometry);
  ~PictureBox() override;

  CanvasImage& Canvas() { return *canvas_; }
  const CanvasImage& Canvas() const { return *canvas_; }

  // Schedules a repaint of what was drawn since the last call, here and (through presented) in
  // the large view.
  void Present();

  QAction* CopyAction() const { return entries_.copyPicture; }
  QAction* SaveAction() const { return entries_.savePicture; }
  QAction* SaveBareAction() const { return entries_.saveBarePicture; }
  QAction* LargeViewAction() const { return entries_.largeView; }
  // The journal of runs' entries of the context menu, after the picture's.
  void SetJournalEntries(QAction* openJournal, QAction* saveRunData) {
    entries_.openJournal = openJournal;
    entries_.saveRunData = saveRunData;
  }
  // "Темп показа", the last entry of the context menu.
  void SetPaceMenu(QMenu* pace) { entries_.pace = pace; }

  // The axis numbers and caption the window shows around the canvas, as they are now.
  CanvasFrame Frame() const;
  // The same with the legend of the runs drawn beneath: the picture copied, saved or printed.
  CanvasFrame ExportedFrame() const;
  // What the runs on the canvas drew, for the legend of a picture that leaves the window; none
  // unless the program puts a function here.
  std::function<PictureLegend()> legendOfRuns;

  // Puts the picture with its scale and legend on the clipboard at twice the window's size, as an
  // image and as SVG, and the bare canvas at the window's pixel ratio as PNG under
  // kBareCanvasMimeType.
  void CopyPicture();
  // Ask for a file and write the picture into it, with its scale and legend or bare; a failure is
  // shown in a message.
  void SavePicture();
  void SaveBarePicture();
  // The picture with its scale and legend, fitted to a landscape page.
  void PrintPicture();
  // "Рисунок крупно": opens the large view, or switches an open one between a window and the
  // full screen.
  void ShowLargeView();
  // The large view, or null while none is open.
  LargeView* LargeViewWindow() const;
  void CloseLargeView();

  // Asks where to save the picture, starting from the proposed path (folder and name without a
  // suffix); returns the chosen path, or an empty text when the user cancels. Qt's file dialog
  // unless a test puts another function here.
  std::function<QString(QWidget* parent, const QString& proposedPath)> choosePicturePath;
  // Qt's print preview unless a test puts another function here.
  AskToPrint askToPrint;

 signals:
  // Something was drawn since the last Present and is now on its way to the screen.
  void presented();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // How far inside the drawing area the menu opens from the keyboard, in pixels.
  static constexpr int kKeyboardMenuInset = 8;

  QRect InnerRect() const;
  QPoint KeyboardMenuPlace() const;
  void ShowMenu(const QPoint& at);
  void Save(bool framed);
  void CopyPictureNow();

  std::unique_ptr<CanvasImage> canvas_;
  CanvasMenuEntries entries_;
  QPointer<LargeView> largeView_;
};

// Paints the picture with its scale as large as fits on the page; false when the printer (or the
// PDF) cannot be painted on.
bool PrintFramedPicture(QPagedPaintDevice& page, const CanvasFrame& frame,
                        const CanvasImage& canvas);
