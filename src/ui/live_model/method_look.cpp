#include "method_look.h"

#include "ui/comparison/series_style.h"

QColor LiveMethodColour(LiveMethod method) {
  if (method == LiveMethod::Exact) return Qt::black;
  // The study's chart colours the methods by their place among Euler, Runge-Kutta and increments.
  return SeriesPen(static_cast<int>(IndexOf(method)) - 1).color();
}

QPen LiveMethodPen(LiveMethod method, qreal width) {
  if (method == LiveMethod::Exact) return ExactPen(width);
  QPen pen(LiveMethodColour(method), width);
  pen.setStyle(Qt::SolidLine);
  return pen;
}
