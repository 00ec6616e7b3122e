#include "form2.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/main_form/control_hints.h"
#include "ui/main_form/help_text.h"
#include "ui/main_form/hint.h"
#include "ui/main_form/twips.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/window_keys.h"

namespace {

// Nine blanks, the sentence on distribution, seven blanks: the sentence is worded so that the
// whole line, blanks included, fits its label at the program's font.
QString DistributionLine() {
  return QCoreApplication::translate(
      "Form2",
      "         Это программа для всех: дайте ее другу, но не берите за это денег.       ");
}
// The program line holds two lines: what the program is, and under it its licence, each short
// enough to stand whole on its line.
QString ProgramLine() {
  return QCoreApplication::translate("Form2",
                                     "Velmor1 — учебное пособие. См. «Справка → Руководство».");
}
QString LicenceLine() {
  return QCoreApplication::translate("Form2",
                                     "Лицензия: GNU GPL версии 3 или новее (GPL-3.0-or-later).");
}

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
  SetAccessibleRole(this, QAccessible::Dialog);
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
  text1_->setAccessibleName(QCoreApplication::translate("Form2", "Справка"));

  MakeLabel(QStringLiteral("Label2"), DistributionLine(), TwipsToPixels({0, 3390, 6255, 255}),
            this);
  QLabel* program = MakeLabel(QStringLiteral("Label1"), ProgramLine() + '\n' + LicenceLine(),
                              TwipsToPixels({120, 3640, 4815, 415}), this);
  program->setWordWrap(true);
  program->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* close = new QPushButton(QCoreApplication::translate("Form2", "Закрыть"), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(TwipsToPixels({5040, 3720, 1215, 300}));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  CloseByKeyboard(this);
  text1_->setFocus();

  for (const ControlHint& hint : Form2Hints()) {
    if (auto* control = findChild<QWidget*>(QString::fromUtf8(hint.name))) {
      SetHint(control, HintFor(Form2Hints(), QString::fromUtf8(hint.name)));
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
