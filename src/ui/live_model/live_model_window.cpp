/*
 * Joins the controls, the moving scene, the chart, the table and the clock in one window. A change
 * in the controls leaves as RunRequested with the full state, and its result comes back through
 * ShowPicture, which hands the same picture to the three views and its end time to the clock. Time
 * follows one path: the clock's TimeChanged runs ShowTime, which moves all three views, and a drag
 * on the chart goes to the clock rather than to them. The calculation and the transfer to the main
 * window are only asked for, by signals.
 */
#include "live_model_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "common/number_forms.h"
#include "cursor_table.h"
#include "live_chart.h"
#include "live_controls.h"
#include "live_scene.h"
#include "model_clock.h"
#include "scene_export.h"
#include "slider_box.h"
#include "ui/comparison/chart_export.h"
#include "ui/comparison/series_style.h"
#include "ui/dialogs/file_saver.h"
#include "ui/dialogs/save_dialog.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/named_button.h"
#include "ui/shared/screen_fit.h"
#include "ui/shared/status_line.h"
#include "ui/shared/window_keys.h"

namespace {

// The busy mark shows only for runs longer than this: the quick ones would make it flicker.
constexpr int kBusyDelayMilliseconds = 150;

SaveKind PictureKind() {
  return {QCoreApplication::translate("LiveModel", "Сохранить рисунок"), PictureFileKinds(),
          QStandardPaths::PicturesLocation, QCoreApplication::translate("Saving", "рисунок")};
}

QString AskPicturePath(QWidget* parent, const QString& proposedPath) {
  const SaveKind kind = PictureKind();
  return AskSavePath(parent, kind.dialogTitle, kind.fileKinds, proposedPath);
}

QString SpeedText(double speed) {
  return QStringLiteral("×") + ShownNumberLocale().toString(speed);
}

// A function pointer under a shorter name; default arguments do not work through it, so each call
// passes the text, the object name and the parent.
constexpr auto Button = NamedButton;

}  // namespace

LiveModelWindow::LiveModelWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      choosePicturePath(AskPicturePath),
      controls_(new LiveControls),
      scene_(new LiveScene),
      chart_(new LiveChartView),
      table_(new CursorTable),
      clock_(new ModelClock(this)) {
  setObjectName(QStringLiteral("LiveModelWindow"));
  SetAccessibleRole(this, QAccessible::Window);
  setWindowTitle(QCoreApplication::translate("LiveModel", "Живая модель"));
  ResizeInsideScreen(*this, QSize(1180, 860));

  auto* controlsArea = new QScrollArea;
  controlsArea->setWidget(controls_);
  controlsArea->setWidgetResizable(true);
  controlsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  controlsArea->setFrameShape(QFrame::NoFrame);
  // With the horizontal bar off there is no scrolling sideways, so the area is kept at least 24
  // pixels wider than the controls ask for.
  controlsArea->setMinimumWidth(controls_->sizeHint().width() + 24);
  controlsArea->setFocusPolicy(Qt::NoFocus);

  quantity_ = new QComboBox;
  quantity_->setObjectName(QStringLiteral("LiveQuantity"));
  quantity_->setAccessibleName(QCoreApplication::translate("LiveModel", "Величина на графике"));
  auto* quantityLabel = new QLabel(QCoreApplication::translate("LiveModel", "На &графике:"));
  quantityLabel->setBuddy(quantity_);
  // activated is raised by the user's choice and not by setCurrentIndex, so FillQuantities has to
  // tell the chart itself.
  connect(quantity_, &QComboBox::activated, this, [this] {
    chart_->SetQuantity(static_cast<LiveQuantity>(quantity_->currentData().toInt()));
  });
  auto* chartBar = new QHBoxLayout;
  chartBar->addWidget(quantityLabel);
  chartBar->addWidget(quantity_);
  chartBar->addStretch();

  auto* right = new QSplitter(Qt::Vertical);
  rightSide_ = right;
  auto* top = new QWidget;
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(scene_, 1);
  topLayout->addWidget(BuildPlayBar());
  auto* middle = new QWidget;
  auto* middleLayout = new QVBoxLayout(middle);
  middleLayout->setContentsMargins(0, 0, 0, 0);
  middleLayout->addLayout(chartBar);
  middleLayout->addWidget(chart_, 1);
  // GiveTheChartRoom addresses the parts by index, 0 for the scene with its play bar and 1 for the
  // chart, so this order must hold.
  right->addWidget(top);
  right->addWidget(middle);
  right->addWidget(table_);
  right->setStretchFactor(0, 3);
  right->setStretchFactor(1, 4);
  right->setStretchFactor(2, 1);
  right->setChildrenCollapsible(false);

  auto* columns = new QHBoxLayout;
  columns->addWidget(controlsArea);
  columns->addWidget(right, 1);

  transfer_ = Button(QCoreApplication::translate("LiveModel", "Перенести в главное окно"),
                     "LiveTransfer", this);
  transfer_->setToolTip(QCoreApplication::translate(
      "LiveModel",
      "Записать задачу и значения живой модели в поля главного окна (одним шагом; "
      "«Вернуть главное окно» отменяет его)."));
  // The state is gathered at the click, so the receiver gets the values and speed of that moment.
  connect(transfer_, &QPushButton::clicked, this, [this] { emit TransferRequested(State()); });
  undo_ =
      Button(QCoreApplication::translate("LiveModel", "Вернуть главное окно"), "LiveUndo", this);
  undo_->setToolTip(QCoreApplication::translate(
      "LiveModel", "Вернуть поля главного окна к тому, что в них было до переноса."));
  // There is nothing to undo before a transfer; the owner enables the button through
  // SetUndoAvailable.
  undo_->setEnabled(false);
  connect(undo_, &QPushButton::clicked, this, &LiveModelWindow::UndoTransferRequested);

  auto* save =
      Button(QCoreApplication::translate("LiveModel", "Сохранить рисунок"), "LiveSave", this);
  auto* saveMenu = new QMenu(save);
  saveMenu->addAction(QCoreApplication::translate("LiveModel", "Движение…"), this,
                      [this] { SavePicture(true); });
  saveMenu->addAction(QCoreApplication::translate("LiveModel", "График…"), this,
                      [this] { SavePicture(false); });
  save->setMenu(saveMenu);
  auto* copy = Button(QCoreApplication::translate("LiveModel", "Копировать"), "LiveCopy", this);
  auto* copyMenu = new QMenu(copy);
  copyMenu->addAction(QCoreApplication::translate("LiveModel", "Движение"), this,
                      [this] { CopyPicture(true); });
  copyMenu->addAction(QCoreApplication::translate("LiveModel", "График"), this,
                      [this] { CopyPicture(false); });
  copy->setMenu(copyMenu);
  auto* help = Button(QStringLiteral("?"), "LiveHelp", this);
  help->setAccessibleName(QCoreApplication::translate("LiveModel", "Руководство: живая модель"));
  help->setToolTip(QCoreApplication::translate("LiveModel", "Раздел руководства (F1)"));
  help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("?")) * 5);
  connect(help, &QPushButton::clicked, this, &LiveModelWindow::HelpRequested);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &LiveModelWindow::HelpRequested);
  auto* close = Button(QCoreApplication::translate("LiveModel", "Закрыть"), "LiveClose", this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  busy_ = new QLabel(QCoreApplication::translate("LiveModel", "считается…"), this);
  busy_->setObjectName(QStringLiteral("LiveBusy"));
  busy_->setEnabled(false);  // greyed: a quiet mark
  busy_->hide();
  // Single shot: one start shows the mark once, after the delay, unless SetBusy(false) stops the
  // timer before that.
  busyDelay_.setSingleShot(true);
  busyDelay_.setInterval(kBusyDelayMilliseconds);
  connect(&busyDelay_, &QTimer::timeout, busy_, &QWidget::show);
  status_ = new StatusLine(this);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(busy_);
  bottom->addWidget(transfer_);
  bottom->addWidget(undo_);
  bottom->addWidget(save);
  bottom->addWidget(copy);
  bottom->addWidget(help);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(bottom);

  connect(controls_, &LiveControls::Changed, this, [this] { Changed(); });
  connect(controls_, &LiveControls::Refused, this, &LiveModelWindow::Announce);
  connect(clock_, &ModelClock::TimeChanged, this, &LiveModelWindow::ShowTime);
  connect(clock_, &ModelClock::PlayingChanged, this, [this](bool playing) {
    play_->setText(playing ? QCoreApplication::translate("LiveModel", "Пауза")
                           : QCoreApplication::translate("LiveModel", "Пуск"));
  });
  // The clock alone keeps the time. Its TimeChanged brings the new value back to the chart's
  // cursor, together with the scene and the table, so they cannot drift apart.
  connect(chart_, &LiveChartView::CursorMoved, clock_, &ModelClock::SetTime);

  CloseByKeyboard(this);
  // Space plays and pauses where it has nothing else to do.
  for (QWidget* widget : {static_cast<QWidget*>(scene_), static_cast<QWidget*>(chart_),
                          static_cast<QWidget*>(table_)}) {
    // Buttons, check boxes and drop-down lists get no filter, so Space keeps its usual work there.
    widget->installEventFilter(this);
  }
  // The sliders are looked up among the window's descendants, so this must follow the layout calls
  // that bring the controls into the window. A slider created later would need its own filter.
  for (QSlider* slider : findChildren<QSlider*>()) slider->installEventFilter(this);
  FillQuantities();
  // Brings the speed list and the clock in line with the controls' first state; SetState itself
  // asks for no run.
  SetState(controls_->State());
}

LiveModelWindow::~LiveModelWindow() = default;

// Creates play_, speed_ and time_, which the constructor's connections, SetState and ShowTime use,
// so it has to run before them. The bar gets its parent from the layout it is put into.
QWidget* LiveModelWindow::BuildPlayBar() {
  auto* bar = new QWidget;
  play_ = Button(QCoreApplication::translate("LiveModel", "Пуск"), "LivePlay", bar);
  play_->setToolTip(QCoreApplication::translate("LiveModel", "Пуск и пауза движения (пробел)"));
  connect(play_, &QPushButton::clicked, clock_, &ModelClock::Toggle);
  speed_ = new QComboBox(bar);
  speed_->setObjectName(QStringLiteral("LiveSpeed"));
  speed_->setAccessibleName(QCoreApplication::translate("LiveModel", "Скорость движения"));
  speed_->setToolTip(QCoreApplication::translate(
      "LiveModel", "Во сколько раз модельное время идет быстрее настоящего"));
  // The number is stored beside its text: the handler below reads it back, and SetState finds the
  // entry by it.
  for (double speed : kLiveSpeeds) speed_->addItem(SpeedText(speed), speed);
  connect(speed_, &QComboBox::activated, this, [this] {
    clock_->SetSpeed(speed_->currentData().toDouble());
    // The speed changes how fast the clock runs and not the curves, so Edited goes out without
    // RunRequested.
    emit Edited();
  });
  auto* speedLabel = new QLabel(QCoreApplication::translate("LiveModel", "С&корость:"), bar);
  speedLabel->setBuddy(speed_);
  time_ = new QLabel(bar);
  time_->setObjectName(QStringLiteral("LiveTime"));
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(play_);
  layout->addWidget(speedLabel);
  layout->addWidget(speed_);
  layout->addWidget(time_, 1);
  return bar;
}

// Puts a given state into the window without emitting RunRequested or Edited: the controls do not
// tell of the change, and the lists are connected to activated, which code does not raise.
void LiveModelWindow::SetState(const LiveModelState& state) {
  controls_->SetState(state);
  // findData needs a value equal to a stored one, so the speed is first brought to one of the
  // offered speeds. The list and the clock then get the same number.
  const double speed = NearestLiveSpeed(state.speed);
  speed_->setCurrentIndex(speed_->findData(speed));
  clock_->SetSpeed(speed);
  FillQuantities();
}

LiveModelState LiveModelWindow::State() const {
  LiveModelState state = controls_->State();
  // The controls do not keep the speed; the clock's value replaces whatever their state holds.
  state.speed = clock_->Speed();
  return state;
}

void LiveModelWindow::Changed() {
  // The list is fitted to the problem before the signals go out. The chart draws the old picture
  // until ShowPicture brings the new one.
  FillQuantities();
  emit RunRequested(State());
  emit Edited();
}

void LiveModelWindow::FillQuantities() {
  const LiveProblem problem = controls_->State().problem;
  const auto quantities = LiveChartView::QuantitiesOf(problem);
  // The count is enough to tell the two lists apart: 4 entries for the spring, 3 for the rocket.
  // While it is the same, the user's choice is left alone.
  if (quantity_->count() == static_cast<int>(quantities.size())) return;
  const QSignalBlocker quiet(quantity_);
  // The choice is remembered by value, not by position. Going from the spring to the rocket, V
  // stays V, but the energy is no longer there: findData gives −1 and the first entry, S, is
  // taken. An empty list has no current data, and 0 is S as well.
  const int was = quantity_->currentData().isValid() ? quantity_->currentData().toInt() : 0;
  quantity_->clear();
  for (LiveQuantity q : quantities) {
    quantity_->addItem(LiveChartView::QuantityName(q), static_cast<int>(q));
  }
  const int index = quantity_->findData(was);
  quantity_->setCurrentIndex(index < 0 ? 0 : index);
  chart_->SetQuantity(static_cast<LiveQuantity>(quantity_->currentData().toInt()));
}

void LiveModelWindow::ShowPicture(std::shared_ptr<const LivePicture> picture) {
  if (!picture) return;
  // A refused picture only has its note announced; the last good one stays in the scene, the chart
  // and the table.
  if (picture->refused) {
    Announce(picture->note);
    return;
  }
  picture_ = std::move(picture);
  scene_->SetPicture(picture_);
  chart_->SetPicture(picture_);
  table_->SetPicture(picture_);
  // The views get the picture before the clock gets its end, so a time change that follows is
  // shown on the new curves.
  clock_->SetEnd(picture_->endTime);
  // Called even if the time stays the same, because the label also shows the end time, which may
  // be new.
  ShowTime(clock_->Time());
  // What holds for every run is said once; a note that no longer holds goes.
  if (picture_->note != shownNote_) {
    if (picture_->note.isEmpty()) {
      status_->clear();
    } else {
      status_->Announce(picture_->note);
    }
    // Remembered so that a slider drag, which can bring one picture after another, does not
    // announce the same note each time.
    shownNote_ = picture_->note;
  }
}

void LiveModelWindow::ShowTime(double T) {
  scene_->SetTime(T);
  chart_->SetCursor(T);
  table_->SetTime(T);
  // %2 stands twice in the pattern, so one argument puts the unit after both numbers. The time
  // always has two decimals, which keeps the label steady as it runs; the end has up to six
  // significant digits.
  time_->setText(QStringLiteral("T = %1 %2 / %3 %2")
                     .arg(ShownNumberLocale().toString(T, 'f', 2),
                          QCoreApplication::translate("LiveModel", "с"),
                          ShownNumberLocale().toString(clock_->End(), 'g', 6)));
}

void LiveModelWindow::SetBusy(bool busy) {
  if (busy) {
    // Repeated calls during one run must not restart the timer, or a stream of them could put the
    // mark off for as long as it lasts.
    if (!busy_->isVisible() && !busyDelay_.isActive()) busyDelay_.start();
    return;
  }
  // A run that ends after 100 ms stops the 150 ms timer before it fires, so the mark never
  // appears; after a longer run the next line hides it.
  busyDelay_.stop();
  busy_->hide();
}

bool LiveModelWindow::BusyShown() const { return busy_->isVisible(); }

void LiveModelWindow::SetUndoAvailable(bool available) { undo_->setEnabled(available); }

void LiveModelWindow::Announce(const QString& text) { status_->Announce(text); }

bool LiveModelWindow::SavePicture(bool scene) {
  // The time is written with hyphens, as a file name on Windows cannot hold a colon.
  const QString name = (scene ? QCoreApplication::translate("LiveModel", "движение ")
                              : QCoreApplication::translate("LiveModel", "живой график ")) +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  return SaveChosenFile(
      this, PictureKind(), choosePicturePath, name, [this, scene](const QString& path) {
        // The format depends on the chosen path, so the picture is drawn only in this callback,
        // when the path is known.
        const PictureFormat format = PictureFormatOf(path);
        const QByteArray bytes =
            scene ? SceneFileBytes(*scene_, format) : ChartFileBytes(*chart_, format);
        // No bytes means that the drawing failed; the content then carries a message in place of
        // data.
        if (bytes.isEmpty()) {
          return FileContent{
              {},
              SaveFailedMessage(
                  QCoreApplication::translate("Saving", "рисунок"), path,
                  QCoreApplication::translate("LiveModel", "рисунок не удалось нарисовать"))};
        }
        return FileContent{bytes, QString()};
      });
}

void LiveModelWindow::CopyPicture(bool scene) {
  if (scene) {
    CopyScene(*scene_);
  } else {
    CopyChart(*chart_);
  }
}

void LiveModelWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Resizes before the window is visible are passed over by GiveTheChartRoom, so the first showing
  // has to do the work.
  GiveTheChartRoom();
}

void LiveModelWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  GiveTheChartRoom();
}

// On a short screen (twice the scale on 1920 × 1080) the splitter's shares leave the chart so low
// that Qt Charts cuts every tick and axis title to "…": the scene above gives it the height it
// needs, as far as the scene has room to spare. Where the chart has that height already, nothing
// moves.
void LiveModelWindow::GiveTheChartRoom() {
  constexpr int kReadableChartHeight = 170;
  // Zero or less means that the chart is high enough already. A hidden window is left alone, as
  // its splitter has no settled sizes yet.
  const int wanted = kReadableChartHeight - chart_->height();
  if (wanted <= 0 || !isVisible()) return;
  QList<int> sizes = rightSide_->sizes();
  // What the scene's part can give up without going below its own minimum.
  const int spare = sizes[0] - rightSide_->widget(0)->minimumSizeHint().height();
  // With the chart at 120, 50 pixels are wanted; if the scene can spare 30, the chart gets 30 and
  // ends at 150. A scene with nothing to spare gives a value of zero or less, and nothing moves.
  const int moved = std::min(wanted, spare);
  if (moved <= 0) return;
  // What one part loses the other gains, so the sum and the table's height stay the same.
  sizes[0] -= moved;
  sizes[1] += moved;
  rightSide_->setSizes(sizes);
}

bool LiveModelWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    // Returning true afterwards keeps the key from the watched widget, so a table or a slider does
    // not act on it too. Space with Ctrl, Shift or Alt goes on as usual.
    clock_->Toggle();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
