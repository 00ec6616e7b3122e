#pragma once

#include "journal_recorder.h"

// A Form that keeps a journal of the runs made on another Form: everything is passed on
// unchanged, and the handlers find the journal through Journal(). The messages shown and the
// yields are noted on the way, so the journal counts the messages of each run and tells a click
// made during a run from a run started by another.
class JournalingForm : public Form {
 public:
  JournalingForm(Form& inner, JournalRecorder::Sink sink,
                 std::size_t sampleBound = kMaxSamplesPerRun)
      : inner_(inner), recorder_(inner, std::move(sink), sampleBound) {}

  const QString& Text(Control box) const override { return inner_.Text(box); }
  void SetText(Control box, const QString& text) override { inner_.SetText(box, text); }
  void SetNumber(Control box, double value) override { inner_.SetNumber(box, value); }
  double Number(Control box) const override { return inner_.Number(box); }
  void SetCaption(Control label, const QString& caption) override {
    inner_.SetCaption(label, caption);
  }
  bool IsSelected(Control option) const override { return inner_.IsSelected(option); }
  void Select(Control option) override { inner_.Select(option); }
  bool IsChecked(Control check) const override { return inner_.IsChecked(check); }
  void SetChecked(Control check, bool checked) override { inner_.SetChecked(check, checked); }
  Canvas& Picture2() override { return inner_.Picture2(); }
  WindowValues& Values() override { return inner_.Values(); }
  void ShowMessage(const QString& text) override;
  int Yield() override;
  void BeginRun() override { inner_.BeginRun(); }
  void EndRun() override { inner_.EndRun(); }
  bool RunInProgress() const override { return inner_.RunInProgress(); }
  RunRecorder* Journal() override { return &recorder_; }

 private:
  Form& inner_;
  JournalRecorder recorder_;
};
