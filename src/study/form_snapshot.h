#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "common/controls.h"

class Form;

// The texts of a Form's boxes and the state of its radio buttons and check boxes, taken on the
// window's thread, so that a run on another thread can start from them on a Form of its own.
struct FormSnapshot {
  std::vector<std::pair<Control, QString>> texts;
  std::vector<std::pair<Control, bool>> options;  // radio buttons: selected or not
  std::vector<std::pair<Control, bool>> checks;   // check boxes: ticked or not
};

FormSnapshot TakeSnapshot(const Form& form);

// Lays the snapshot onto another Form: the texts, the selected radio buttons, the check boxes.
void ApplySnapshot(const FormSnapshot& snapshot, Form& form);
