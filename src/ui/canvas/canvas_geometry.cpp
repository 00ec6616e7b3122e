/*
 * Cuts a segment down to its part inside a rectangle, changing the ends in place; when the answer
 * is false they stay as they were.
 */
#include "canvas_geometry.h"

#include <algorithm>
#include <cmath>

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area) {
  const auto clamp = [&](QPointF& p) {
    p = QPointF(std::clamp(p.x(), area.left(), area.right()),
                std::clamp(p.y(), area.top(), area.bottom()));
  };
  for (const QPointF& end : {a, b}) {
    if (!std::isfinite(end.x()) || !std::isfinite(end.y())) return false;
  }
  if (a.y() == b.y() || a.x() == b.x()) {
    // The span has no width or no height, and QRectF::intersects is false for such a rectangle, so
    // the edges are compared by hand.
    const QRectF span = QRectF(a, b).normalized();
    if (span.right() < area.left() || span.left() > area.right() || span.bottom() < area.top() ||
        span.top() > area.bottom()) {
      return false;
    }
    clamp(a);
    clamp(b);
    return true;
  }
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                       area.bottom() - a.y()};
  // Neither p is zero here, as the branch above took those segments. From x = -5 to 15 with the
  // left edge at 0, r = -5 / -20, so t0 becomes 0.25.
  for (int i = 0; i < 4; ++i) {
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  const QPointF start = a;
  a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
  b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
  clamp(a);
  clamp(b);
  return true;
}
