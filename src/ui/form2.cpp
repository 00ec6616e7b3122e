#include "form2.h"

#include <QPushButton>

#include "common/control_table.h"

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("About Velmor"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(6345 / kTwipsPerPixel, 4095 / kTwipsPerPixel);

  auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(5040 / kTwipsPerPixel, 3720 / kTwipsPerPixel, 1215 / kTwipsPerPixel,
                     300 / kTwipsPerPixel);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}
