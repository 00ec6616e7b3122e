/*
 * Builds a window of two tabs, one with the errors of a study as a chart and a table, the other
 * with the curves of chosen runs, and passes the user's wishes on through callbacks such as
 * calculate, cancel and showStudyCurves. Results come back through ShowConvergence and ShowCurves,
 * which keep them in view_ and source_; switching the error or the quantity draws from these again
 * without a new study. SetRunning switches the controls between rest and work. Saving and copying
 * act on the chart of the tab in front, so the order of the tabs is part of the logic. The curves
 * are reduced for the window's width, and for a finer picture while one is saved.
 */
#include "comparison_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "accessible_role.h"
#include "canvas_export.h"
#include "chart_descriptions.h"
#include "chart_export.h"
#include "chart_title.h"
#include "convergence_chart.h"
#include "curves_chart.h"
#include "file_saver.h"
#include "guide_window.h"
#include "named_button.h"
#include "out_of_memory.h"
#include "readable_table.h"
#include "screen_fit.h"
#include "series_style.h"
#include "status_line.h"
#include "window_keys.h"
#include "zoomable_chart_view.h"

namespace {

// Made anew at each call, so that the texts are translated by whatever translator is installed at
// that moment.
SaveKind ChartKind() {
  return {QCoreApplication::translate("Comparison", "Сохранить график"), PictureFileKinds(),
          QStandardPaths::PicturesLocation, QCoreApplication::translate("Saving", "график")};
}

// The constructor puts this into chooseChartPath, and SaveChart asks through that member, so
// another way of choosing a path can stand in its place.
QString AskChartPath(QWidget* parent, const QString& proposedPath) {
  const SaveKind kind = ChartKind();
  return AskSavePath(parent, kind.dialogTitle, kind.fileKinds, proposedPath);
}

// Six significant digits: 12.3456789 becomes 12.3457, and 1234567 goes over to exponent form, with
// the decimal sign of the chart's locale.
QString Number(double value) { return ChartLocale().toString(value, 'g', 6); }

// A chart a screen reader finds as a chart, by its name, as one thing: the view Qt draws it in
// is not a second stop of its own.
void NameChart(QChartView* view, const QString& name) {
  SetAccessibleRole(view, QAccessible::Chart);
  view->setAccessibleName(name);
  view->viewport()->setFocusPolicy(Qt::NoFocus);
}

constexpr auto Button = NamedButton;

}  // namespace

// One wording for the redraw, the resize and the chart's own report of memory running out, which
// all name the curves by this text.
QString CurvesOnTheChart() { return QCoreApplication::translate("Memory", "кривых на графике"); }

ComparisonWindow::ComparisonWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), chooseChartPath(AskChartPath), tabs_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("ComparisonWindow"));
  SetAccessibleRole(this, QAccessible::Window);
  setWindowTitle(QCoreApplication::translate("Comparison", "Сравнение методов"));
  ResizeInsideScreen(*this, QSize(1000, 860));
  tabs_->setObjectName(QStringLiteral("ComparisonTabs"));
  tabs_->setAccessibleName(QCoreApplication::translate("Comparison", "Вкладки"));
  // The order is relied on elsewhere: index 0 is the convergence tab in the help, in ViewInTab and
  // in SaveChart, and ShowCurves opens index 1.
  tabs_->addTab(BuildConvergenceTab(), QCoreApplication::translate("Comparison", "Сходимость"));
  tabs_->addTab(BuildCurvesTab(), QCoreApplication::translate("Comparison", "Кривые"));
  auto* close =
      Button(QCoreApplication::translate("Comparison", "Закрыть"), "CloseComparison", this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* help = Button(QStringLiteral("?"), "ComparisonHelpButton", this);
  help->setToolTip(
      QCoreApplication::translate("Comparison", "Как читать эту вкладку: раздел руководства (F1)"));
  help->setAccessibleName(QCoreApplication::translate("Comparison", "Руководство по вкладке"));
  help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("?")) * 5);
  // The tab is looked up when the help is asked for, not when the connection is made, so one
  // function serves the button and the key on both tabs.
  const auto showSection = [this] {
    if (showHelp) {
      showHelp(QString::fromLatin1(tabs_->currentIndex() == 0 ? guide_sections::kComparison
                                                              : guide_sections::kCurves));
    }
  };
  connect(help, &QPushButton::clicked, this, showSection);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          showSection);
  auto* live =
      Button(QCoreApplication::translate("Comparison", "Живая модель…"), "OpenLiveModel", this);
  live->setToolTip(QCoreApplication::translate(
      "Comparison", "Те же методы в движении: ползунки пересчитывают их сразу (Ctrl+L)."));
  // The callback is tested at the click: it may be set after the window is built, and while it is
  // empty the button does nothing.
  connect(live, &QPushButton::clicked, this, [this] {
    if (openLiveModel) openLiveModel();
  });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
          [this] {
            if (openLiveModel) openLiveModel();
          });
  status_ = new StatusLine(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(live);
  bottom->addWidget(help);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  // An enabled cancel_ stands for a running study, since SetRunning switches it. The answer is
  // then true even where no cancel callback is set; with nothing running it is false.
  CloseByKeyboard(this, [this] {
    if (!cancel_->isEnabled()) return false;
    if (cancel) cancel();
    return true;
  });
  SwitchTabsByKeyboard(this, tabs_);
  // Both tabs must be built by now. These steps put the controls at rest and give both charts
  // their descriptions before there is anything to show; the focus comes last, once calculate_ is
  // certain to be enabled.
  SetRunning(false);
  DrawConvergenceChart();
  curvesView_->setAccessibleDescription(curves_->Description());
  calculate_->setFocus();
}

ComparisonWindow::~ComparisonWindow() = default;

// The tab has no parent until addTab takes it; what is made with it as parent is deleted with it.
// The members filled here are used by SetRunning and DrawConvergenceChart, so neither can run
// earlier.
QWidget* ComparisonWindow::BuildConvergenceTab() {
  auto* tab = new QWidget;
  // The number k goes to calculate as it stands. With k = 4 each method runs with h, h/2, h/4 and
  // h/8, so each further step about doubles the work of the longest run.
  halvings_ = new QSpinBox(tab);
  halvings_->setObjectName(QStringLiteral("Halvings"));
  const QString halvingsHint = QCoreApplication::translate(
      "Comparison",
      "Сколько расчетов делает каждый метод: с шагом h из поля «с шагом» главного окна, затем "
      "h/2, h/4, … до h/2^(k−1).");
  halvings_->setToolTip(halvingsHint);
  auto* halvingsLabel =
      new QLabel(QCoreApplication::translate("Comparison", "Число шагов k:"), tab);
  halvingsLabel->setBuddy(halvings_);
  halvingsLabel->setToolTip(halvingsHint);

  calculate_ = Button(QCoreApplication::translate("Comparison", "Рассчитать"), "Calculate", tab);
  calculate_->setToolTip(QCoreApplication::translate(
      "Comparison",
      "Решить задачу главного окна методами Эйлера, Рунге-Кутта и в приращениях с каждым шагом "
      "и сравнить каждый шаг с точным решением."));
  connect(calculate_, &QPushButton::clicked, this, [this] {
    if (calculate) calculate(halvings_->value());
  });
  cancel_ = Button(QCoreApplication::translate("Comparison", "Отменить"), "Cancel", tab);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (cancel) cancel();
  });
  progress_ = new QProgressBar(tab);
  progress_->setObjectName(QStringLiteral("StudyProgress"));
  // A thousand parts, so that SetProgress can move the bar by a tenth of a percent.
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  progress_->setAccessibleName(QCoreApplication::translate("Comparison", "Ход исследования"));

  ofS_ = new QRadioButton(QCoreApplication::translate("Comparison", "ошибка пути S"), tab);
  ofS_->setObjectName(QStringLiteral("ErrorOfS"));
  ofV_ = new QRadioButton(QCoreApplication::translate("Comparison", "ошибка скорости V"), tab);
  ofV_->setObjectName(QStringLiteral("ErrorOfV"));
  // Checked before the signal is connected: DrawConvergenceChart would otherwise run here, while
  // the chart and its view are not yet made.
  ofS_->setChecked(true);
  auto* which = new QButtonGroup(tab);
  which->addButton(ofS_);
  which->addButton(ofV_);
  // The two buttons exclude each other, so ofS_ toggles at every change of choice; connecting ofV_
  // as well would draw the chart twice.
  connect(ofS_, &QRadioButton::toggled, this, [this] { DrawConvergenceChart(); });

  note_ = new QLabel(tab);
  note_->setObjectName(QStringLiteral("StudyNote"));
  note_->setWordWrap(true);
  note_->setText(QCoreApplication::translate(
      "Comparison",
      "Задача берется из главного окна: уравнение, m1, Vgo, P, w, C, Vn, Tk и наибольший шаг h."));

  convergenceChart_ = new QChart;
  // Without this the axis labels ignore the locale set next.
  convergenceChart_->setLocalizeNumbers(true);
  convergenceChart_->setLocale(ChartLocale());
  // The view takes the chart over and deletes it with itself.
  convergenceView_ = new QChartView(convergenceChart_, tab);
  convergenceView_->setObjectName(QStringLiteral("ConvergenceChart"));
  convergenceView_->setRenderHint(QPainter::Antialiasing);
  convergenceView_->setMinimumHeight(260);
  NameChart(convergenceView_, QCoreApplication::translate("Comparison", "График сходимости"));

  table_ = new QTableWidget(tab);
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
  // For the copy key, which eventFilter answers with whole rows.
  table_->installEventFilter(this);

  auto* saveChart = Button(QCoreApplication::translate("Comparison", "Сохранить график…"),
                           "SaveConvergenceChart", tab);
  connect(saveChart, &QPushButton::clicked, this, [this] { SaveChart(); });
  auto* copyChart = Button(QCoreApplication::translate("Comparison", "Копировать график"),
                           "CopyConvergenceChart", tab);
  connect(copyChart, &QPushButton::clicked, this, [this] { CopyChart(); });
  auto* saveTableButton = Button(QCoreApplication::translate("Comparison", "Сохранить таблицу…"),
                                 "SaveStudyTable", tab);
  connect(saveTableButton, &QPushButton::clicked, this, [this] {
    if (saveTable) saveTable();
  });
  studyCurves_ = Button(QCoreApplication::translate("Comparison", "Все расчеты на графике"),
                        "StudyCurves", tab);
  studyCurves_->setToolTip(QCoreApplication::translate(
      "Comparison", "Показать кривые всех расчетов исследования на вкладке «Кривые»."));
  connect(studyCurves_, &QPushButton::clicked, this, [this] {
    if (showStudyCurves) showStudyCurves();
  });
  // There is nothing to show until ShowConvergence brings a table with rows.
  studyCurves_->setEnabled(false);

  auto* controls = new QHBoxLayout;
  controls->addWidget(halvingsLabel);
  controls->addWidget(halvings_);
  controls->addWidget(calculate_);
  controls->addWidget(cancel_);
  controls->addWidget(progress_, 1);
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(QCoreApplication::translate("Comparison", "На графике:"), tab));
  choice->addWidget(ofS_);
  choice->addWidget(ofV_);
  choice->addStretch();
  auto* split = new QSplitter(Qt::Vertical, tab);
  split->addWidget(convergenceView_);
  split->addWidget(table_);
  // The stretch factors share out height gained or lost later, three parts to two; the sizes below
  // give the first division.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({420, 260});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveChart);
  buttons->addWidget(copyChart);
  buttons->addWidget(saveTableButton);
  buttons->addWidget(studyCurves_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(controls);
  layout->addWidget(note_);
  layout->addLayout(choice);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  return tab;
}

// Like the other tab, it gets its parent from addTab. The curves chart, its view, the chooser and
// the pointer's label made here are what ShowCurves, DrawCurves and ShowPointer work on.
QWidget* ComparisonWindow::BuildCurvesTab() {
  auto* tab = new QWidget;
  curvesTitle_ = new QLabel(
      QCoreApplication::translate(
          "Comparison",
          "Выберите расчеты в журнале и нажмите «Показать на графике», или покажите все расчеты "
          "исследования на вкладке «Сходимость»."),
      tab);
  curvesTitle_->setObjectName(QStringLiteral("CurvesTitle"));
  curvesTitle_->setWordWrap(true);
  quantity_ = new QComboBox(tab);
  quantity_->setObjectName(QStringLiteral("Quantity"));
  // Before the first ShowCurves there is no source, and DrawCurves returns at once.
  connect(quantity_, &QComboBox::currentIndexChanged, this, [this] { DrawCurves(); });
  auto* quantityLabel = new QLabel(QCoreApplication::translate("Comparison", "Величина:"), tab);
  quantityLabel->setBuddy(quantity_);
  // A filled box is named by its entry otherwise; the label's word is what it is, and its list.
  quantity_->setAccessibleName(QCoreApplication::translate("Comparison", "Величина"));
  quantity_->view()->setAccessibleName(quantity_->accessibleName());
  auto* reset =
      Button(QCoreApplication::translate("Comparison", "Сбросить масштаб"), "ResetZoom", tab);
  reset->setToolTip(QCoreApplication::translate(
      "Comparison", "Масштаб меняется, если выделить мышью прямоугольник или повернуть колесико."));

  curves_ = new CurvesChart(this);
  curves_->memoryRanOut = [this] { ShowOutOfMemory(this, CurvesOnTheChart()); };
  curvesView_ = new ZoomableChartView(curves_->Chart(), tab);
  curvesView_->setObjectName(QStringLiteral("CurvesChart"));
  curvesView_->setToolTip(QCoreApplication::translate(
      "Comparison",
      "Выделите прямоугольник мышью, чтобы увеличить; колесико увеличивает и уменьшает. Щелчок "
      "по названию в легенде скрывает или показывает кривую. С клавиатуры: + и − увеличивают и "
      "уменьшают, стрелки сдвигают, 0 возвращает весь график."));
  NameChart(curvesView_, QCoreApplication::translate("Comparison", "График кривых"));
  connect(reset, &QPushButton::clicked, this, [this] { curves_->ResetZoom(); });
  // The key 0 in the view and the reset button lead to the same ResetZoom.
  connect(curvesView_, &ZoomableChartView::ResetRequested, curves_, &CurvesChart::ResetZoom);
  // The signal comes before the ranges change, so RangeChanging still finds the old ones on the
  // chart.
  connect(curvesView_, &ZoomableChartView::AboutToZoom, curves_, &CurvesChart::RangeChanging);
  // Keeps what a screen reader tells in step with the curves hidden or shown since the last
  // drawing.
  connect(curves_, &CurvesChart::ShownChanged, this,
          [this] { curvesView_->setAccessibleDescription(curves_->Description()); });
  curvesChoice_ =
      Button(QCoreApplication::translate("Comparison", "Кривые на графике"), "CurvesChoice", tab);
  curvesChoice_->setToolTip(QCoreApplication::translate(
      "Comparison", "Показать или скрыть каждую кривую: отмеченные видны на графике."));
  auto* curvesMenu = new QMenu(curvesChoice_);
  curvesMenu->setObjectName(QStringLiteral("CurvesMenu"));
  // Filled at each opening rather than kept up to date: a curve hidden meanwhile by a click in the
  // legend is then found unchecked.
  connect(curvesMenu, &QMenu::aboutToShow, this,
          [this, curvesMenu] { FillCurvesMenu(curvesMenu); });
  curvesChoice_->setMenu(curvesMenu);
  pointer_ = new QLabel(tab);
  pointer_->setObjectName(QStringLiteral("PointerStatus"));
  connect(curvesView_, &ZoomableChartView::PointerAt, this,
          [this](QPointF value) { ShowPointer(value); });
  // Outside the plot the label is emptied, so that no value of an earlier place stays beneath the
  // chart.
  connect(curvesView_, &ZoomableChartView::PointerLeft, pointer_, &QLabel::clear);

  auto* saveChart = Button(QCoreApplication::translate("Comparison", "Сохранить график…"),
                           "SaveCurvesChart", tab);
  connect(saveChart, &QPushButton::clicked, this, [this] { SaveChart(); });
  auto* copyChart = Button(QCoreApplication::translate("Comparison", "Копировать график"),
                           "CopyCurvesChart", tab);
  connect(copyChart, &QPushButton::clicked, this, [this] { CopyChart(); });

  auto* controls = new QHBoxLayout;
  controls->addWidget(quantityLabel);
  controls->addWidget(quantity_, 1);
  controls->addWidget(curvesChoice_);
  controls->addWidget(reset);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveChart);
  buttons->addWidget(copyChart);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(curvesTitle_);
  layout->addLayout(controls);
  layout->addWidget(curvesView_, 1);
  layout->addWidget(pointer_);
  layout->addLayout(buttons);
  return tab;
}

QChartView* ComparisonWindow::ConvergenceChartView() const { return convergenceView_; }
QChartView* ComparisonWindow::CurvesChartView() const { return curvesView_; }

void ComparisonWindow::SetHalvingsRange(int fewest, int most, int initial) {
  // The range goes first, because a spin box forces a value into the range it has at that moment:
  // an initial 120 would become 99 under the default range of 0 to 99.
  halvings_->setRange(fewest, most);
  halvings_->setValue(initial);
}

// Works in three steps: enable what is needed now, move the focus, disable the rest. Started from
// the halvings box, a study first makes cancel_ live, then gives it the focus, and then greys the
// box.
void ComparisonWindow::SetRunning(bool running) {
  // A control that is disabled with the focus would hand it on to the next one in the chain:
  // it goes where the work is instead, to the control made live first.
  QWidget* const focus = focusWidget();
  const QList<QWidget*> study = {cancel_, progress_}, idle = {calculate_, halvings_};
  // Enabled before the focus moves, since a disabled widget does not accept it.
  for (QWidget* live : running ? study : idle) live->setEnabled(true);
  if (running && idle.contains(focus)) cancel_->setFocus();
  // At the end the focus goes to the table, where the results are, but just if it was on a control
  // about to be disabled; a user who is elsewhere in the window is left there.
  if (!running && study.contains(focus)) table_->setFocus();
  for (QWidget* still : running ? idle : study) still->setEnabled(false);
  // Emptied at the start of a study; at its end the bar keeps the value it reached.
  if (running) progress_->setValue(0);
}

void ComparisonWindow::Announce(const QString& text) { status_->Announce(text); }

void ComparisonWindow::SetProgress(double share) {
  // The share runs from 0 to 1 and is cut to a whole part: 0.2567 sets 256 of 1000.
  progress_->setValue(static_cast<int>(share * progress_->maximum()));
}

// Takes the results over and fills the table and the chart from the copy kept in view_, which
// later changes between S and V draw from again.
void ComparisonWindow::ShowConvergence(::ConvergenceView view) {
  view_ = std::move(view);
  // An empty note leaves the text that stands there, at first the one telling where the problem is
  // taken from.
  if (!view_.note.isEmpty()) note_->setText(view_.note);
  const ComparisonTable& table = view_.table;
  // Drops the old items and headers but not the size, which is set anew right after; the counts
  // must be in place before items are put in.
  table_->clear();
  table_->setColumnCount(static_cast<int>(table.header.size()));
  table_->setRowCount(static_cast<int>(table.rows.size()));
  for (int c = 0; c < table.header.size(); ++c) {
    auto* header = new QTableWidgetItem(table.header[c]);
    // There may be fewer tooltips than columns; the columns past their end go without.
    if (c < table.headerTooltips.size()) header->setToolTip(table.headerTooltips[c]);
    table_->setHorizontalHeaderItem(c, header);
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<TableCell>& row = table.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      auto* item = new QTableWidgetItem(row[c].text);
      if (!row[c].tooltip.isEmpty()) item->setToolTip(row[c].tooltip);
      // Bold as well as red, so that the cell stands out in grey print too.
      if (row[c].alert) {
        item->setForeground(QColor(190, 0, 0));
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      // The table owns the item from here on. A row shorter than the header leaves cells without
      // an item, which TableText copies as empty text.
      table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // Needs the texts in place, since the widths are measured from them.
  table_->resizeColumnsToContents();
  studyCurves_->setEnabled(!table.rows.empty());
  DrawConvergenceChart();
}

// Draws from view_ alone, so it can run at any time once the tab is built; before the first study
// it works on empty series. A problem reported with the study becomes the chart's title, and
// without one the title is empty.
void ComparisonWindow::DrawConvergenceChart() {
  SetChartTitle(*convergenceChart_,
                view_.problem.isEmpty() ? QStringList() : QStringList{view_.problem});
  const bool ofV = ofV_->isChecked();
  const std::vector<PlotSeries>& errors = ofV ? view_.errorsV : view_.errorsS;
  const QString title = ofV ? QCoreApplication::translate("Comparison", "max |V − V точн|, м/с")
                            : QCoreApplication::translate("Comparison", "max |S − S точн|, м");
  FillConvergenceChart(*convergenceChart_, errors, title);
  // Made from the same series and title as the drawing, so that the words match the picture after
  // a switch between S and V.
  convergenceView_->setAccessibleDescription(ConvergenceDescription(errors, title));
}

// Keeps the source, because its plot function is called again at each later choice of a quantity.
void ComparisonWindow::ShowCurves(CurveSource source) {
  source_ = std::move(source);
  curvesTitle_->setText(source_.note.isEmpty() ? source_.title
                                               : source_.title + QLatin1Char('\n') + source_.note);
  {
    // Clearing and filling the box both change its index, and each change would call DrawCurves.
    // Silenced, they leave the single drawing below; the block ends before it, so the user's own
    // choices are heard again.
    const QSignalBlocker quiet(quantity_);
    quantity_->clear();
    quantity_->addItems(source_.quantities);
    // With no quantities the index stays at -1, and DrawCurves then draws nothing.
    quantity_->setCurrentIndex(0);
  }
  tabs_->setCurrentIndex(1);
  DrawCurves();
  // What was asked for is the chart: the focus goes there, where the keys zoom and move it.
  curvesView_->setFocus();
}

void ComparisonWindow::DrawCurves() {
  // Covers the time before the first source and an empty chooser, whose index is -1.
  if (!source_.plot || quantity_->currentIndex() < 0) return;
  // The plot is both computed and shown inside the guarded call, as either may run out of memory.
  // The index chosen is the position in source_.quantities, so the source's plot function must
  // number them alike.
  RunWithMemoryFor(this, CurvesOnTheChart(),
                   [this] { curves_->Show(source_.plot(quantity_->currentIndex())); });
  SetChartTitle(*curves_->Chart(), source_.problems);
  // After the drawing, as it describes the curves the chart holds now.
  curvesView_->setAccessibleDescription(curves_->Description());
}

void ComparisonWindow::FillCurvesMenu(QMenu* menu) {
  // Deletes the entries of the last opening together with their connections, whose indices may
  // belong to other curves.
  menu->clear();
  const std::vector<CurveExtent>& curves = curves_->Extents();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int index = static_cast<int>(i);
    QString name = curves[i].name;
    // A single ampersand in a menu marks the letter after it as a shortcut and is not shown, so it
    // is doubled: A&B goes in as A&&B and reads A&B. The name is a copy, because replace changes
    // the string it is called on.
    QAction* entry = menu->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry->setCheckable(true);
    // Set before the connection below, or filling the menu would itself call SetCurveShown.
    entry->setChecked(curves_->CurveShown(index));
    connect(entry, &QAction::toggled, this,
            [this, index](bool shown) { curves_->SetCurveShown(index, shown); });
  }
  // A greyed line says there is nothing to choose, where the menu would otherwise have no entries.
  if (curves.empty()) {
    menu->addAction(QCoreApplication::translate("Comparison", "Кривых пока нет"))
        ->setEnabled(false);
  }
}

// Queues one reduction for each resize. The call is bound to curves_, so one still waiting when
// that object is destroyed is dropped.
void ComparisonWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The plot area is laid out anew on the next pass: reduce for its width then.
  QMetaObject::invokeMethod(
      curves_,
      [this] { RunWithMemoryFor(this, CurvesOnTheChart(), [this] { curves_->Reduce(); }); },
      Qt::QueuedConnection);
}

void ComparisonWindow::ShowPointer(QPointF value) {
  // The three texts go in by one call of arg, which replaces all places in a single pass: a
  // percent sign with a digit in the axis title is not taken for another place.
  pointer_->setText(QCoreApplication::translate("Comparison", "T = %1 с;  %2 = %3")
                        .arg(Number(value.x()), curves_->Plot().yTitle, Number(value.y())));
}

// Gives the selected rows, or the whole table when none is selected, as lines of cells separated
// by tabs, the header first and a line break at the end. Spreadsheets take this form as rows and
// columns.
QString ComparisonWindow::TableText() const {
  QList<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows << index.row();
  // The selection does not promise the table's order: rows 5 and 2 picked in turn are copied as 2,
  // 5.
  std::sort(rows.begin(), rows.end());
  if (rows.isEmpty()) {
    for (int r = 0; r < table_->rowCount(); ++r) rows << r;
  }
  QStringList lines;
  QStringList header;
  for (int c = 0; c < table_->columnCount(); ++c) {
    // Each column has a header item, because ShowConvergence sets one for every column it makes;
    // before that there are no columns.
    header << table_->horizontalHeaderItem(c)->text();
  }
  lines << header.join(QLatin1Char('\t'));
  for (int r : rows) {
    QStringList cells;
    for (int c = 0; c < table_->columnCount(); ++c) {
      const QTableWidgetItem* item = table_->item(r, c);
      // A cell without an item still takes its place, so that the cells after it stay under their
      // headers.
      cells << (item ? item->text() : QString());
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool ComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, which holds for key events alone.
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(TableText());
    // Stops the event here. The table's own answer to the copy key would put just the current cell
    // on the clipboard.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QChartView* ComparisonWindow::ViewInTab() const {
  return tabs_->currentIndex() == 0 ? convergenceView_ : curvesView_;
}

bool ComparisonWindow::SaveChart() {
  // The name proposed tells the chart and the time. Hyphens stand in the time as well, since
  // Windows allows no colon in a file name.
  const QString name =
      (tabs_->currentIndex() == 0 ? QCoreApplication::translate("Comparison", "сходимость ")
                                  : QCoreApplication::translate("Comparison", "кривые ")) +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  // The bytes are made by the function passed here, which gets the path because its ending decides
  // the format. It returns either the bytes with an empty message or no bytes with a message
  // saying why.
  return SaveChosenFile(this, ChartKind(), chooseChartPath, name, [this](const QString& path) {
    // The curves are reduced at the picture's own resolution while it is drawn.
    QChartView* view = ViewInTab();
    // The convergence chart is drawn as it stands; reducing concerns the curves alone.
    const bool curves = view == curvesView_;
    QByteArray bytes;
    try {
      // For the length of the drawing the curves hold the points a finer picture needs; each way
      // out below tries to bring them back to the window's width.
      if (curves) curves_->Reduce(kPngScale);
      bytes = ChartFileBytes(*view, ChartFormatOf(path));
    } catch (const std::bad_alloc&) {
      // The chart is reduced for the window again if it can be; the save says why it failed.
      try {
        if (curves) curves_->Reduce();
      } catch (const std::bad_alloc&) {
      }
      // Passes on the first failure, not one from the second reduction, which is caught and
      // dropped just above. The chart may then keep the finer points until it is next reduced, for
      // example at a resize.
      throw;
    }
    // Before the test for an empty result, so that the window gets its own curves back whether the
    // picture succeeded or not.
    if (curves) curves_->Reduce();
    if (bytes.isEmpty()) {
      return FileContent{{},
                         SaveFailedMessage(QCoreApplication::translate("Saving", "график"), path,
                                           QCoreApplication::translate(
                                               "Comparison", "график не удалось нарисовать"))};
    }
    return FileContent{bytes, QString()};
  });
}

void ComparisonWindow::CopyChart() {
  // The leading colons choose the free function; without them the name would find this method,
  // which takes no view.
  RunWithMemoryFor(this, QCoreApplication::translate("Memory", "копирования графика"),
                   [this] { ::CopyChart(*ViewInTab()); });
}
