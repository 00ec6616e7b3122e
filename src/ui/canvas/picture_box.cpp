/*
 * Shows a canvas image in a sunken border and takes that picture out of the window: to the
 * clipboard, a file, a printer or a large view. Drawing goes into the image held by canvas_, and
 * Present hands the changed part to paintEvent, which copies just that part to the screen. The
 * menu, the shortcuts and the keyboard all end in the same actions built in the constructor. What
 * leaves the window reads the image and a frame taken at that moment, so it shows the state at the
 * time of writing. The large view works from the same canvas and follows the presented signal.
 */
#include "picture_box.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/canvas/canvas_export.h"
#include "ui/canvas/framed_picture.h"
#include "ui/canvas/large_view.h"
#include "ui/dialogs/out_of_memory.h"
#include "ui/shared/accessible_role.h"

namespace {

// Built anew on each call, so the texts come from the translator installed at that moment. The
// default path chooser and Save both use it, which keeps the dialog and the writing agreed on the
// file kinds.
SaveKind PictureKind() {
  return {QCoreApplication::translate("Canvas", "Сохранить рисунок"), PictureFileKinds(),
          QStandardPaths::PicturesLocation, QCoreApplication::translate("Saving", "рисунок")};
}

// The time is written with hyphens, 14:05:09 as 14-05-09, because a colon is not allowed in
// Windows file names. It goes down to the second, so pictures saved one after another get
// different names.
QString ProposedPictureName() {
  return QCoreApplication::translate("Canvas", "рисунок ") +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent),
      choosePicturePath([](QWidget* parent, const QString& proposedPath) {
        const SaveKind kind = PictureKind();
        return AskSavePath(parent, kind.dialogTitle, kind.fileKinds, proposedPath);
      }),
      askToPrint(ShowPrintPreview) {
  setAttribute(Qt::WA_StaticContents);
  // Qt no longer clears the background before a paint, so paintEvent has to cover every pixel it
  // is asked for: the image fills the inside and the style's frame the border.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(geometry);
  SetAccessibleRole(this, QAccessible::Graphic);
  setAccessibleName(QCoreApplication::translate("Canvas", "Рисунок"));
  setAccessibleDescription(QCoreApplication::translate(
      "Canvas",
      "Поле графиков с сеткой: 25 клеток по горизонтали и 10,5 по вертикали, одна клетка — 1 см "
      "шкалы. При развертке по T и во второй части синим отмечается путь S, красным — скорость V, "
      "зеленым — сила F; при развертках по Vgo и Vsr синим — кпд, красным — продолжительность "
      "приращения t, зеленым — сила F; черные точки — сила и скорость в зависимости от пути. Во "
      "второй части точки — аналитическое решение, квадратики — численное, кружки — решение в "
      "приращениях."));
  // A Tab stop, so that its menu and Ctrl+C are there for the keyboard too.
  setFocusPolicy(Qt::StrongFocus);
  // The image takes its size from InnerRect, which is right only after setGeometry above; built
  // earlier, it would get the widget's default size.
  canvas_ = std::make_unique<CanvasImage>(InnerRect().size(), devicePixelRatioF(),
                                          palette().color(QPalette::HighlightedText),
                                          palette().color(QPalette::WindowText), font());

  // Makes one menu entry as a child of this box, so the box owns it and it outlives each menu that
  // shows it. The shortcut's context decides where the keys are heard.
  const auto entry = [this](const QString& text, const QKeySequence& keys,
                            Qt::ShortcutContext context, void (PictureBox::*chosen)()) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(context);
    connect(action, &QAction::triggered, this, [this, chosen] { (this->*chosen)(); });
    return action;
  };
  // WidgetShortcut limits Ctrl+C to the time the canvas has focus, which leaves the same keys to
  // text boxes elsewhere in the window.
  entries_.copyPicture = entry(QCoreApplication::translate("Canvas", "Копировать рисунок"),
                               QKeySequence::Copy, Qt::WidgetShortcut, &PictureBox::CopyPicture);
  entries_.savePicture = entry(QCoreApplication::translate("Canvas", "Сохранить рисунок…"),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), Qt::WindowShortcut,
                               &PictureBox::SavePicture);
  entries_.saveBarePicture =
      entry(QCoreApplication::translate("Canvas", "Сохранить рисунок без шкалы…"), QKeySequence(),
            Qt::WindowShortcut, &PictureBox::SaveBarePicture);
  entries_.printPicture = entry(QCoreApplication::translate("Canvas", "Печать рисунка…"),
                                QKeySequence::Print, Qt::WindowShortcut, &PictureBox::PrintPicture);
  entries_.largeView =
      entry(QCoreApplication::translate("Canvas", "Рисунок крупно"), QKeySequence(Qt::Key_F11),
            Qt::WindowShortcut, &PictureBox::ShowLargeView);
  entries_.saveBarePicture->setToolTip(QCoreApplication::translate(
      "Canvas", "Только поле графика, без чисел шкалы и подписи оси, как на экране"));
  // The window's "Печать…" holds Ctrl+P; this entry, which is in no widget but the menu, shows it.
  addAction(entries_.copyPicture);
  // Qt hears an action's shortcut only through a widget the action was added to. Without these
  // calls Ctrl+Alt+S and F11 would do nothing while the menu is closed.
  addAction(entries_.savePicture);
  addAction(entries_.saveBarePicture);
  addAction(entries_.largeView);
}

// The large view was given the canvas and a callback into this box, so it goes first, while both
// still exist. The QPointer is null if the view is already gone, and deleting null does nothing.
PictureBox::~PictureBox() { delete largeView_; }

QRect PictureBox::InnerRect() const {
  return rect().adjusted(kCanvasBorderPixels, kCanvasBorderPixels, -kCanvasBorderPixels,
                         -kCanvasBorderPixels);
}

// The dirty rectangle counts from the canvas's corner and update() from the widget's, hence the
// shift: with a border of b pixels, a change at (10, 20) is repainted at (10 + b, 20 + b).
// update() only queues the paint, so several calls may end in one paintEvent. With nothing drawn,
// neither the paint nor the signal happens.
void PictureBox::Present() {
  const QRect dirty = canvas_->TakeDirty();
  if (dirty.isEmpty()) return;
  update(dirty.translated(InnerRect().topLeft()));
  emit presented();
}

CanvasFrame PictureBox::Frame() const { return FrameAround(*this, InnerRect()); }

CanvasFrame PictureBox::ExportedFrame() const {
  CanvasFrame frame = Frame();
  // Calling an empty std::function throws, so the legend is asked for only when a function has
  // been set; otherwise the frame keeps the legend Frame gave it.
  if (legendOfRuns) frame.legend = legendOfRuns();
  return frame;
}

void PictureBox::CopyPicture() {
  RunWithMemoryFor(window(), QCoreApplication::translate("Memory", "копирования рисунка"),
                   [this] { CopyPictureNow(); });
}

void PictureBox::CopyPictureNow() {
  const CanvasFrame frame = ExportedFrame();
  auto* data = new QMimeData;
  data->setImageData(FramedImage(frame, *canvas_, kClipboardScale));
  const QByteArray svg = FramedSvg(frame, *canvas_);
  // A format that could not be produced is left off the clipboard, here and for the PNG below, so
  // that no program is offered empty data.
  if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
  QByteArray bare;
  QBuffer buffer(&bare);
  buffer.open(QIODevice::WriteOnly);
  if (canvas_->Image().save(&buffer, "PNG"))
    data->setData(QLatin1String(kBareCanvasMimeType), bare);
  // All formats go in one object because each setMimeData replaces the whole clipboard. The
  // clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void PictureBox::Save(bool framed) {
  SaveChosenFile(window(), PictureKind(), choosePicturePath, ProposedPictureName(),
                 [this, framed](const QString& path) {
                   // The frame is read inside the writer, once a path is known, and not when the
                   // command was chosen.
                   return framed ? FramedPictureFile(ExportedFrame(), *canvas_, path)
                                 : PictureFile(*canvas_, path);
                 });
}

void PictureBox::SavePicture() { Save(true); }

void PictureBox::SaveBarePicture() { Save(false); }

void PictureBox::PrintPicture() {
  RunWithMemoryFor(window(), QCoreApplication::translate("Memory", "печати рисунка"), [this] {
    PrintLandscape(window(), askToPrint, QCoreApplication::translate("Canvas", "Velmor1 — рисунок"),
                   QCoreApplication::translate("Saving", "рисунок"),
                   [this](QPagedPaintDevice& page) {
                     return PrintFramedPicture(page, ExportedFrame(), *canvas_);
                   });
  });
}

// Painter coordinates on the page are its device pixels, so the page's width and height give the
// whole area to fit the picture into.
bool PrintFramedPicture(QPagedPaintDevice& page, const CanvasFrame& frame,
                        const CanvasImage& canvas) {
  QPainter painter;
  if (!painter.begin(&page)) return false;
  SmoothPainting(painter);
  PaintFramedPictureFitted(painter, QRectF(0, 0, page.width(), page.height()), frame, canvas);
  // end() is called here and not left to the destructor, because its result tells whether the page
  // could be finished.
  return painter.end();
}

void PictureBox::ShowLargeView() {
  if (largeView_) {
    largeView_->ToggleFullScreen();
    return;
  }
  // A callback instead of a copy lets the view read the scale as it is later on. It uses Frame, so
  // the legend of exported pictures is not added.
  const auto frameNow = [this] { return Frame(); };
  largeView_ = new LargeView(*canvas_, frameNow, accessibleDescription(), window());
  connect(this, &PictureBox::presented, largeView_, &LargeView::Follow);
  // Closing the view deletes it, which sets the QPointer to null; the next call then builds a new
  // view instead of toggling a dead one.
  largeView_->setAttribute(Qt::WA_DeleteOnClose);
  largeView_->show();
  largeView_->raise();
  largeView_->activateWindow();
}

LargeView* PictureBox::LargeViewWindow() const { return largeView_; }

void PictureBox::CloseLargeView() {
  if (largeView_) largeView_->close();
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard the menu opens on the canvas, not wherever the pointer happens to be.
  ShowMenu(event->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPlace()
                                                          : event->globalPos());
}

QPoint PictureBox::KeyboardMenuPlace() const {
  return mapToGlobal(InnerRect().topLeft() + QPoint(kKeyboardMenuInset, kKeyboardMenuInset));
}

void PictureBox::ShowMenu(const QPoint& at) {
  // The menu lives only while exec() runs, which returns when it closes.
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("CanvasMenu"));
  FillCanvasMenu(menu, entries_);
  menu.exec(at);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  // Shift+F10 and the menu key, where the window system does not make a menu event of it.
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (menuKey || shiftF10) {
    event->accept();
    ShowMenu(KeyboardMenuPlace());
    return;
  }
  // QWidget ignores the key, so it passes on to the parent.
  QWidget::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inner = InnerRect();
  const QRect area = event->rect().intersected(inner);
  if (!area.isEmpty()) {
    const qreal ratio = canvas_->Image().devicePixelRatio();
    // The source is in the image's device pixels, the target in logical ones. At a ratio of 1.5,
    // an area of 30 × 40 that starts (10, 20) inside the canvas is read from (15, 30) with a size
    // of 45 × 60.
    const QRect source(QPointF((area.topLeft() - inner.topLeft()) * ratio).toPoint(),
                       QSizeF(area.size() * ratio).toSize());
    painter.drawImage(area, canvas_->Image(), source);
  }
  // The border is drawn only when the exposed part reaches beyond the canvas, so an ordinary
  // Present skips it.
  if (!inner.contains(event->rect())) {
    QStyleOptionFrame frame;
    // initFrom fills in the rectangle and state from the widget, so the frame's own values have to
    // come after it.
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = kCanvasBorderPixels;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
  }
}
