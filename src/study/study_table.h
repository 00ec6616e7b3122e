#pragma once

#include <variant>
#include <vector>

#include <QList>
#include <QString>

#include "study_run.h"

// The study's table, one row per run: the method's runs together in the order of the methods,
// each method's by its step (largest first). The window shows it, the clipboard copies it as the
// window shows it, and a file keeps its numbers in full.

// The columns, in their order.
enum class StudyColumn { Method, Step, Steps, ErrorS, ErrorV, OrderS, OrderV, Ending, Count };

struct StudyColumnHead {
  QString name;      // as the window's header says it: "шаг h, с"
  QString fileName;  // as a file's header line says it: "шаг h (с)"
  QString tooltip;   // what the column is
};

// A cell and its rule: the text the window shows, the tooltip that explains it, whether it stands
// out (a run that failed or diverges), and what a file keeps of it: a number written in full
// (as many digits as read back to the same double), or a text.
struct StudyCell {
  QString text;
  QString tooltip;
  bool alert = false;
  std::variant<QString, double> file;
};

struct StudyTable {
  std::vector<StudyColumnHead> columns;
  std::vector<std::vector<StudyCell>> rows;  // a cell per column
};

StudyTable StudyTableOf(const std::vector<StudyRun>& runs);

// The header line and the rows given (all of them where none is), as the window shows them:
// tab-separated, each line ending in a line break.
QString StudyTableText(const StudyTable& table, const QList<int>& rows);

// How a run ended, as the file says it: "выполнен" or the run's note.
QString EndingText(const StudyRun& run);
