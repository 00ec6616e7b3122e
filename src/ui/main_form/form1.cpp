#include "form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

#include "common/control_table.h"
#include "ui/canvas/picture_box.h"
#include "ui/main_form/control_hints.h"
#include "ui/main_form/control_layout.h"
#include "ui/main_form/fitting_line_edit.h"
#include "ui/main_form/hint.h"
#include "ui/main_form/tab_order.h"
#include "ui/main_form/twips.h"
#include "ui/main_form/wrapping_radio_button.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/screen_fit.h"

namespace {

QWidget* MakeWidget(const ControlDefinition& row, const ControlPlace& layout, QWidget* parent,
                    const QRect& geometry) {
  QWidget* widget = nullptr;
  switch (row.kind) {
    case ControlKind::TextBox: {
      // Made empty and then given its text, which QLineEdit lays out once rather than at each
      // step of its construction.
      auto* box = new FittingLineEdit(parent);
      box->setText(row.text);
      box->setCursorPosition(0);
      widget = box;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(row.text, parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(layout.alignment);
      label->setWordWrap(layout.wordWrap);
      widget = label;
      break;
    }
    case ControlKind::OptionButton: {
      QRadioButton* option = layout.wordWrap ? new WrappingRadioButton(row.text, parent)
                                             : new QRadioButton(row.text, parent);
      option->setChecked(row.selected);
      widget = option;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(row.text, parent);
      check->setChecked(row.selected);
      widget = check;
      break;
    }
    case ControlKind::CommandButton:
      widget = new QPushButton(row.text, parent);
      break;
    case ControlKind::Frame:
      widget = new QGroupBox(row.text, parent);
      break;
    case ControlKind::PictureBox:
      return new PictureBox(parent, geometry);
  }
  widget->setGeometry(geometry);
  return widget;
}

// The first local file a drag carries, or an empty text.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  SetAccessibleRole(this, QAccessible::Window);
  setWindowTitle(QStringLiteral("Velmor1"));
  // The controls stand on a page of the window's designed size, in a scroll area without a frame:
  // where the screen holds the window the page fills it exactly, and where it does not, the
  // scroll bars reach every control.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("Form1Scroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // Tab goes from control to control, and the area scrolls to the one that takes the focus.
  scroll_->setFocusPolicy(Qt::NoFocus);
  page_ = new QWidget;
  page_->setObjectName(QStringLiteral("Form1Page"));
  page_->setFixedSize(kForm1WidthTwips / kTwipsPerPixel, kForm1HeightTwips / kTwipsPerPixel);

  const std::vector<ControlDefinition> rows = Form1Controls();
  for (const ControlDefinition& row : rows) {
    const ControlPlace& layout = Form1PlaceOf(row.name);
    QWidget* parentWidget = page_;
    QRect place = layout.place;
    if (row.frame) {
      parentWidget = widgets_[Index(*row.frame)];
      place.translate(-Widget(*row.frame)->x() * kTwipsPerPixel,
                      -Widget(*row.frame)->y() * kTwipsPerPixel);
    }
    QWidget* widget = MakeWidget(row, layout, parentWidget, TwipsToPixels(place));
    widget->setObjectName(row.name);
    SetHint(widget, HintFor(Form1Hints(), row.name));
    if (row.id) widgets_[Index(*row.id)] = widget;
  }
  scroll_->setWidget(page_);
  SetUpKeyboardAndScreenReaders(rows);
  setAcceptDrops(true);
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
  FitToScreen();
}

void Form1::SetMenuBar(QMenuBar* bar) {
  bar->setParent(this);
  bar->setObjectName(QStringLiteral("MenuBar"));
  barHeight_ = bar->isNativeMenuBar() ? 0 : bar->sizeHint().height();
  menuBar_ = bar;
  FitToScreen();
  bar->show();
}

QSize Form1::WholeSize() const { return page_->size() + QSize(0, barHeight_); }

void Form1::FitToScreen() {
  const QSize whole = WholeSize();
  if (ScreenHolds(*this, whole)) {
    setFixedSize(whole);
  } else {
    // As much of the page as the screen holds, with the scroll bars that then show; the window
    // may be made larger up to the whole page, or smaller.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = whole;
    const QSize room = SizeInsideScreen(*this, whole);
    if (room.height() < whole.height()) wanted.rwidth() += bar;
    if (room.width() < whole.width()) wanted.rheight() += bar;
    setMinimumSize(QSize(bar * 8, barHeight_ + bar * 8));
    setMaximumSize(wanted);
    resize(SizeInsideScreen(*this, wanted));
  }
  LayOut();
}

void Form1::LayOut() {
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), barHeight_);
  scroll_->setGeometry(0, barHeight_, width(), height() - barHeight_);
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void Form1::SetUpKeyboardAndScreenReaders(const std::vector<ControlDefinition>& rows) {
  for (const ControlDefinition& row : rows) {
    if (row.kind == ControlKind::Frame) KeepTabStopAtSelection(Widget(*row.id));
    if (row.kind != ControlKind::TextBox) continue;
    QLineEdit* box = TextBox(*row.id);
    // A result box is read, selected and copied with the mouse; Tab passes it by.
    if (row.output) box->setFocusPolicy(Qt::ClickFocus);
    // The label beside a box names it, and a formula label goes on naming it as its caption
    // follows the options. The captions hold no '&', so the buddy adds no mnemonic.
    if (!row.label.isEmpty()) findChild<QLabel*>(row.label)->setBuddy(box);
    if (!row.accessibleName.isEmpty()) box->setAccessibleName(row.accessibleName);
  }
  const std::span<const Control> order = Form1ReadingOrder();
  for (std::size_t n = 1; n < order.size(); ++n) {
    setTabOrder(Widget(order[n - 1]), Widget(order[n]));
  }
}

QLineEdit* Form1::TextBox(Control box) const { return static_cast<QLineEdit*>(Widget(box)); }
QLabel* Form1::Label(Control label) const { return static_cast<QLabel*>(Widget(label)); }
QRadioButton* Form1::Option(Control option) const {
  return static_cast<QRadioButton*>(Widget(option));
}
QCheckBox* Form1::Check(Control check) const { return static_cast<QCheckBox*>(Widget(check)); }
QPushButton* Form1::Button(Control button) const {
  return static_cast<QPushButton*>(Widget(button));
}
PictureBox* Form1::Picture2() const { return static_cast<PictureBox*>(Widget(Control::Picture2)); }

void Form1::closeEvent(QCloseEvent* event) {
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  emit FileDropped(path);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
      if (DraggedFile(static_cast<QDragEnterEvent*>(event)->mimeData()).isEmpty()) break;
      dragEnterEvent(static_cast<QDragEnterEvent*>(event));
      return true;
    case QEvent::DragMove:
      if (DraggedFile(static_cast<QDragMoveEvent*>(event)->mimeData()).isEmpty()) break;
      dragMoveEvent(static_cast<QDragMoveEvent*>(event));
      return true;
    case QEvent::Drop:
      if (DraggedFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) break;
      dropEvent(static_cast<QDropEvent*>(event));
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}
