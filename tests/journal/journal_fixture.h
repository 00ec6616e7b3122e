#pragma once

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/numbers.h"
#include "journal/journal.h"
#include "journal/journal_recorder.h"

// The handlers on a Form without a window, with the journal kept.
struct JournalSession {
  JournalSession() { memory_.SetJournal(&recorder_); }

  void Enter(Control box, double value) { memory_.SetText(box, FormatNumber(value)); }
  void Enter(Control box, int value) { Enter(box, static_cast<double>(value)); }
  void Enter(Control box, const char* text) { memory_.SetText(box, QString::fromUtf8(text)); }
  const RunRecord& Last() const { return journal_.Rows().back(); }
  // The mass on the spring, C = 1000 N/m, w = 0.5 rad/s, up to Tk, with the step and method.
  void SpringProblem(double Tk, double step, Control method) {
    memory_.Select(Control::Option22);
    memory_.SetChecked(Control::Check3, true);
    memory_.Select(method);
    Enter(Control::Text42, Tk);
    Enter(Control::Text35, step);
  }

  MemoryForm memory_;
  Journal journal_;
  JournalRecorder recorder_{memory_, [this](RunRecord r) { journal_.Add(std::move(r)); }};
  Form& form_ = memory_;
};

class JournalTest : public ::testing::Test, public JournalSession {};
