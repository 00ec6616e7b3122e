/*
 * Builds the comparison window around its two tabs and joins them to the rest of the program.
 * Requests for calculation travel outwards as signals, passed on from the tabs, and results come
 * back through ShowConvergence and ShowCurves. Saving and copying a chart are handled here for
 * both tabs, and the tab in view decides which chart is meant. Before a picture of the curves is
 * saved they are reduced for its finer resolution, and afterwards for the window again, so the two
 * reductions must stay paired.
 */
#include "comparison_window.h"

#include <QApplication>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/canvas/canvas_export.h"
#include "ui/comparison/chart_export.h"
#include "ui/comparison/convergence_tab.h"
#include "ui/comparison/curves_chart.h"
#include "ui/comparison/curves_tab.h"
#include "ui/comparison/zoomable_chart_view.h"
#include "ui/dialogs/file_saver.h"
#include "ui/dialogs/out_of_memory.h"
#include "ui/guide/guide_window.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/named_button.h"
#include "ui/shared/screen_fit.h"
#include "ui/shared/status_line.h"
#include "ui/shared/window_keys.h"

namespace {

// Shared by the file dialog and SaveChart, so the file types offered and those used in saving
// cannot drift apart.
SaveKind ChartKind() {
  return {QCoreApplication::translate("Comparison", "Сохранить график"), PictureFileKinds(),
          QStandardPaths::PicturesLocation, QCoreApplication::translate("Saving", "график")};
}

QString AskChartPath(QWidget* parent, const QString& proposedPath) {
  const SaveKind kind = ChartKind();
  return AskSavePath(parent, kind.dialogTitle, kind.fileKinds, proposedPath);
}

constexpr auto Button = NamedButton;

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      chooseChartPath(AskChartPath),
      tabs_(new QTabWidget(this)),
      convergence_(new ConvergenceTab),
      curves_(new CurvesTab) {
  setObjectName(QStringLiteral("ComparisonWindow"));
  SetAccessibleRole(this, QAccessible::Window);
  setWindowTitle(QCoreApplication::translate("Comparison", "Сравнение методов"));
  ResizeInsideScreen(*this, QSize(1000, 860));
  tabs_->setObjectName(QStringLiteral("ComparisonTabs"));
  tabs_->setAccessibleName(QCoreApplication::translate("Comparison", "Вкладки"));
  // addTab takes ownership of the pages, which were created without a parent. The order matters:
  // index 0 is taken for the convergence tab and 1 for the curves in the help, in ViewInTab, in
  // SaveChart and in ShowCurves.
  tabs_->addTab(convergence_, QCoreApplication::translate("Comparison", "Сходимость"));
  tabs_->addTab(curves_, QCoreApplication::translate("Comparison", "Кривые"));
  connect(convergence_, &ConvergenceTab::CalculateRequested, this,
          &ComparisonWindow::CalculateRequested);
  connect(convergence_, &ConvergenceTab::CancelRequested, this, &ComparisonWindow::CancelRequested);
  connect(convergence_, &ConvergenceTab::SaveTableRequested, this,
          &ComparisonWindow::SaveTableRequested);
  connect(convergence_, &ConvergenceTab::StudyCurvesRequested, this,
          &ComparisonWindow::StudyCurvesRequested);
  // Both tabs' chart requests end in the same two methods, which find the chart through the
  // current tab and not through the sender.
  connect(convergence_, &ConvergenceTab::SaveChartRequested, this, [this] { SaveChart(); });
  connect(convergence_, &ConvergenceTab::CopyChartRequested, this, [this] { CopyChart(); });
  connect(curves_, &CurvesTab::SaveChartRequested, this, [this] { SaveChart(); });
  connect(curves_, &CurvesTab::CopyChartRequested, this, [this] { CopyChart(); });
  auto* close =
      Button(QCoreApplication::translate("Comparison", "Закрыть"), "CloseComparison", this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* help = Button(QStringLiteral("?"), "ComparisonHelpButton", this);
  help->setToolTip(
      QCoreApplication::translate("Comparison", "Как читать эту вкладку: раздел руководства (F1)"));
  help->setAccessibleName(QCoreApplication::translate("Comparison", "Руководство по вкладке"));
  help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("?")) * 5);
  // The tab is read when the help is asked for, so the one lambda serves the button and the
  // shortcut on either tab.
  const auto showSection = [this] {
    emit HelpRequested(QString::fromLatin1(tabs_->currentIndex() == 0 ? guide_sections::kComparison
                                                                      : guide_sections::kCurves));
  };
  connect(help, &QPushButton::clicked, this, showSection);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          showSection);
  auto* live =
      Button(QCoreApplication::translate("Comparison", "Живая модель…"), "OpenLiveModel", this);
  live->setToolTip(QCoreApplication::translate(
      "Comparison", "Те же методы в движении: ползунки пересчитывают их сразу (Ctrl+L)."));
  connect(live, &QPushButton::clicked, this, &ComparisonWindow::LiveModelRequested);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
          &ComparisonWindow::LiveModelRequested);
  status_ = new StatusLine(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  auto* bottom = new QHBoxLayout;
  // The stretch of 1 gives the status line all the spare width and keeps the buttons at the right.
  bottom->addWidget(status_, 1);
  bottom->addWidget(live);
  bottom->addWidget(help);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  // The cancel button's enabled state stands for a study under way, so no separate flag is kept.
  // Returning true means the key was used up by the cancelling; false leaves it to close the
  // window.
  CloseByKeyboard(this, [this] {
    if (!convergence_->CancelButton()->isEnabled()) return false;
    emit CancelRequested();
    return true;
  });
  SwitchTabsByKeyboard(this, tabs_);
  // Puts the controls into their idle state before the window is first shown. The focus is set
  // after it, because SetRunning moves the focus itself and a disabled button could not take it.
  SetRunning(false);
  convergence_->CalculateButton()->setFocus();
}

ComparisonWindow::~ComparisonWindow() = default;

// These accessors hold nothing of their own: each hands on a widget that its tab owns, valid as
// long as the window lives.
QSpinBox* ComparisonWindow::Halvings() const { return convergence_->Halvings(); }
QPushButton* ComparisonWindow::CalculateButton() const { return convergence_->CalculateButton(); }
QPushButton* ComparisonWindow::CancelButton() const { return convergence_->CancelButton(); }
QProgressBar* ComparisonWindow::ProgressBar() const { return convergence_->ProgressBar(); }
QTableWidget* ComparisonWindow::Table() const { return convergence_->Table(); }
QRadioButton* ComparisonWindow::ErrorOfV() const { return convergence_->ErrorOfV(); }
QLabel* ComparisonWindow::Note() const { return convergence_->Note(); }
QChartView* ComparisonWindow::ConvergenceChartView() const { return convergence_->ChartView(); }
QChartView* ComparisonWindow::CurvesChartView() const { return curves_->View(); }
CurvesChart& ComparisonWindow::Curves() const { return curves_->Curves(); }
QComboBox* ComparisonWindow::Quantity() const { return curves_->Quantity(); }
QLabel* ComparisonWindow::PointerStatus() const { return curves_->PointerStatus(); }
QPushButton* ComparisonWindow::CurvesChoice() const { return curves_->CurvesChoice(); }

void ComparisonWindow::SetHalvingsRange(int fewest, int most, int initial) {
  convergence_->SetHalvingsRange(fewest, most, initial);
}

void ComparisonWindow::SetRunning(bool running) { convergence_->SetRunning(running); }

void ComparisonWindow::Announce(const QString& text) { status_->Announce(text); }

void ComparisonWindow::SetProgress(double share) { convergence_->SetProgress(share); }

// Taken by value and moved on, so the points and table rows are not copied again on the way to the
// tab.
void ComparisonWindow::ShowConvergence(::ConvergenceView view) {
  convergence_->Show(std::move(view));
}

// The source must be set before Draw, which works from it. The tab is turned first, so that the
// page is already the one in view when its chart is drawn and given the focus.
void ComparisonWindow::ShowCurves(CurveSource source) {
  curves_->SetSource(std::move(source));
  tabs_->setCurrentIndex(1);
  curves_->Draw();
  // What was asked for is the chart: the focus goes there, where the keys zoom and move it.
  curves_->View()->setFocus();
}

QString ComparisonWindow::TableText() const { return convergence_->TableText(); }

// The reduction depends on the plot's width, which is still the old one here, so it is queued
// behind the layout. With the curves' chart as the context object, Qt drops the queued call if the
// chart is destroyed first.
void ComparisonWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The plot area is laid out anew on the next pass: reduce for its width then.
  QMetaObject::invokeMethod(
      &curves_->Curves(),
      [this] {
        RunWithMemoryFor(this, CurvesOnTheChart(), [this] { curves_->Curves().Reduce(); });
      },
      Qt::QueuedConnection);
}

// Relies on the order in which the constructor adds the tabs; any index but 0 means the curves.
QChartView* ComparisonWindow::ViewInTab() const {
  return tabs_->currentIndex() == 0 ? convergence_->ChartView() : curves_->View();
}

// The proposed name is the tab's word and the current time. The time is written with hyphens, as
// in 14-30-05, since a colon is not allowed in file names on Windows.
bool ComparisonWindow::SaveChart() {
  const QString name =
      (tabs_->currentIndex() == 0 ? QCoreApplication::translate("Comparison", "сходимость ")
                                  : QCoreApplication::translate("Comparison", "кривые ")) +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  // The picture is drawn inside this callback, which needs the path because its suffix chooses the
  // format. It returns either the bytes or a message that says why there are none.
  return SaveChosenFile(this, ChartKind(), chooseChartPath, name, [this](const QString& path) {
    // The curves are reduced at the picture's own resolution while it is drawn.
    QChartView* view = ViewInTab();
    // Only the curves' chart is ever reduced; the convergence chart is drawn with its points as
    // they stand.
    const bool curves = view == curves_->View();
    QByteArray bytes;
    try {
      if (curves) curves_->Curves().Reduce(kPngScale);
      bytes = ChartFileBytes(*view, PictureFormatOf(path));
    } catch (const std::bad_alloc&) {
      // The chart is reduced for the window again if it can be; the save says why it failed.
      try {
        // This reduction needs memory too and may fail in turn. Its exception is swallowed so that
        // it cannot replace the first one, which the bare throw below passes on.
        if (curves) curves_->Curves().Reduce();
      } catch (const std::bad_alloc&) {
      }
      throw;
    }
    // Comes before the check for empty bytes, so the window gets its own reduction back whether or
    // not the picture could be drawn.
    if (curves) curves_->Curves().Reduce();
    if (bytes.isEmpty()) {
      return FileContent{{},
                         SaveFailedMessage(QCoreApplication::translate("Saving", "график"), path,
                                           QCoreApplication::translate(
                                               "Comparison", "график не удалось нарисовать"))};
    }
    return FileContent{bytes, QString()};
  });
}

// The leading :: is needed: inside the class the plain name finds this method, which takes no
// view, and hides the free function that draws the picture.
void ComparisonWindow::CopyChart() {
  RunWithMemoryFor(this, QCoreApplication::translate("Memory", "копирования графика"),
                   [this] { ::CopyChart(*ViewInTab()); });
}
