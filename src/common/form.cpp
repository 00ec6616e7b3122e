#include "form.h"

#include "numbers.h"

double ReadBox(const Form& form, Control box) { return ReadNumber(form.Text(box)); }

void WriteBox(Form& form, Control box, double value) { form.SetText(box, FormatNumber(value)); }

void Form::ShowMessage(const QString& text) {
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

int Form::Yield() {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } inside(yieldDepth_);
  return ProcessWindowEvents();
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
