#pragma once

class QString;
class QWidget;

// Gives the control its hint: as a tooltip, wrapped onto lines of a readable width, and as the
// description a screen reader speaks after the control's name, unless it has one of its own.
void SetHint(QWidget* control, const QString& hint);
