/*
 * Builds a fixed colour and a bold copy of the caller's font.
 */
#include "alert_look.h"

QColor AlertColour() { return QColor(0xB0, 0x00, 0x00); }

QFont AlertFont(QFont font) {
  font.setBold(true);
  return font;
}
