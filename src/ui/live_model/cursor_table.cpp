/*
 * Fills a table with one row per curve of the current picture and the values those curves have at
 * one moment. SetPicture sizes the rows, creates their cells and writes the method names and
 * endings, which hold for the whole run; Fill then writes the three numbers that depend on time.
 * SetTime runs Fill alone, so moving the cursor rewrites only those numbers. Picture and time are
 * both kept, so either may be set first.
 */
#include "cursor_table.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QHeaderView>

#include "common/number_forms.h"
#include "method_look.h"
#include "ui/shared/readable_table.h"

namespace {

// The order must match the header labels set in the constructor; kColumns stands last so that it
// equals the number of columns, here 5.
enum Column { kMethod, kS, kV, kError, kEnding, kColumns };

// Six significant digits, as the journal shows its numbers; a dash where there is no value.
QString Shown(double value) {
  return std::isfinite(value) ? ShortNumber(value) : QStringLiteral("—");
}

}  // namespace

CursorTable::CursorTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
  setObjectName(QStringLiteral("LiveCursorTable"));
  setHorizontalHeaderLabels({QCoreApplication::translate("LiveModel", "метод"),
                             QCoreApplication::translate("LiveModel", "S, м"),
                             QCoreApplication::translate("LiveModel", "V, м/с"),
                             QCoreApplication::translate("LiveModel", "S − S точн, м"),
                             QCoreApplication::translate("LiveModel", "итог")});
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // A row a method and no more: the room beyond goes to the chart above it.
  setMaximumHeight(horizontalHeader()->sizeHint().height() +
                   static_cast<int>(kLiveMethodCount) * verticalHeader()->defaultSectionSize() +
                   2 * frameWidth() + 2);
  horizontalHeader()->setStretchLastSection(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Wide enough for every number the columns show, so that they do not jump as the time moves.
  const int number = fontMetrics().horizontalAdvance(QStringLiteral("-0,000000e-000")) + 12;
  for (int column : {kS, kV, kError}) setColumnWidth(column, number);
  int method = 0;
  for (LiveMethod m : kLiveMethods) {
    method = std::max(method, fontMetrics().horizontalAdvance(LiveMethodName(m)));
  }
  setColumnWidth(kMethod, method + 16);
  MakeTableReadable(
      this, QCoreApplication::translate("LiveModel", "Значения в момент курсора"),
      QCoreApplication::translate("LiveModel",
                                  "По строке на метод: путь S, скорость V и ошибка S − S точн в "
                                  "момент времени курсора, и чем закончился расчет."));
}

void CursorTable::SetPicture(std::shared_ptr<const LivePicture> picture) {
  picture_ = std::move(picture);
  const int rows = picture_ ? static_cast<int>(picture_->curves.size()) : 0;
  // Rows that stay keep their cells from the last picture, so only missing cells are created
  // below, and the table owns them. Fill uses item() without a check and relies on each cell being
  // there.
  setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    const LiveCurve& curve = picture_->curves[static_cast<std::size_t>(row)];
    for (int column = 0; column < kColumns; ++column) {
      if (!item(row, column)) setItem(row, column, new QTableWidgetItem);
    }
    item(row, kMethod)->setText(LiveMethodName(curve.method));
    item(row, kMethod)->setForeground(LiveMethodColour(curve.method));
    QString ending = curve.ending;
    // A curve with no ending of its own shows the picture's note instead; the tooltip gives the
    // whole text where the column cuts it.
    if (ending.isEmpty()) ending = picture_->note;
    item(row, kEnding)->setText(ending);
    item(row, kEnding)->setToolTip(ending);
  }
  // The new curves are read at the time already set, so the cursor's moment survives a change of
  // picture.
  Fill();
}

void CursorTable::SetTime(double T) {
  time_ = T;
  Fill();
}

void CursorTable::Fill() {
  if (!picture_) return;
  for (int row = 0; row < rowCount(); ++row) {
    // Row and curve share an index: SetPicture made one row per curve, so the lookup stays in
    // range.
    const LiveCurve& curve = picture_->curves[static_cast<std::size_t>(row)];
    if (curve.samples.empty()) continue;
    const LiveSample at = SampleAt(curve, time_);
    item(row, kS)->setText(Shown(at.S));
    item(row, kV)->setText(Shown(at.V));
    // The error is measured against the exact solution, so that method's own cell is left blank.
    item(row, kError)->setText(curve.method == LiveMethod::Exact ? QString() : Shown(at.error));
  }
}
