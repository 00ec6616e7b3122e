#include "form.h"

#include "numbers.h"
#include "run_recorder.h"

void Form::SetNumber(Control box, double value) { SetText(box, FormatNumber(value)); }

double Form::Number(Control box) const { return ReadNumber(Text(box)); }

double ReadBox(const Form& form, Control box) { return form.Number(box); }

void WriteBox(Form& form, Control box, double value) { form.SetNumber(box, value); }

void Form::ShowMessage(const QString& text) {
  if (journal_) journal_->NoteMessage(text);
  // The run's own code is what runs outside the yields that the run itself is inside of: a click
  // handled in one of its yields is the user's, and shows its messages as always.
  const bool runsOwn = RunInProgress() && yieldDepth_ == runYieldDepth_;
  if (runsOwn) {
    for (RunMessage& shown : runMessages_) {
      if (shown.text == text) {
        ++shown.repeats;
        return;
      }
    }
    runMessages_.push_back(RunMessage{text, 0});
  }
  DisplayMessage(text);
}

Form::HandlingEvents::HandlingEvents(Form& form) : form_(form) {
  ++form_.yieldDepth_;
  if (form_.journal_) form_.journal_->EnterYield();
}

Form::HandlingEvents::~HandlingEvents() {
  if (form_.journal_) form_.journal_->LeaveYield();
  --form_.yieldDepth_;
}

int Form::Yield() {
  const HandlingEvents inside(*this);
  try {
    return ProcessWindowEvents();
  } catch (const WindowClosed&) {
    if (journal_) journal_->NoteWindowClosed();
    throw;
  }
}

void Form::BeginRun() {
  if (runDepth_++ > 0) return;
  runYieldDepth_ = yieldDepth_;
  runMessages_.clear();
  RunInProgressChanged(true);
}

void Form::EndRun() {
  if (--runDepth_ == 0) RunInProgressChanged(false);
}
