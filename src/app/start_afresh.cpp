/*
 * Writes the control table's start-up values into the form first; Load and the formula labels come
 * last because they work from the restored state.
 */
#include "start_afresh.h"

#include "common/control_table.h"
#include "common/form.h"
#include "window_handlers.h"

void StartAfresh(Form& form) {
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.id) continue;
    switch (row.kind) {
      case ControlKind::TextBox:
        form.SetText(*row.id, row.text);
        break;
      case ControlKind::OptionButton:
        // Only the selected row needs a call.
        if (row.selected) form.Select(*row.id);
        break;
      case ControlKind::CheckBox:
        form.SetChecked(*row.id, row.selected);
        break;
      default:
        break;
    }
  }
  form.Values() = WindowValues{};
  Load(form);
  ShowFormulaLabels(form);
}
