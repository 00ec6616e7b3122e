/*
 * Shows an off-screen canvas image inside a sunken frame and offers it for copying and saving.
 * Drawing changes only the image; Present turns the changed part into an update request, and
 * paintEvent later copies that part to the screen. The shortcuts and the context menu share the
 * same actions, so both ways lead to CopyPicture or SavePicture.
 */
#include "picture_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>

#include "canvas_export.h"
#include "common/control_table.h"

namespace {

SaveKind PictureKind() {
  return {QStringLiteral("Сохранить рисунок"), PictureFileKinds(), QStandardPaths::PicturesLocation,
          QStringLiteral("рисунок")};
}

QString ProposedPictureName() {
  // The time is written with hyphens because Windows allows no colon in a file name: 14:05:09
  // becomes 14-05-09.
  return QStringLiteral("рисунок ") +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent), choosePicturePath([](QWidget* parent, const QString& proposedPath) {
        const SaveKind kind = PictureKind();
        return AskSavePath(parent, kind.dialogTitle, kind.fileKinds, proposedPath);
      }) {
  // On a resize Qt then repaints only the newly exposed parts, as the picture stays anchored at
  // the top left.
  setAttribute(Qt::WA_StaticContents);
  // Qt no longer clears the background before a paint, so paintEvent has to cover the exposed area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(geometry);
  setAccessibleName(QStringLiteral("Рисунок"));
  setAccessibleDescription(QStringLiteral(
      "Поле графиков с сеткой: 25 клеток по горизонтали и 10,5 по вертикали, одна клетка — 1 см "
      "шкалы. При развертке по T и во второй части синим отмечается путь S, красным — скорость V, "
      "зеленым — сила F; при развертках по Vgo и Vsr синим — кпд, красным — продолжительность "
      "приращения t, зеленым — сила F; черные точки — сила и скорость в зависимости от пути. Во "
      "второй части точки — аналитическое решение, квадратики — численное, кружки — решение в "
      "приращениях."));
  setFocusPolicy(Qt::ClickFocus);
  // The image takes its size from InnerRect, so the geometry must be set before this. The pixel
  // ratio, colours and font are those of this moment.
  canvas_ = std::make_unique<CanvasImage>(InnerRect().size(), devicePixelRatioF(),
                                          palette().color(QPalette::HighlightedText),
                                          palette().color(QPalette::WindowText), font());

  entries_.copyPicture = new QAction(QStringLiteral("Копировать рисунок"), this);
  entries_.copyPicture->setShortcut(QKeySequence::Copy);
  // Ctrl+C acts only while this widget has the focus, which leaves the key to the text boxes when
  // they have it.
  entries_.copyPicture->setShortcutContext(Qt::WidgetShortcut);
  connect(entries_.copyPicture, &QAction::triggered, this, [this] { CopyPicture(); });
  entries_.savePicture = new QAction(QStringLiteral("Сохранить рисунок…"), this);
  entries_.savePicture->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  entries_.savePicture->setShortcutContext(Qt::WindowShortcut);
  connect(entries_.savePicture, &QAction::triggered, this, [this] { SavePicture(); });
  // A shortcut works only once its action is added to a widget; being the action's parent is not
  // enough.
  addAction(entries_.copyPicture);
  addAction(entries_.savePicture);
}

QRect PictureBox::InnerRect() const {
  return rect().adjusted(kCanvasBorderPixels, kCanvasBorderPixels, -kCanvasBorderPixels,
                         -kCanvasBorderPixels);
}

void PictureBox::Present() {
  const QRect dirty = canvas_->TakeDirty();
  // The changed area is in image coordinates; the shift by the border turns it into widget
  // coordinates.
  if (!dirty.isEmpty()) update(dirty.translated(InnerRect().topLeft()));
}

void PictureBox::CopyPicture() { QGuiApplication::clipboard()->setImage(canvas_->Image()); }

void PictureBox::SavePicture() {
  SaveChosenFile(window(), PictureKind(), choosePicturePath, ProposedPictureName(),
                 [this](const QString& path) { return PictureFile(*canvas_, path); });
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // The menu lasts only for this call, while the copy and save actions belong to the widget and
  // outlive it.
  FillCanvasMenu(menu, entries_);
  menu.exec(event->globalPos());
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inner = InnerRect();
  const QRect area = event->rect().intersected(inner);
  if (!area.isEmpty()) {
    const qreal ratio = canvas_->Image().devicePixelRatio();
    // The source is counted in the image's device pixels, the target in logical ones. With a
    // border of 2 and a ratio of 2, an area at (12, 7) of 30 by 10 reads from (20, 10) a piece of
    // 60 by 20.
    const QRect source(QPointF((area.topLeft() - inner.topLeft()) * ratio).toPoint(),
                       QSizeF(area.size() * ratio).toSize());
    painter.drawImage(area, canvas_->Image(), source);
  }
  // A repaint that lies wholly inside the border leaves the frame untouched, so it is not drawn
  // again.
  if (!inner.contains(event->rect())) {
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = kCanvasBorderPixels;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
  }
}
