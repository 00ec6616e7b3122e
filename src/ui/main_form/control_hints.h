#pragma once

#include <span>

#include <QString>

// The hints shown when the pointer rests on a control: what the quantity is, its unit, and for a
// result what it is computed from. Keyed by the control's name on its window.
struct ControlHint {
  const char* name;
  const char* text;  // UTF-8, as written; HintFor gives it in the language of the interface
};

// The main window's controls.
std::span<const ControlHint> Form1Hints();
// The About window's controls.
std::span<const ControlHint> Form2Hints();

// The hint for the control of that name in the language of the interface, or an empty text when
// it has none.
QString HintFor(std::span<const ControlHint> hints, const QString& name);
