/*
 * Notes messages and yields in the recorder around the inner form's own handling.
 */
#include "journaling_form.h"

void JournalingForm::ShowMessage(const QString& text) {
  // Noted first, so the message is counted even if showing it throws.
  recorder_.NoteMessage(text);
  inner_.ShowMessage(text);
}

int JournalingForm::Yield() {
  // Lowers the level on every way out, exceptions included; a level left raised would make later
  // runs look like clicks during a yield.
  struct InYield {
    JournalRecorder& recorder;
    explicit InYield(JournalRecorder& r) : recorder(r) { recorder.EnterYield(); }
    ~InYield() { recorder.LeaveYield(); }
  } inYield(recorder_);
  try {
    return inner_.Yield();
  } catch (const WindowClosed&) {
    // The guard is still alive here, so the recorder hears of the closing with the level raised.
    // The rethrow lets the run unwind as without a journal.
    recorder_.NoteWindowClosed();
    throw;
  }
}
