/*
 * Draws the same picture at three sizes, in a design space of 64 by 64 units, and collects them in
 * one icon.
 */
#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 16 pixels the scale is 0.25, so the grid step of 8 units becomes 2 pixels.
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (int i = 8; i < 64; i += 8) {
      painter.drawLine(i, 0, i, 64);
      painter.drawLine(0, i, 64, i);
    }
    painter.translate(32, 32);
    // With y pointing down this turns clockwise: the nose at (0, -26) ends up at the upper right.
    painter.rotate(45);
    QPainterPath body;
    body.moveTo(0, -26);
    body.cubicTo(9, -16, 9, 4, 7, 14);
    body.lineTo(-7, 14);
    body.cubicTo(-9, 4, -9, -16, 0, -26);
    QPainterPath flame;
    flame.moveTo(-5, 14);
    flame.lineTo(0, 28);
    flame.lineTo(5, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 140, 0));
    painter.drawPath(flame);
    painter.setBrush(QColor(0, 0, 250));
    painter.drawPath(body);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QPointF(0, -8), 3.5, 3.5);
    icon.addPixmap(pixmap);
  }
  return icon;
}
