/*
 * Thins a curve to what a chart can show. One pass gathers neighbouring points into the open pixel
 * column, which is written out once the curve enters another column or leaves the range. A caller
 * finds with AscendingInX whether the binary search for the range may be used.
 */
#include "column_reduction.h"

#include <algorithm>

namespace {

// The lowest and the highest point of one pixel column, in the order they came.
class Column {
 public:
  bool Open() const { return open_; }
  long long Index() const { return index_; }

  void Start(long long index, const QPointF& p) {
    index_ = index;
    low_ = high_ = p;
    lowFirst_ = true;
    open_ = true;
  }
  // Values 2, 5, 1 end with high 5, low 1 and lowFirst_ false, so CloseInto writes 5 before 1.
  void Take(const QPointF& p) {
    // The extreme met last came after the other.
    if (p.y() < low_.y()) {
      low_ = p;
      lowFirst_ = false;
    }
    if (p.y() > high_.y()) {
      high_ = p;
      lowFirst_ = true;
    }
  }
  // Does nothing on a closed column, so callers need not check.
  void CloseInto(QList<QPointF>& kept) {
    if (!open_) return;
    if (low_ == high_) {
      kept << low_;
    } else if (lowFirst_) {
      kept << low_ << high_;
    } else {
      kept << high_ << low_;
    }
    open_ = false;
  }

 private:
  bool open_ = false;
  long long index_ = 0;
  QPointF low_, high_;
  bool lowFirst_ = true;
};

}  // namespace

bool AscendingInX(const std::vector<QPointF>& points) {
  return std::is_sorted(points.begin(), points.end(),
                        [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
}

QList<QPointF> ReduceToColumns(const std::vector<QPointF>& points, double xMin, double xMax,
                               int columns, bool ascending) {
  QList<QPointF> kept;
  // The negated comparison also turns away NaN bounds; a zero width would divide by zero below.
  if (points.empty() || columns < 1 || !(xMax > xMin)) return kept;
  auto first = points.begin();
  auto last = points.end();
  if (ascending) {
    first = std::lower_bound(points.begin(), points.end(), xMin,
                             [](const QPointF& p, double x) { return p.x() < x; });
    last = std::upper_bound(first, points.end(), xMax,
                            [](double x, const QPointF& p) { return x < p.x(); });
    // With points at 0 and 10 and the range [4, 6] the loop sees none, yet both neighbours are
    // kept and the line still crosses the chart.
    if (first != points.begin()) kept << *(first - 1);
  }
  // 100 columns over [0, 10] give 10 a unit: 3.27 falls in column 32, and 10 gives 100, held to
  // 99.
  const double perColumn = columns / (xMax - xMin);
  Column column;
  for (auto p = first; p != last; ++p) {
    const double x = p->x();
    // Closing here keeps points from before and after an excursion out of one column; a NaN x
    // lands here too.
    if (!(x >= xMin && x <= xMax)) {
      column.CloseInto(kept);
      continue;
    }
    // xMax itself belongs to the last column.
    const long long index = std::min<long long>(
        columns - 1, static_cast<long long>(std::floor((x - xMin) * perColumn)));
    if (column.Open() && index == column.Index()) {
      column.Take(*p);
    } else {
      column.CloseInto(kept);
      column.Start(index, *p);
    }
  }
  column.CloseInto(kept);
  if (ascending && last != points.end()) kept << *last;
  return kept;
}
