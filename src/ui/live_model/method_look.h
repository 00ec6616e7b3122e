#pragma once

#include <QColor>
#include <QPen>

#include "common/live_model_state.h"

// The colour of a method in the live model's scene, chart and table: the closed form black, the
// methods the colours the study's chart gives them (Euler, Runge-Kutta, in increments).
QColor LiveMethodColour(LiveMethod method);

// The pen of the method's curve: the closed form in the long dashes of the exact curves, the
// others solid.
QPen LiveMethodPen(LiveMethod method, qreal width);
