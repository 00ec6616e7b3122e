/*
 * Turns the results of a convergence study, and rows of the journal, into the records the
 * comparison window draws: a table with its note and error plots, or a source of curves. A study
 * goes through ConvergenceViewOf and StudyCurves, journal rows through JournalCurves; both kinds
 * of curves end in Curves. The records hand out functions as well as data: the table's text and
 * each plot are made when the window asks, from a table or runs that the function itself keeps
 * alive through a shared pointer.
 */
#include "comparison_views.h"

#include <algorithm>

#include <QCoreApplication>

#include "common/number_forms.h"
#include "journal/journal_curve_run.h"
#include "journal/journal_table_model.h"
#include "journal/problem_text.h"
#include "study/convergence_table.h"
#include "study/study_curve_run.h"
#include "study/study_table.h"

namespace {

// The interval compared, as "от 0 до T = 180 с" with the rocket's burn-out where it ends there.
QString IntervalOf(const StudyInputs& in) {
  // in.EndTime() gives the T shown; the rocket's clause below adds Tk from the numerical inputs,
  // so a burn-out interval names both.
  QString interval = QCoreApplication::translate("Comparison", "на отрезке от 0 до T = %1 с")
                         .arg(ShortNumber(in.EndTime()));
  if (in.burnOut) {
    interval +=
        QCoreApplication::translate(
            "Comparison", " (ракета: до выгорания топлива, когда израсходовано 0,9·m1; Tk = %1 с)")
            .arg(ShortNumber(in.numerical.Tk.Value()));
  }
  return interval;
}

// The line under the study's table. A study under way has no wall time above zero, so the sentence
// on the time taken stays empty and the note tells only what was compared.
QString NoteOf(const StudyResult& result) {
  // The time once the study has ended; while it goes on, none.
  const QString took = result.wallSeconds > 0
                           ? QCoreApplication::translate("Comparison", "Расчет занял %1 с.")
                                 .arg(ShortNumber(result.wallSeconds))
                           : QString();
  if (result.cancelled) {
    // Only what was done: the runs that ended before the cancel.
    const auto ended =
        std::count_if(result.runs.begin(), result.runs.end(),
                      [](const StudyRun& run) { return run.ending != StudyEnding::Cancelled; });
    // The two counts go in first, then the interval and the time together in one call, which fills
    // %3 and %4 in a single pass. Of 12 runs with 3 marked Cancelled this reads "9 из 12".
    return QCoreApplication::translate("Comparison",
                                       "Расчет отменен: закончены %1 из %2 расчетов; шаги "
                                       "законченных сравнены с точным решением %3. %4")
        .arg(ended)
        .arg(result.runs.size())
        .arg(IntervalOf(result.inputs), took);
  }
  // With no time to tell, the text would end in the space before %2; trimmed() takes it off.
  return QCoreApplication::translate("Comparison", "Каждый шаг сравнен с точным решением %1. %2")
      .arg(IntervalOf(result.inputs), took)
      .trimmed();
}

// The runs as curves; the exact energy once, from the first run that has it (the runs share one
// problem only when they come from one study).
CurveSource Curves(QString title, std::vector<CurveRun> runs, bool oneProblem) {
  CurveSource source;
  source.title = std::move(title);
  // The quantities are read before the runs are moved into the shared vector below; after that
  // move the argument no longer holds them. The names go into the source in the same order, so an
  // index into the names is an index into the quantities.
  const std::vector<CurveQuantity> quantities = QuantitiesFor(runs);
  for (CurveQuantity q : quantities) source.quantities << QuantityName(q);
  auto shared = std::make_shared<const std::vector<CurveRun>>(std::move(runs));
  // The function holds the runs by shared pointer, so copies of the source share one set of runs,
  // and the points of a quantity are computed only when its plot is asked for.
  source.plot = [shared, quantities, oneProblem](int index) {
    CurvePlot plot;
    // An index outside the list, such as -1 for no choice, gives an empty plot rather than a read
    // past the vector.
    if (index < 0 || index >= static_cast<int>(quantities.size())) return plot;
    const CurveQuantity q = quantities[static_cast<std::size_t>(index)];
    plot.yTitle = AxisTitle(q);
    plot.logY = LogarithmicAxis(q);
    for (const CurveRun& run : *shared) plot.series.push_back({run.name, CurvePoints(run, q)});
    // Runs of the journal may solve different problems, each with its own exact energy, so one
    // curve could not stand for all of them; JournalCurves passes false for this reason.
    if (q == CurveQuantity::Energy && oneProblem) {
      for (const CurveRun& run : *shared) {
        std::vector<QPointF> exact = ExactEnergyPoints(run);
        if (exact.empty()) continue;
        plot.exact.push_back(
            {QCoreApplication::translate("Comparison", "E точн"), std::move(exact)});
        break;
      }
    }
    return plot;
  };
  return source;
}

}  // namespace

ConvergenceView ConvergenceViewOf(const StudyResult& result) {
  ConvergenceView view;
  // The table is shared with the text function below, which needs it after this function has
  // returned.
  auto table = std::make_shared<const StudyTable>(StudyTableOf(result.runs));
  for (const StudyColumnHead& column : table->columns) {
    view.table.header << column.name;
    view.table.headerTooltips << column.tooltip;
  }
  for (const std::vector<StudyCell>& row : table->rows) {
    std::vector<TableCell>& shown = view.table.rows.emplace_back();
    for (const StudyCell& cell : row) shown.push_back({cell.text, cell.tooltip, cell.alert});
  }
  view.table.text = [table](const QList<int>& rows) { return StudyTableText(*table, rows); };
  view.note = NoteOf(result);
  view.problem = MotionProblemText(result.inputs.numerical);
  for (StudyMethod method : kStudyMethods) {
    // A method whose runs have no errors still gets its two series, with no points, so the series
    // of S and of V stay in step with kStudyMethods and with each other.
    PlotSeries s{StudyMethodName(method), {}}, v{StudyMethodName(method), {}};
    for (const StudyRun* run : RunsOf(result.runs, method)) {
      if (!run->HasErrors()) continue;
      s.points.emplace_back(run->step, run->errors.maxErrorS);
      v.points.emplace_back(run->step, run->errors.maxErrorV);
    }
    view.errorsS.push_back(std::move(s));
    view.errorsV.push_back(std::move(v));
  }
  return view;
}

QString StudyEndText(const StudyResult& result) {
  const auto runs = static_cast<int>(result.runs.size());
  if (!result.cancelled) {
    return QCoreApplication::translate("Comparison",
                                       "Исследование сходимости закончено, расчетов в таблице: %1.")
        .arg(runs);
  }
  const auto finished =
      std::count_if(result.runs.begin(), result.runs.end(),
                    [](const StudyRun& run) { return run.ending != StudyEnding::Cancelled; });
  // Both numbers go in with one call, as strings, so that %1 and %2 are filled in a single pass.
  return QCoreApplication::translate(
             "Comparison", "Исследование сходимости отменено; закончено расчетов: %1 из %2.")
      .arg(QString::number(finished), QString::number(runs));
}

CurveSource StudyCurves(const StudyResult& result) {
  std::vector<CurveRun> runs;
  // Worked out once, since the runs of a study share its inputs.
  const std::optional<SpringEnergy> energy = SpringEnergyOf(result.inputs);
  for (const StudyRun& run : result.runs) {
    // A run without samples has no curve to draw; it is left out here but keeps its row in the
    // table.
    if (!run.samples.Samples().empty()) runs.push_back(CurveRunOf(run, energy));
  }
  CurveSource source =
      Curves(QCoreApplication::translate("Comparison", "Все расчеты исследования сходимости"),
             std::move(runs), true);
  source.problems = QStringList{MotionProblemText(result.inputs.numerical)};
  return source;
}

std::optional<CurveSource> JournalCurves(const JournalTableModel& journal, const QList<int>& rows) {
  std::vector<CurveRun> runs;
  QStringList numbers;
  // Each problem in the order its first run comes, with the numbers of its runs.
  QStringList problems;
  // Runs parallel to problems: numbersOf[i] holds the run numbers of problems[i]. Runs 3, 5 and 7
  // of problems A, B and A give problems {A, B} and numbers {3, 7} and {5}.
  std::vector<QStringList> numbersOf;
  const auto& records = journal.Source().Rows();
  for (int row : rows) {
    // Rows that the journal does not have are passed over, so a selection older than the journal
    // does no harm here.
    if (row < 0 || row >= static_cast<int>(records.size())) continue;
    const RunRecord& record = records[static_cast<std::size_t>(row)];
    if (std::optional<CurveRun> run = CurveRunOf(record)) {
      runs.push_back(std::move(*run));
      const QString number = QString::number(record.number);
      numbers << number;
      qsizetype problem = problems.indexOf(record.problem);
      if (problem < 0) {
        problem = problems.size();
        problems << record.problem;
        numbersOf.emplace_back();
      }
      numbersOf[static_cast<std::size_t>(problem)] << number;
    }
  }
  if (runs.empty()) return std::nullopt;
  CurveSource source = Curves(QCoreApplication::translate("Comparison", "Расчеты журнала № %1")
                                  .arg(numbers.join(QStringLiteral(", "))),
                              std::move(runs), false);
  // One problem needs no run numbers beside it and no warning about mixed problems.
  if (problems.size() == 1) {
    source.problems = problems;
    return source;
  }
  for (qsizetype i = 0; i < problems.size(); ++i) {
    // The numbers and the problem's text go in together, so a percent sign with a digit in that
    // text is not taken for a place to fill.
    source.problems << QCoreApplication::translate("Comparison", "№ %1 — %2")
                           .arg(numbersOf[static_cast<std::size_t>(i)].join(QStringLiteral(", ")),
                                problems[i]);
  }
  source.note = QCoreApplication::translate(
      "Comparison",
      "Это расчеты разных задач: у каждой своя строка в заголовке графика, и их кривые — не "
      "решения одной задачи разными методами.");
  return source;
}
