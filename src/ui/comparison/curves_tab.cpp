/*
 * Shows the curves of one source, one quantity at a time, and connects the zoomable view, the
 * legend and the menu of curves to a CurvesChart. SetSource only stores the source and fills the
 * list of quantities; the caller must then call Draw, which later runs by itself when another
 * quantity is chosen. Draw asks the source for the plot of the chosen index and passes it to the
 * chart. Zooming goes from the view to the chart, and a change of visibility comes back as
 * ShownChanged, which renews the spoken description.
 */
#include "curves_tab.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/number_forms.h"
#include "ui/comparison/chart_descriptions.h"
#include "ui/comparison/chart_title.h"
#include "ui/comparison/curves_chart.h"
#include "ui/comparison/series_style.h"
#include "ui/comparison/zoomable_chart_view.h"
#include "ui/dialogs/out_of_memory.h"
#include "ui/shared/named_button.h"

namespace {

constexpr auto Button = NamedButton;

}  // namespace

// Names what the memory was needed for, in the same words whether it runs out while drawing or in
// a later reduction after a zoom.
QString CurvesOnTheChart() { return QCoreApplication::translate("Memory", "кривых на графике"); }

CurvesTab::CurvesTab(QWidget* parent) : QWidget(parent) {
  title_ = new QLabel(
      QCoreApplication::translate(
          "Comparison",
          "Выберите расчеты в журнале и нажмите «Показать на графике», или покажите все расчеты "
          "исследования на вкладке «Сходимость»."),
      this);
  title_->setObjectName(QStringLiteral("CurvesTitle"));
  title_->setWordWrap(true);
  quantity_ = new QComboBox(this);
  quantity_->setObjectName(QStringLiteral("Quantity"));
  // Draw returns at once while no source is set, so the connection can be made before the chart
  // below exists.
  connect(quantity_, &QComboBox::currentIndexChanged, this, [this] { Draw(); });
  auto* quantityLabel = new QLabel(QCoreApplication::translate("Comparison", "Величина:"), this);
  quantityLabel->setBuddy(quantity_);
  // A filled box is named by its entry otherwise; the label's word is what it is, and its list.
  quantity_->setAccessibleName(QCoreApplication::translate("Comparison", "Величина"));
  quantity_->view()->setAccessibleName(quantity_->accessibleName());
  auto* reset =
      Button(QCoreApplication::translate("Comparison", "Сбросить масштаб"), "ResetZoom", this);
  reset->setToolTip(QCoreApplication::translate(
      "Comparison", "Масштаб меняется, если выделить мышью прямоугольник или повернуть колесико."));

  curves_ = new CurvesChart(this);
  // The reduction after a zoom runs from the event loop, where no caller could catch its
  // exception; the chart calls this instead.
  curves_->memoryRanOut = [this] { ShowOutOfMemory(window(), CurvesOnTheChart()); };
  view_ = new ZoomableChartView(curves_->Chart(), this);
  view_->setObjectName(QStringLiteral("CurvesChart"));
  view_->setToolTip(QCoreApplication::translate(
      "Comparison",
      "Выделите прямоугольник мышью, чтобы увеличить; колесико увеличивает и уменьшает. Щелчок "
      "по названию в легенде скрывает или показывает кривую. С клавиатуры: + и − увеличивают и "
      "уменьшают, стрелки сдвигают, 0 возвращает весь график."));
  NameChart(view_, QCoreApplication::translate("Comparison", "График кривых"));
  connect(reset, &QPushButton::clicked, this, [this] { curves_->ResetZoom(); });
  connect(view_, &ZoomableChartView::ResetRequested, curves_, &CurvesChart::ResetZoom);
  // Has to arrive before the axes change: the chart empties its series then, so that points about
  // to be replaced are not laid out again.
  connect(view_, &ZoomableChartView::AboutToZoom, curves_, &CurvesChart::RangeChanging);
  // Covers both ways of hiding a curve, the legend and the menu, since each ends in the series'
  // own change of visibility.
  connect(curves_, &CurvesChart::ShownChanged, this,
          [this] { view_->setAccessibleDescription(curves_->Description()); });
  curvesChoice_ =
      Button(QCoreApplication::translate("Comparison", "Кривые на графике"), "CurvesChoice", this);
  curvesChoice_->setToolTip(QCoreApplication::translate(
      "Comparison", "Показать или скрыть каждую кривую: отмеченные видны на графике."));
  auto* curvesMenu = new QMenu(curvesChoice_);
  curvesMenu->setObjectName(QStringLiteral("CurvesMenu"));
  // Filled each time it opens, so the ticks agree with curves hidden through the legend and the
  // entries with the plot now drawn.
  connect(curvesMenu, &QMenu::aboutToShow, this,
          [this, curvesMenu] { FillCurvesMenu(curvesMenu); });
  curvesChoice_->setMenu(curvesMenu);
  pointer_ = new QLabel(this);
  pointer_->setObjectName(QStringLiteral("PointerStatus"));
  connect(view_, &ZoomableChartView::PointerAt, this,
          [this](QPointF value) { ShowPointer(value); });
  connect(view_, &ZoomableChartView::PointerLeft, pointer_, &QLabel::clear);

  auto* saveChart = Button(QCoreApplication::translate("Comparison", "Сохранить график…"),
                           "SaveCurvesChart", this);
  connect(saveChart, &QPushButton::clicked, this, &CurvesTab::SaveChartRequested);
  auto* copyChart = Button(QCoreApplication::translate("Comparison", "Копировать график"),
                           "CopyCurvesChart", this);
  connect(copyChart, &QPushButton::clicked, this, &CurvesTab::CopyChartRequested);

  auto* controls = new QHBoxLayout;
  controls->addWidget(quantityLabel);
  controls->addWidget(quantity_, 1);
  controls->addWidget(curvesChoice_);
  controls->addWidget(reset);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveChart);
  buttons->addWidget(copyChart);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addLayout(controls);
  layout->addWidget(view_, 1);
  layout->addWidget(pointer_);
  layout->addLayout(buttons);
  view_->setAccessibleDescription(curves_->Description());
}

void CurvesTab::SetSource(CurveSource source) {
  source_ = std::move(source);
  title_->setText(source_.note.isEmpty() ? source_.title
                                         : source_.title + QLatin1Char('\n') + source_.note);
  // Clearing and refilling the box changes its index, and each change would call Draw. The blocker
  // holds the signals back until the method ends, leaving a single Draw to the caller.
  const QSignalBlocker quiet(quantity_);
  quantity_->clear();
  quantity_->addItems(source_.quantities);
  // With no quantities the index stays at -1, and Draw then does nothing.
  quantity_->setCurrentIndex(0);
}

void CurvesTab::Draw() {
  if (!source_.plot || quantity_->currentIndex() < 0) return;
  // Building the plot and showing it are both inside the callable, so a failed allocation in
  // either is handled in one place. Show creates every series afresh: curves hidden earlier are
  // visible again after a change of quantity.
  RunWithMemoryFor(window(), CurvesOnTheChart(),
                   [this] { curves_->Show(source_.plot(quantity_->currentIndex())); });
  SetChartTitle(*curves_->Chart(), source_.problems);
  // Set by hand, because new series start out visible and so do not trigger ShownChanged.
  view_->setAccessibleDescription(curves_->Description());
}

void CurvesTab::FillCurvesMenu(QMenu* menu) {
  // Deletes the entries of the previous opening, and their connections with them.
  menu->clear();
  const std::vector<CurveExtent>& curves = curves_->Extents();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int index = static_cast<int>(i);
    QString name = curves[i].name;
    // A single & in a menu text marks the shortcut letter and is not displayed, so it is doubled:
    // "A & B" becomes "A && B" and reads as "A & B". The edit is made on a copy of the name.
    QAction* entry = menu->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry->setCheckable(true);
    // Ticked before the connection below is made, so that filling the menu does not call
    // SetCurveShown.
    entry->setChecked(curves_->CurveShown(index));
    connect(entry, &QAction::toggled, this,
            [this, index](bool shown) { curves_->SetCurveShown(index, shown); });
  }
  if (curves.empty()) {
    menu->addAction(QCoreApplication::translate("Comparison", "Кривых пока нет"))
        ->setEnabled(false);
  }
}

// The quantity's title comes from the plot on the chart, so the text matches the curves drawn. All
// three values go into one arg call, which replaces the markers in a single pass: a title
// containing "%3" would not be filled in by mistake.
void CurvesTab::ShowPointer(QPointF value) {
  pointer_->setText(
      QCoreApplication::translate("Comparison", "T = %1 с;  %2 = %3")
          .arg(ShortNumber(value.x()), curves_->Plot().yTitle, ShortNumber(value.y())));
}
