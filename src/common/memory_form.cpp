/*
 * Keeps the controls' state in arrays with one slot per control, filled from the control table at
 * construction and then read and changed through the form's methods. Selections and yields call
 * the hooks when these are set.
 */
#include "memory_form.h"

#include "control_table.h"

MemoryForm::MemoryForm(bool recordDrawing, Canvas* alsoDrawOn)
    : canvas_(recordDrawing, alsoDrawOn) {
  for (const ControlDefinition& row : Form1Controls()) {
    // A row without an id has no slot to fill.
    if (!row.id) continue;
    const int i = Index(*row.id);
    texts_.SetText(*row.id, row.text);
    on_[i] = row.selected;
    frameOf_[i] = row.frame;
    isOption_[i] = row.kind == ControlKind::OptionButton;
  }
}

const QString& MemoryForm::Text(Control box) const { return texts_.Text(box); }

void MemoryForm::SetText(Control box, const QString& text) {
  ++setTexts_;
  texts_.SetText(box, text);
}

void MemoryForm::SetNumber(Control box, double value) {
  ++setTexts_;
  texts_.SetNumber(box, value);
}

double MemoryForm::Number(Control box) const { return texts_.Number(box); }

void MemoryForm::SetCaption(Control label, const QString& caption) {
  texts_.SetText(label, caption);
}

bool MemoryForm::IsSelected(Control option) const { return on_[Index(option)]; }

void MemoryForm::Select(Control option) {
  // Options without a frame form one group too, since two empty optionals compare equal.
  const std::optional<Control> frame = frameOf_[Index(option)];
  // The other radio buttons of its frame are cleared, not a check box the frame may also hold.
  for (int i = 0; i < kControlCount; ++i) {
    if (isOption_[i] && frameOf_[i] == frame) on_[i] = false;
  }
  on_[Index(option)] = true;
  // Called last, so the hook already sees the new selection; selecting the chosen option again
  // calls it as well.
  if (onSelect) onSelect(option);
}

bool MemoryForm::IsChecked(Control check) const { return on_[Index(check)]; }

void MemoryForm::SetChecked(Control check, bool checked) { on_[Index(check)] = checked; }

void MemoryForm::DisplayMessage(const QString& text) { messages_.push_back(text); }

int MemoryForm::ProcessWindowEvents() {
  ++yields_;
  if (onYield) onYield(yields_);
  return 1;
}
