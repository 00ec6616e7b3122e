#include "picture_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>

#include "canvas_export.h"
#include "common/control_table.h"
#include "message_box.h"

namespace {

// The folder the next save starts in: the user's pictures, then the last one saved into while
// the program runs (nothing is kept between runs of the program).
QString& PictureFolder() {
  static QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return folder;
}

QString ProposedPicturePath() {
  const QString name = QStringLiteral("рисунок ") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  return QDir(PictureFolder()).filePath(name);
}

QString AskPicturePath(QWidget* parent, const QString& proposedPath) {
  struct Filter {
    const char* text;
    const char* suffix;
  };
  const Filter filters[] = {{"Рисунок PNG (*.png)", "png"},
                            {"Рисунок SVG (*.svg)", "svg"},
                            {"Документ PDF (*.pdf)", "pdf"}};
  QFileDialog dialog(parent, QStringLiteral("Сохранить рисунок"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList texts;
  for (const Filter& filter : filters) texts << QString::fromUtf8(filter.text);
  dialog.setNameFilters(texts);
  dialog.setDefaultSuffix(QString::fromUtf8(filters[0].suffix));
  // A name typed without a suffix takes the suffix of the chosen kind of file.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& text) {
    for (const Filter& filter : filters) {
      if (text == QString::fromUtf8(filter.text)) {
        dialog.setDefaultSuffix(QString::fromUtf8(filter.suffix));
      }
    }
  });
  dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
  dialog.selectFile(QFileInfo(proposedPath).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent), choosePicturePath(AskPicturePath) {
  setAttribute(Qt::WA_StaticContents);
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
  canvas_ = std::make_unique<CanvasImage>(InnerRect().size(), devicePixelRatioF(),
                                          palette().color(QPalette::HighlightedText),
                                          palette().color(QPalette::WindowText), font());

  entries_.copyPicture = new QAction(QStringLiteral("Копировать рисунок"), this);
  entries_.copyPicture->setShortcut(QKeySequence::Copy);
  entries_.copyPicture->setShortcutContext(Qt::WidgetShortcut);
  connect(entries_.copyPicture, &QAction::triggered, this, [this] { CopyPicture(); });
  entries_.savePicture = new QAction(QStringLiteral("Сохранить рисунок…"), this);
  entries_.savePicture->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  entries_.savePicture->setShortcutContext(Qt::WindowShortcut);
  connect(entries_.savePicture, &QAction::triggered, this, [this] { SavePicture(); });
  addAction(entries_.copyPicture);
  addAction(entries_.savePicture);
}

QRect PictureBox::InnerRect() const {
  return rect().adjusted(kCanvasBorderPixels, kCanvasBorderPixels, -kCanvasBorderPixels,
                         -kCanvasBorderPixels);
}

void PictureBox::Present() {
  const QRect dirty = canvas_->TakeDirty();
  if (!dirty.isEmpty()) update(dirty.translated(InnerRect().topLeft()));
}

void PictureBox::CopyPicture() { QGuiApplication::clipboard()->setImage(canvas_->Image()); }

void PictureBox::SavePicture() {
  const QString path = choosePicturePath(window(), ProposedPicturePath());
  if (path.isEmpty()) return;
  const QString failure = WritePicture(*canvas_, path);
  if (!failure.isEmpty()) {
    ShowMessageBox(window(), failure);
    return;
  }
  PictureFolder() = QFileInfo(path).absolutePath();
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  FillCanvasMenu(menu, entries_);
  menu.exec(event->globalPos());
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inner = InnerRect();
  const QRect area = event->rect().intersected(inner);
  if (!area.isEmpty()) {
    const qreal ratio = canvas_->Image().devicePixelRatio();
    const QRect source(QPointF((area.topLeft() - inner.topLeft()) * ratio).toPoint(),
                       QSizeF(area.size() * ratio).toSize());
    painter.drawImage(area, canvas_->Image(), source);
  }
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
