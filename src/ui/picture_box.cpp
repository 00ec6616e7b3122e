#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "common/control_table.h"

PictureBox::PictureBox(QWidget* parent, const QRect& geometry) : QWidget(parent) {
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
  canvas_ = std::make_unique<CanvasImage>(InnerRect().size(), devicePixelRatioF(),
                                          palette().color(QPalette::HighlightedText),
                                          palette().color(QPalette::WindowText), font());
}

QRect PictureBox::InnerRect() const {
  return rect().adjusted(kCanvasBorderPixels, kCanvasBorderPixels, -kCanvasBorderPixels,
                         -kCanvasBorderPixels);
}

void PictureBox::Present() {
  const QRect dirty = canvas_->TakeDirty();
  if (!dirty.isEmpty()) update(dirty.translated(InnerRect().topLeft()));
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
