#include "form2.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "common/control_hints.h"
#include "common/control_table.h"
#include "help_text.h"
#include "hint.h"

namespace {

// Nine blanks, the sentence on distribution, seven blanks: the sentence is worded so that the
// whole line, blanks included, fits its label at the program's font.
const QString kDistributionLine = QStringLiteral(
    "         Это программа для всех: дайте ее другу, но не берите за это денег.       ");
// The program line holds two lines: what the program is, and under it its licence, each short
// enough to stand whole on its line.
const QString kProgramLine =
    QStringLiteral("Velmor1 — учебное пособие. Вся справка — в этом окне.");
const QString kLicenceLine =
    QStringLiteral("Лицензия: GNU GPL версии 3 или новее (GPL-3.0-or-later).");

QLabel* MakeLabel(const QString& name, const QString& caption, const QRect& place,
                  QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  return label;
}

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("About Velmor"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(6345 / kTwipsPerPixel, 4095 / kTwipsPerPixel);

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(TwipsToPixels({0, 0, 6315, 3375}));
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text1_->setTabChangesFocus(true);
  text1_->setAccessibleName(QStringLiteral("Справка"));

  MakeLabel(QStringLiteral("Label2"), kDistributionLine, TwipsToPixels({0, 3390, 6255, 255}), this);
  QLabel* program = MakeLabel(QStringLiteral("Label1"), kProgramLine + '\n' + kLicenceLine,
                              TwipsToPixels({120, 3640, 4815, 415}), this);
  program->setWordWrap(true);
  program->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(TwipsToPixels({5040, 3720, 1215, 300}));
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  for (const ControlHint& hint : Form2Hints()) {
    if (auto* control = findChild<QWidget*>(QString::fromUtf8(hint.name))) {
      SetHint(control, QString::fromUtf8(hint.text));
    }
  }

  // The designed place on the screen, where the whole window fits there.
  const QRect designed(QPoint(315 / kTwipsPerPixel, 5040 / kTwipsPerPixel), size());
  if (const QScreen* screen = QGuiApplication::primaryScreen();
      screen && screen->availableGeometry().contains(designed)) {
    move(designed.topLeft());
  }

  Load();
}

void Form2::Load() {
  helpText_ = BuildHelpText();
  text1_->setPlainText(helpText_);
}
