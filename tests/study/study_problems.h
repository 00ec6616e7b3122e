#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/numbers.h"
#include "journal/journal.h"
#include "journal/journal_recorder.h"
#include "study/study_inputs.h"
#include "study/study_run.h"
#include "study/study_runner.h"

// The main window's boxes and options as a study reads them: the start-up texts and selections,
// changed where a test says so.
struct StudyForm {
  MemoryForm form{/*recordDrawing=*/false};

  void Enter(Control box, double value) { form.SetText(box, FormatNumber(value)); }
  void Enter(Control box, const char* text) { form.SetText(box, QString::fromUtf8(text)); }
  // The mass on the spring (C = 1000 N/m, w = 0.5 rad/s), or the forced mass without it.
  StudyForm& ForcedMass(bool spring) {
    form.Select(Control::Option22);
    form.SetChecked(Control::Check3, spring);
    return *this;
  }
  StudyForm& EndTime(double Tk) {
    Enter(Control::Text42, Tk);
    return *this;
  }
  StudyInputs Read(int halvings = kDefaultHalvings) const {
    return ReadStudyInputs(form, halvings);
  }
};

// One run of the study on this thread, never cancelled.
inline StudyRun RunAlone(const StudyInputs& in, StudyMethod method, int halving) {
  const std::atomic<bool> cancel{false};
  std::atomic<std::int64_t> progress{0};
  return RunStudyRun(in, method, halving, cancel, progress);
}

// The journal's row of one click of a button on the form.
inline RunRecord JournalRowOfClick(StudyForm& f, void (*click)(Form&)) {
  Journal journal;
  JournalRecorder recorder(f.form, [&](RunRecord r) { journal.Add(std::move(r)); });
  f.form.SetJournal(&recorder);
  click(f.form);
  f.form.SetJournal(nullptr);
  EXPECT_EQ(journal.Rows().size(), 1u);
  return journal.Rows().empty() ? RunRecord() : journal.Rows().back();
}

// Waits for the runner's result, handling the queued signal that brings it; null after a minute.
inline std::shared_ptr<const StudyResult> AwaitResult(StudyRunner& runner) {
  std::shared_ptr<const StudyResult> result;
  QEventLoop loop;
  QObject::connect(&runner, &StudyRunner::Finished, &loop,
                   [&](std::shared_ptr<const StudyResult> r) {
                     result = std::move(r);
                     loop.quit();
                   });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  return result;
}

// QString in gtest's messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
