/*
 * Builds the convergence tab, reports the user's actions as signals and displays the results
 * handed to it; the study itself is not calculated here. Show keeps the whole view in shown_ and
 * fills the table from it, and DrawChart and TableText read shown_ again later, when the quantity
 * is switched or rows are copied. SetRunning and SetProgress follow a study from outside, between
 * CalculateRequested and the Show of its results. The constructor leaves the spin box with Qt's
 * default limits, so SetHalvingsRange has to set the real ones.
 */
#include "convergence_tab.h"

#include <algorithm>

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/number_forms.h"
#include "ui/comparison/chart_descriptions.h"
#include "ui/comparison/chart_title.h"
#include "ui/comparison/convergence_chart.h"
#include "ui/comparison/series_style.h"
#include "ui/shared/alert_look.h"
#include "ui/shared/named_button.h"
#include "ui/shared/readable_table.h"

namespace {

constexpr auto Button = NamedButton;

}  // namespace

ConvergenceTab::ConvergenceTab(QWidget* parent) : QWidget(parent) {
  halvings_ = new QSpinBox(this);
  halvings_->setObjectName(QStringLiteral("Halvings"));
  const QString halvingsHint = QCoreApplication::translate(
      "Comparison",
      "Сколько расчетов делает каждый метод: с шагом h из поля «с шагом» главного окна, затем "
      "h/2, h/4, … до h/2^(k−1).");
  halvings_->setToolTip(halvingsHint);
  auto* halvingsLabel =
      new QLabel(QCoreApplication::translate("Comparison", "Число шагов k:"), this);
  halvingsLabel->setBuddy(halvings_);
  halvingsLabel->setToolTip(halvingsHint);

  calculate_ = Button(QCoreApplication::translate("Comparison", "Рассчитать"), "Calculate", this);
  calculate_->setToolTip(QCoreApplication::translate(
      "Comparison",
      "Решить задачу главного окна методами Эйлера, Рунге-Кутта и в приращениях с каждым шагом "
      "и сравнить каждый шаг с точным решением."));
  // The count is read at the click, so the signal carries the number in the box at that moment.
  connect(calculate_, &QPushButton::clicked, this,
          [this] { emit CalculateRequested(halvings_->value()); });
  cancel_ = Button(QCoreApplication::translate("Comparison", "Отменить"), "Cancel", this);
  connect(cancel_, &QPushButton::clicked, this, &ConvergenceTab::CancelRequested);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("StudyProgress"));
  // Thousandths of the study, as the bar takes whole numbers only; SetProgress scales its share to
  // this maximum.
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  progress_->setAccessibleName(QCoreApplication::translate("Comparison", "Ход исследования"));

  ofS_ = new QRadioButton(QCoreApplication::translate("Comparison", "ошибка пути S"), this);
  ofS_->setObjectName(QStringLiteral("ErrorOfS"));
  ofV_ = new QRadioButton(QCoreApplication::translate("Comparison", "ошибка скорости V"), this);
  ofV_->setObjectName(QStringLiteral("ErrorOfV"));
  ofS_->setChecked(true);
  auto* which = new QButtonGroup(this);
  which->addButton(ofS_);
  which->addButton(ofV_);
  // The two buttons exclude each other, so any change of the choice toggles ofS_ and this one
  // connection is enough; connecting ofV_ too would draw twice. It is made after setChecked(true)
  // above, because DrawChart uses chart_ and view_, which do not exist yet at that point.
  connect(ofS_, &QRadioButton::toggled, this, [this] { DrawChart(); });

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("StudyNote"));
  note_->setWordWrap(true);
  note_->setText(QCoreApplication::translate(
      "Comparison",
      "Задача берется из главного окна: уравнение, m1, Vgo, P, w, C, Vn, Tk и наибольший шаг h."));

  // Created without a parent: the chart view made from it below takes ownership.
  chart_ = new QChart;
  chart_->setLocalizeNumbers(true);
  chart_->setLocale(ShownNumberLocale());
  view_ = new QChartView(chart_, this);
  view_->setObjectName(QStringLiteral("ConvergenceChart"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumHeight(260);
  NameChart(view_, QCoreApplication::translate("Comparison", "График сходимости"));

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("StudyTable"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  MakeTableReadable(
      table_, QCoreApplication::translate("Comparison", "Таблица расчетов"),
      QCoreApplication::translate("Comparison",
                                  "Строка на каждый расчет исследования: метод, шаг, ошибки и "
                                  "наблюдаемый порядок. По этим числам построен график "
                                  "сходимости."));
  // The filter sees the table's key presses before the table does. A Qt item view's own answer to
  // Copy takes the current cell only, not the selected rows.
  table_->installEventFilter(this);

  auto* saveChart = Button(QCoreApplication::translate("Comparison", "Сохранить график…"),
                           "SaveConvergenceChart", this);
  connect(saveChart, &QPushButton::clicked, this, &ConvergenceTab::SaveChartRequested);
  auto* copyChart = Button(QCoreApplication::translate("Comparison", "Копировать график"),
                           "CopyConvergenceChart", this);
  connect(copyChart, &QPushButton::clicked, this, &ConvergenceTab::CopyChartRequested);
  auto* saveTableButton = Button(QCoreApplication::translate("Comparison", "Сохранить таблицу…"),
                                 "SaveStudyTable", this);
  connect(saveTableButton, &QPushButton::clicked, this, &ConvergenceTab::SaveTableRequested);
  studyCurves_ = Button(QCoreApplication::translate("Comparison", "Все расчеты на графике"),
                        "StudyCurves", this);
  studyCurves_->setToolTip(QCoreApplication::translate(
      "Comparison", "Показать кривые всех расчетов исследования на вкладке «Кривые»."));
  connect(studyCurves_, &QPushButton::clicked, this, &ConvergenceTab::StudyCurvesRequested);
  // There is nothing to show before a study; Show enables the button once the table has rows.
  studyCurves_->setEnabled(false);

  auto* controls = new QHBoxLayout;
  controls->addWidget(halvingsLabel);
  controls->addWidget(halvings_);
  controls->addWidget(calculate_);
  controls->addWidget(cancel_);
  controls->addWidget(progress_, 1);
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(QCoreApplication::translate("Comparison", "На графике:"), this));
  choice->addWidget(ofS_);
  choice->addWidget(ofV_);
  choice->addStretch();
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(view_);
  split->addWidget(table_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({420, 260});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveChart);
  buttons->addWidget(copyChart);
  buttons->addWidget(saveTableButton);
  buttons->addWidget(studyCurves_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(note_);
  layout->addLayout(choice);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  // Called last, since it needs the chart, the view and the radio buttons. With shown_ still empty
  // it puts the axis title and the spoken description in place before the first study.
  DrawChart();
}

// The limits go first because a spin box cuts a value to the limits in force. With Qt's default of
// 0 to 99, an initial count of 110 set before a range of 2 to 120 would end up as 99.
void ConvergenceTab::SetHalvingsRange(int fewest, int most, int initial) {
  halvings_->setRange(fewest, most);
  halvings_->setValue(initial);
}

void ConvergenceTab::SetRunning(bool running) {
  // A control that is disabled with the focus would hand it on to the next one in the chain:
  // it goes where the work is instead, to the control made live first.
  QWidget* const focus = window()->focusWidget();
  // The two sets are never live together once this has run: one is enabled and the other disabled,
  // according to running.
  const QList<QWidget*> study = {cancel_, progress_}, idle = {calculate_, halvings_};
  // Enabling comes before the focus moves, as a disabled widget does not accept it, and disabling
  // comes last, when the focus has already left.
  for (QWidget* live : running ? study : idle) live->setEnabled(true);
  // The focus is moved only if it sits on a control about to be disabled; a user working elsewhere
  // in the window is not interrupted.
  if (running && idle.contains(focus)) cancel_->setFocus();
  if (!running && study.contains(focus)) table_->setFocus();
  for (QWidget* still : running ? idle : study) still->setEnabled(false);
  // Reset at the start only, so after a study the disabled bar keeps the last value it was given.
  if (running) progress_->setValue(0);
}

// Expects a share from 0 to 1. The fraction is cut off, not rounded: 0.4567 gives 456 of 1000, and
// only a full 1 fills the bar.
void ConvergenceTab::SetProgress(double share) {
  progress_->setValue(static_cast<int>(share * progress_->maximum()));
}

// Replaces the previous results entirely, except that an empty note leaves the text already on the
// label. The view is stored first because everything below, DrawChart included, reads it from
// shown_.
void ConvergenceTab::Show(::ConvergenceView view) {
  shown_ = std::move(view);
  if (!shown_.note.isEmpty()) note_->setText(shown_.note);
  const ComparisonTable& table = shown_.table;
  // Clearing removes the items and headers but keeps the table's dimensions, so both counts are
  // set anew before any item is placed.
  table_->clear();
  table_->setColumnCount(static_cast<int>(table.header.size()));
  table_->setRowCount(static_cast<int>(table.rows.size()));
  for (int c = 0; c < table.header.size(); ++c) {
    auto* header = new QTableWidgetItem(table.header[c]);
    // The list of tooltips may be shorter than the header; the columns beyond its end get none.
    if (c < table.headerTooltips.size()) header->setToolTip(table.headerTooltips[c]);
    table_->setHorizontalHeaderItem(c, header);
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<TableCell>& row = table.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      auto* item = new QTableWidgetItem(row[c].text);
      if (!row[c].tooltip.isEmpty()) item->setToolTip(row[c].tooltip);
      if (row[c].alert) {
        item->setForeground(AlertColour());
        item->setFont(AlertFont(item->font()));
      }
      // The table takes ownership of the item. The column count comes from the header, so a row
      // must not have more cells than the header has entries.
      table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // Done after filling, since the widths are measured from the contents.
  table_->resizeColumnsToContents();
  studyCurves_->setEnabled(!table.rows.empty());
  DrawChart();
}

// Redraws from shown_ and the radio buttons alone, so it can be called at any time: after new
// results the choice of S or V stays as the user left it.
void ConvergenceTab::DrawChart() {
  SetChartTitle(*chart_, shown_.problem.isEmpty() ? QStringList() : QStringList{shown_.problem});
  const bool ofV = ofV_->isChecked();
  const std::vector<PlotSeries>& errors = ofV ? shown_.errorsV : shown_.errorsS;
  const QString title = ofV ? QCoreApplication::translate("Comparison", "max |V − V точн|, м/с")
                            : QCoreApplication::translate("Comparison", "max |S − S точн|, м");
  FillConvergenceChart(*chart_, errors, title);
  // Made from the same series and title as the chart, so the description changes with the quantity
  // drawn.
  view_->setAccessibleDescription(ConvergenceDescription(errors, title));
}

// Row numbers of the widget serve directly as indexes into shown_.table.rows, because Show puts
// rows[r] in row r. With nothing selected the list is empty, which stands for the whole table.
QString ConvergenceTab::TableText() const {
  QList<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows << index.row();
  // The selection model does not promise order from top to bottom: rows picked as 4 and then 1
  // must still be copied as 1, 4.
  std::sort(rows.begin(), rows.end());
  // Before a study the table has no columns: its header line is empty.
  return shown_.table.text ? shown_.table.text(rows) : QStringLiteral("\n");
}

bool ConvergenceTab::eventFilter(QObject* watched, QEvent* event) {
  // The event type is tested before the cast, which is valid for key events only. The match
  // follows the platform's own shortcut for Copy.
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(TableText());
    // Stops the event here; otherwise the table would handle the key too and overwrite the
    // clipboard with a single cell.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
