#pragma once

#include <Qt>

// The item roles through which the journal's table tells its window more than the texts: the
// window knows the table only as a Qt item model.
namespace journal_roles {

// A cell's value to sort by: a number where the cell holds one, otherwise its text.
inline constexpr int kSort = Qt::UserRole;
// true for a cell to show in a colour that stands out (a run that diverges).
inline constexpr int kAlert = Qt::UserRole + 1;
// Of a column's header: true for the columns a new window shows.
inline constexpr int kShownByDefault = Qt::UserRole + 2;
// Of any cell of a row: true when the run's samples are kept and can be saved.
inline constexpr int kHasSamples = Qt::UserRole + 3;
// Of any cell of a row: the run and how it ended in one sentence ("Расчет № 3, численно методом,
// Эйлер: выполнен"), what a screen reader is told when the row is added.
inline constexpr int kEndingSentence = Qt::UserRole + 4;

}  // namespace journal_roles
