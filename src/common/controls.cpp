/*
 * Turns each enumerator into its spelling through an array built from the same list.
 */
#include "controls.h"

#include <array>

QString ControlName(Control control) {
  static const std::array<QString, kControlCount> names = {
#define VELMOR_CONTROL_NAME(name) QStringLiteral(#name),
      VELMOR_FORM1_CONTROLS(VELMOR_CONTROL_NAME)
#undef VELMOR_CONTROL_NAME
  };
  return names[Index(control)];
}
