/*
 * Shows the runs of a model it does not own in a sortable table, with buttons that copy, print or
 * pass requests on as signals. A sorting proxy stands between model and table, so two row
 * numberings are in play: signals, RowToSave and newestWithSamples_ count the model's rows, while
 * the table counts rows as shown. Rows added, removed or reset in the model lead to a new look for
 * the newest run with samples and then to UpdateButtons. Which columns show is kept in the list
 * behind shown_, one flag per model column, and the table's hidden columns follow it.
 */
#include "journal_window.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/journal_roles.h"
#include "ui/dialogs/out_of_memory.h"
#include "ui/journal_window/journal_print.h"
#include "ui/shared/accessible_role.h"
#include "ui/shared/alert_look.h"
#include "ui/shared/plain_text.h"
#include "ui/shared/readable_table.h"
#include "ui/shared/screen_fit.h"
#include "ui/shared/status_line.h"
#include "ui/shared/window_keys.h"

namespace {

// The runs as the table shows them: sorted when a header is clicked, a cell the model marks in a
// colour that stands out (AlertColour), and every tooltip shown as the plain text it is.
class ShownRuns : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::ToolTipRole) {
      const QVariant tip = QSortFilterProxyModel::data(index, role);
      // A missing tooltip is handed on invalid. Wrapped in a string it would become a valid, empty
      // value.
      return tip.isValid() ? QVariant(ShownAsPlainText(tip.toString())) : tip;
    }
    if (role == Qt::ForegroundRole || role == Qt::FontRole) {
      if (QSortFilterProxyModel::data(index, journal_roles::kAlert).toBool()) {
        if (role == Qt::ForegroundRole) return AlertColour();
        return AlertFont(QFont());
      }
    }
    return QSortFilterProxyModel::data(index, role);
  }
};

// The widest a column is made to fit its contents, in average characters of the table's font.
constexpr int kWidestColumnCharacters = 34;

}  // namespace

// The model must not be null, as it is read right here, and both it and a list given as
// shownColumns must outlive the window, which keeps bare pointers to them. With no list given,
// shown_ points at the window's own.
JournalWindow::JournalWindow(QAbstractItemModel* runs, QList<bool>* shownColumns, QWidget* parent)
    : QWidget(parent, Qt::Window),
      askToPrint(ShowPrintPreview),
      runs_(runs),
      shown_(shownColumns ? shownColumns : &ownColumns_) {
  setObjectName(QStringLiteral("JournalWindow"));
  SetAccessibleRole(this, QAccessible::Window);
  setWindowTitle(QCoreApplication::translate("JournalWindow", "Журнал расчетов"));
  ResizeInsideScreen(*this, QSize(1100, 500));

  sorted_ = new ShownRuns(this);
  // The proxy connects to the model here, before the window's own handler of rowsInserted below.
  // Qt calls slots in the order of connection, so the proxy already knows a new row when that
  // handler maps it.
  sorted_->setSourceModel(runs);
  sorted_->setSortRole(journal_roles::kSort);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("JournalTable"));
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  // Has to come after setSortingEnabled, which sorts at once by the header's current section.
  table_->sortByColumn(-1, Qt::AscendingOrder);  // the order of the runs until a header is clicked
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideRight);
  // Tab leaves the table for the buttons.
  MakeTableReadable(table_, QCoreApplication::translate("JournalWindow", "Таблица расчетов"),
                    QCoreApplication::translate("JournalWindow",
                                                "Строка на каждый расчет, новые внизу. Столбцы "
                                                "выбираются кнопкой «Столбцы»; Ctrl+C копирует "
                                                "выбранные строки."));
  table_->verticalHeader()->hide();
  // Rows one line of text high, so that a lesson's runs fit the window.
  table_->verticalHeader()->setMinimumSectionSize(table_->fontMetrics().height() + 2);
  // With a font 16 px high a row is 22 px, and 18 px is the least it can be.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives a position within the header, but popup wants one on the screen.
  connect(header, &QHeaderView::customContextMenuRequested, this,
          [this, header](const QPoint& at) { ColumnMenu()->popup(header->mapToGlobal(at)); });
  // With characters 7 px wide on average this is 34 * 7 = 238 px. It must be set before the first
  // FitColumn below, which reads it through WidestFor.
  widest_ = kWidestColumnCharacters * table_->fontMetrics().averageCharWidth();

  const int columns = runs->columnCount();
  // A list of another length, an empty one included, is dropped whole and filled again from the
  // model's defaults. The change is written through the pointer, so the owner's list gets it too,
  // and from here on each column has a flag.
  if (shown_->size() != columns) {
    shown_->clear();
    for (int c = 0; c < columns; ++c) {
      shown_->append(runs->headerData(c, Qt::Horizontal, journal_roles::kShownByDefault).toBool());
    }
  }
  for (int c = 0; c < columns; ++c) table_->setColumnHidden(c, !shown_->at(c));
  // Hidden columns are not measured here; ShowColumn fits one when it is brought up.
  for (int c = 0; c < columns; ++c) {
    if (shown_->at(c)) FitColumn(c);
  }

  // Ctrl+C copies whole rows, not the current cell as the view would.
  table_->installEventFilter(this);

  // The buttons beneath the table, in the order they stand and Tab goes along them.
  struct ButtonEntry {
    const char* name;     // objectName
    const char* text;     // caption
    const char* tooltip;  // or null
    // Null for the two buttons wired after the loop: the columns button opens a menu, and
    // QWidget::close returns bool, so it does not fit this type. The pointer may name a signal as
    // well as a method, and a click is then passed straight on.
    void (JournalWindow::*clicked)();
  };
  static const ButtonEntry entries[] = {
      {"ClearJournal", QT_TRANSLATE_NOOP("JournalWindow", "Очистить журнал"), nullptr,
       &JournalWindow::ClearRequested},
      {"SaveRunData", QT_TRANSLATE_NOOP("JournalWindow", "Сохранить данные…"), nullptr,
       &JournalWindow::SaveRowToSave},
      {"SaveJournal", QT_TRANSLATE_NOOP("JournalWindow", "Сохранить журнал…"), nullptr,
       &JournalWindow::SaveJournalRequested},
      {"PrintJournal", QT_TRANSLATE_NOOP("JournalWindow", "Печать журнала…"),
       QT_TRANSLATE_NOOP("JournalWindow",
                         "Таблица, как она показана, с датой, на листах в альбомной "
                         "ориентации"),
       &JournalWindow::PrintJournal},
      {"ShowOnChart", QT_TRANSLATE_NOOP("JournalWindow", "Показать на графике"),
       QT_TRANSLATE_NOOP("JournalWindow", "Кривые выбранных расчетов на одном графике"),
       &JournalWindow::ShowSelectedOnChart},
      {"OpenComparison", QT_TRANSLATE_NOOP("JournalWindow", "Сравнение методов…"), nullptr,
       &JournalWindow::ComparisonRequested},
      // The header's menu of columns, for the keyboard too.
      {"JournalColumnsButton", QT_TRANSLATE_NOOP("JournalWindow", "Столбцы"),
       QT_TRANSLATE_NOOP("JournalWindow",
                         "Какие столбцы показать; то же меню открывает правая кнопка на "
                         "заголовке"),
       nullptr},
      {"JournalHelpButton", "?", QT_TRANSLATE_NOOP("JournalWindow", "Что показывает журнал (F1)"),
       &JournalWindow::ShowHelp},
      {"CloseJournal", QT_TRANSLATE_NOOP("JournalWindow", "Закрыть"), nullptr, nullptr},
  };
  std::vector<QPushButton*> made;
  for (const ButtonEntry& entry : entries) {
    // The static table is built once and holds the source texts; they are translated here, for
    // each window made.
    auto* button = new QPushButton(tr(entry.text), this);
    button->setObjectName(QString::fromLatin1(entry.name));
    if (entry.tooltip) button->setToolTip(tr(entry.tooltip));
    if (entry.clicked) connect(button, &QPushButton::clicked, this, entry.clicked);
    made.push_back(button);
  }
  // The result is used without a check for the end, so a name asked for here must be in the table
  // of entries. Change both together.
  const auto find = [&](const char* name) {
    return *std::find_if(made.begin(), made.end(), [name](QPushButton* button) {
      return button->objectName() == QLatin1String(name);
    });
  };
  save_ = find("SaveRunData");
  saveJournal_ = find("SaveJournal");
  QPushButton* const help = find("JournalHelpButton");
  help->setAccessibleName(tr("Справка о журнале"));
  help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("?")) * 5);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &JournalWindow::ShowHelp);
  connect(find("CloseJournal"), &QPushButton::clicked, this, &QWidget::close);
  QPushButton* const columnsButton = find("JournalColumnsButton");
  auto* columnsMenu = new QMenu(columnsButton);
  // Filled anew at each opening, because the header's menu or ShowColumn may have changed the
  // columns since the last one.
  connect(columnsMenu, &QMenu::aboutToShow, this,
          [this, columnsMenu] { FillColumnMenu(columnsMenu); });
  columnsButton->setMenu(columnsMenu);
  status_ = new StatusLine(this);

  // The status line between the buttons and "?" with "Закрыть".
  auto* buttons = new QHBoxLayout;
  // The status line goes in just ahead of "?" and has the row's one stretch, so it takes the spare
  // width and pushes "?" and the closing button to the right edge.
  for (QPushButton* button : made) {
    if (button == help) buttons->addWidget(status_, 1);
    buttons->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  // Each call links one pair, so the chain starts at the table and "previous" moves along with
  // every button.
  QWidget* previous = table_;
  for (QPushButton* button : made) {
    setTabOrder(previous, button);
    previous = button;
  }
  CloseByKeyboard(this);
  table_->setFocus();

  // A new run shows at once, in view; only its own cells are measured.
  connect(
      runs, &QAbstractItemModel::rowsInserted, this,
      [this](const QModelIndex&, int first, int last) {
        // The rows arrive in the model's numbering. They are noted before UpdateButtons runs,
        // since that reads newestWithSamples_ through RowToSave.
        NoteRowsWithSamples(first, last);
        FitRows(first, last);
        // Under a sort the new row may stand anywhere in the table, so its shown place is looked
        // up.
        table_->scrollTo(sorted_->mapFromSource(runs_->index(last, 0)));
        UpdateButtons();
        status_->Announce(runs_->index(last, 0).data(journal_roles::kEndingSentence).toString());
      });
  const auto recount = [this] {
    // After a removal the remembered number may belong to another run, so the search starts afresh
    // from -1. In an empty model the range is 0 to -1, the loop does not run and -1 stays.
    newestWithSamples_ = -1;
    NoteRowsWithSamples(0, runs_->rowCount() - 1);
    UpdateButtons();
  };
  connect(runs, &QAbstractItemModel::modelReset, this, recount);
  connect(runs, &QAbstractItemModel::rowsRemoved, this, recount);
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &JournalWindow::UpdateButtons);
  // Counts the runs that were in the model before the window was made, and sets the buttons for
  // them.
  recount();
}

// The largest int stands for "no limit": no measured width exceeds it, so the comparisons in
// FitColumn and FitRows need no special case.
int JournalWindow::WidestFor(int column) const {
  const bool shownByDefault =
      runs_->headerData(column, Qt::Horizontal, journal_roles::kShownByDefault).toBool();
  return shownByDefault ? std::numeric_limits<int>::max() : widest_;
}

// Sets the width anew and can therefore narrow a column too, unlike FitRows. With a limit of 238
// px, contents 400 px wide are first given 400 and then cut back to 238.
void JournalWindow::FitColumn(int column) {
  table_->resizeColumnToContents(column);
  if (table_->columnWidth(column) > WidestFor(column)) {
    table_->setColumnWidth(column, WidestFor(column));
  }
}

// Starts from the present width and measures just the rows given, so adding a run costs the same
// however long the journal is.
void JournalWindow::FitRows(int first, int last) {
  for (int c = 0; c < runs_->columnCount(); ++c) {
    if (table_->isColumnHidden(c)) continue;
    int wanted = table_->columnWidth(c);
    for (int row = first; row <= last; ++row) {
      const QModelIndex cell = sorted_->mapFromSource(runs_->index(row, c));
      wanted = std::max(wanted, table_->sizeHintForIndex(cell).width() + 1);  // and the grid line
    }
    // The limit never pulls in a column that is already wider. With a limit of 238 and a cell that
    // wants 350, a column 100 px wide grows to 238, but one dragged to 300 stays at 300.
    wanted = std::min(wanted, std::max(WidestFor(c), table_->columnWidth(c)));
    if (wanted > table_->columnWidth(c)) table_->setColumnWidth(c, wanted);
  }
}

// Walks down from the last row and stops at the first hit, which is the newest. Rows at or below
// the remembered one are not looked at: with 5 remembered and rows 8 to 9 added, it asks 9, then
// 8. If neither has samples, 5 stays.
void JournalWindow::NoteRowsWithSamples(int first, int last) {
  for (int row = last; row >= first && row > newestWithSamples_; --row) {
    if (runs_->index(row, 0).data(journal_roles::kHasSamples).toBool()) {
      newestWithSamples_ = row;
      return;
    }
  }
}

// "Last" means lowest in the table as sorted, not the row clicked last nor the highest model row.
int JournalWindow::RowToSave() const {
  const QList<int> rows = SelectedRows();
  return rows.isEmpty() ? newestWithSamples_ : rows.last();
}

void JournalWindow::UpdateButtons() {
  // The number in the tooltips is the text of the model's first column, not the row index.
  const auto run = [this](int row) { return runs_->index(row, 0).data().toString(); };
  const int row = RowToSave();
  const bool hasSamples =
      row >= 0 && runs_->index(row, 0).data(journal_roles::kHasSamples).toBool();
  save_->setEnabled(hasSamples);
  if (hasSamples) {
    // The three tooltips follow RowToSave: a run with samples, a run without them, which comes
    // from the selection, and -1 for no run at all.
    save_->setToolTip(tr("Записать шаги расчета № %1 в файл CSV").arg(run(row)));
  } else if (row >= 0) {
    save_->setToolTip(
        tr("У расчета № %1 нет сохраненных шагов: выберите другой расчет").arg(run(row)));
  } else {
    save_->setToolTip(
        QCoreApplication::translate("JournalWindow",
                                    "Сохранять нечего: в журнале нет расчета с шагами (они есть "
                                    "у расчетов, которые рисуют график)"));
  }
  const bool empty = runs_->rowCount() == 0;
  // Depends on the model having rows, not on the selection, since the whole journal is saved.
  saveJournal_->setEnabled(!empty);
  saveJournal_->setToolTip(
      empty ? QCoreApplication::translate("JournalWindow", "Журнал пуст: сохранять нечего")
            : QCoreApplication::translate("JournalWindow",
                                          "Записать всю таблицу, все столбцы, в файл CSV"));
}

// The menu deletes itself when it closes, so the caller must not keep the pointer beyond that.
QMenu* JournalWindow::ColumnMenu() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillColumnMenu(menu);
  return menu;
}

void JournalWindow::FillColumnMenu(QMenu* menu) {
  // Clearing deletes the menu's old actions and their connections with them; without it a menu
  // filled at each opening would gather duplicates.
  menu->clear();
  menu->setObjectName(QStringLiteral("JournalColumns"));
  const int columns = runs_->columnCount();
  const int shownCount = static_cast<int>(std::count(shown_->begin(), shown_->end(), true));
  for (int c = 0; c < columns; ++c) {
    QAction* action = menu->addAction(runs_->headerData(c, Qt::Horizontal).toString());
    action->setCheckable(true);
    // Set before the connection to toggled is made, so filling the menu does not itself call
    // ShowColumn.
    action->setChecked(shown_->at(c));
    // One column at least stays, or nothing would be left to click for this menu.
    action->setEnabled(!(shown_->at(c) && shownCount == 1));
    connect(action, &QAction::toggled, this, [this, c](bool on) { ShowColumn(c, on); });
  }
}

// Keeps the flag and the table's hidden column in step, so columns should be switched through
// here. An index out of range or a flag that already has the value does nothing. The rule that one
// column stays is kept by the menu's entries, not here.
void JournalWindow::ShowColumn(int column, bool shown) {
  if (column < 0 || column >= shown_->size() || shown_->at(column) == shown) return;
  (*shown_)[column] = shown;
  table_->setColumnHidden(column, !shown);
  // FitRows passes over hidden columns, so the width may be out of date by the time the column is
  // shown.
  if (shown) FitColumn(column);
}

void JournalWindow::ShowHelp() { emit HelpRequested(); }

QList<int> JournalWindow::SelectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows << index.row();
  }
  // The selection model promises no order. Sorting happens before the mapping, so the result
  // follows the table: if it shows model rows 4, 0, 2 and the first and third are selected, the
  // result is 4, 2.
  std::sort(rows.begin(), rows.end());
  QList<int> source;
  for (int row : rows) source << sorted_->mapToSource(sorted_->index(row, 0)).row();
  return source;
}

// Takes the model's columns in order, hidden ones too, so the text does not depend on which are
// shown. Two selected rows give three lines, each ended by a line feed; with none selected the
// header line remains.
QString JournalWindow::SelectedRowsText() const {
  const auto line = [this](const std::function<QString(int column)>& cell) {
    QStringList cells;
    for (int c = 0; c < runs_->columnCount(); ++c) cells << cell(c);
    return cells.join(QLatin1Char('\t'));
  };
  QStringList lines;
  lines << line([this](int c) { return runs_->headerData(c, Qt::Horizontal).toString(); });
  for (int row : SelectedRows()) {
    lines << line([this, row](int c) { return runs_->index(row, c).data().toString(); });
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
  // Matches the platform's copy shortcuts, not one fixed key. Returning true keeps the event from
  // the table, whose own copying would overwrite the clipboard.
  if (watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopySelectedRows();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void JournalWindow::CopySelectedRows() {
  // With nothing selected the clipboard keeps what it had, rather than receiving a lone header
  // line.
  if (SelectedRows().isEmpty()) return;
  RunWithMemoryFor(this, QCoreApplication::translate("Memory", "копирования строк журнала"),
                   [this] { QGuiApplication::clipboard()->setText(SelectedRowsText()); });
}

void JournalWindow::PrintJournal() {
  RunWithMemoryFor(this, QCoreApplication::translate("Memory", "печати журнала"), [this] {
    // The document belongs to this lambda and the page callback below holds it by reference, so
    // the callback must not be kept for use after PrintLandscape returns.
    const std::unique_ptr<QTextDocument> document =
        JournalDocument(*table_, QDateTime::currentDateTime());
    PrintLandscape(
        this, askToPrint, QCoreApplication::translate("JournalWindow", "Velmor1 — журнал расчетов"),
        QCoreApplication::translate("Saving", "журнал"),
        [&](QPagedPaintDevice& pages) { return PrintJournalDocument(*document, pages); });
  });
}

void JournalWindow::SaveRowToSave() {
  const int row = RowToSave();
  // RowToSave is asked again at the click, and -1 sends nothing. Whether the run has samples is
  // not asked here: the button is disabled when it has none.
  if (row >= 0) emit SaveRunRequested(row);
}

// The rows are the model's, in the order shown. With nothing selected the signal still goes out,
// with an empty list.
void JournalWindow::ShowSelectedOnChart() { emit ShowOnChartRequested(SelectedRows()); }
