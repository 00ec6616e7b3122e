/*
 * Shows the runs in a sortable table and hands the user's requests out through the callbacks
 * clear, save, showOnChart and openComparison. The table displays the proxy sorted_, whose row
 * numbers change with sorting, so SelectedRows turns them into rows of runs_ before anything else
 * uses them. Copying goes from eventFilter through CopySelectedRows to SelectedRowsText, which
 * reads runs_ with those rows.
 */
#include "journal_window.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

JournalWindow::JournalWindow(QAbstractItemModel* runs, QWidget* parent)
    : QWidget(parent, Qt::Window), runs_(runs) {
  setObjectName(QStringLiteral("JournalWindow"));
  setWindowTitle(QStringLiteral("Журнал расчетов"));
  resize(1000, 360);

  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(runs);
  // Sorting compares what the model gives under this role, not the text displayed in the cells.
  sorted_->setSortRole(Qt::UserRole);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("JournalTable"));
  table_->setModel(sorted_);
  // Turning sorting on sorts at once by the header's current section, so the call that restores
  // the unsorted order has to come after it.
  table_->setSortingEnabled(true);
  table_->sortByColumn(-1, Qt::AscendingOrder);  // the order of the runs until a header is clicked
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  table_->resizeColumnsToContents();

  // Ctrl+C copies whole rows, not the current cell as the view would.
  table_->installEventFilter(this);

  auto* clearButton = new QPushButton(QStringLiteral("Очистить журнал"), this);
  clearButton->setObjectName(QStringLiteral("ClearJournal"));
  connect(clearButton, &QPushButton::clicked, this, [this] {
    // The callback is looked up at the click, so it may be set after the window is built; while it
    // is empty the button does nothing.
    if (clear) clear();
  });
  save_ = new QPushButton(QStringLiteral("Сохранить данные…"), this);
  save_->setObjectName(QStringLiteral("SaveRunData"));
  connect(save_, &QPushButton::clicked, this, [this] {
    const QList<int> rows = SelectedRows();
    // One run is saved at a time: of several selected rows, the one lowest on the screen.
    if (save && !rows.isEmpty()) save(rows.last());
  });
  auto* chart = new QPushButton(QStringLiteral("Показать на графике"), this);
  chart->setObjectName(QStringLiteral("ShowOnChart"));
  chart->setToolTip(QStringLiteral("Кривые выбранных расчетов на одном графике"));
  connect(chart, &QPushButton::clicked, this, [this] {
    if (showOnChart) showOnChart(SelectedRows());
  });
  auto* comparison = new QPushButton(QStringLiteral("Сравнение методов…"), this);
  comparison->setObjectName(QStringLiteral("OpenComparison"));
  connect(comparison, &QPushButton::clicked, this, [this] {
    if (openComparison) openComparison();
  });
  auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clearButton);
  buttons->addWidget(save_);
  buttons->addWidget(chart);
  buttons->addWidget(comparison);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);

  // A new run shows at once, in view.
  connect(runs, &QAbstractItemModel::rowsInserted, this, [this] {
    // The proxy was connected to the model earlier, in setSourceModel, and Qt calls slots in the
    // order of connection, so the table already has the new row here.
    table_->resizeColumnsToContents();
    table_->scrollToBottom();
  });
}

// The selection model gives rows in no useful order, so they are sorted as displayed first and
// mapped to the model afterwards. If displayed rows 0, 1, 2 hold the model's rows 4, 2, 7,
// selecting the first and the last gives 4, 7. Sorting after the mapping would lose the order on
// the screen.
QList<int> JournalWindow::SelectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows << index.row();
  }
  std::sort(rows.begin(), rows.end());
  QList<int> source;
  for (int row : rows) source << sorted_->mapToSource(sorted_->index(row, 0)).row();
  return source;
}

QString JournalWindow::SelectedRowsText() const {
  const auto line = [this](const std::function<QString(int column)>& cell) {
    QStringList cells;
    for (int c = 0; c < runs_->columnCount(); ++c) cells << cell(c);
    return cells.join(QLatin1Char('\t'));
  };
  QStringList lines;
  // Headers and cells come from runs_, because the rows from SelectedRows are its own; used on
  // sorted_ they would pick other runs. The columns keep the model's order even where the user has
  // moved them in the table.
  lines << line([this](int c) { return runs_->headerData(c, Qt::Horizontal).toString(); });
  for (int row : SelectedRows()) {
    lines << line([this, row](int c) { return runs_->index(row, c).data().toString(); });
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopySelectedRows();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void JournalWindow::CopySelectedRows() const {
  // With no selection the text would still hold the header line, and copying it would replace what
  // is on the clipboard.
  if (SelectedRows().isEmpty()) return;
  QGuiApplication::clipboard()->setText(SelectedRowsText());
}
