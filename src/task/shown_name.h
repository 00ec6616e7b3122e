#pragma once

#include <QString>

#include "common/controls.h"

// How a message about a task file names a control of the main window: as the window shows it,
// followed by the name the file gives it. A box by the label beside it ("m1 (Text1)",
// "«с шагом» (Text35)"), a frame by its caption or, where it has none, by its buttons
// ("«решить уравнение» (Frame8)", "«Эйлера» / «Рунге-Кутта» (Frame9)"), a radio button or a
// check box by its caption ("«топливной» (Option1)", "«+C=» (Check3)"). A control the window
// shows no words for is named by its name alone.
QString ShownName(Control control);
