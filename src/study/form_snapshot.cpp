/*
 * Copies the state of a form's input controls into plain values and lays it onto another form. The
 * control table drives the capture, so a text box, option or check box listed there with an id is
 * included without changes here.
 */
#include "form_snapshot.h"

#include "common/control_table.h"
#include "common/form.h"

FormSnapshot TakeSnapshot(const Form& form) {
  FormSnapshot snapshot;
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.id) continue;
    const Control control = *row.id;
    switch (row.kind) {
      case ControlKind::TextBox:
        snapshot.texts.emplace_back(control, form.Text(control));
        break;
      case ControlKind::OptionButton:
        snapshot.options.emplace_back(control, form.IsSelected(control));
        break;
      case ControlKind::CheckBox:
        snapshot.checks.emplace_back(control, form.IsChecked(control));
        break;
      default:
        break;
    }
  }
  return snapshot;
}

void ApplySnapshot(const FormSnapshot& snapshot, Form& form) {
  for (const auto& [box, text] : snapshot.texts) form.SetText(box, text);
  for (const auto& [option, selected] : snapshot.options) {
    // Unselected options are skipped, so a group with nothing selected in the snapshot makes no
    // call on the target form.
    if (selected) form.Select(option);
  }
  for (const auto& [check, ticked] : snapshot.checks) form.SetChecked(check, ticked);
}
