#pragma once

#include <vector>

#include <QFont>
#include <QGraphicsWidget>
#include <QMargins>
#include <QMetaObject>
#include <QRectF>

class QAbstractSeries;
class QChart;

// The legend of a chart that shows each series as the chart draws it: a stretch of its line in
// its colour, width and dash pattern, its marker in the middle, and its name. It stands right of
// the plot, in as many columns as its entries need, and the chart keeps room for it. It takes
// the place of the chart's own legend, whose squares of colour tell neither dashes nor markers
// apart. A click on an entry hides or shows its series; the entry of a hidden one stays, greyed.
// Being part of the chart's scene, it is in every picture of the chart.
class SeriesLegend : public QGraphicsWidget {
  Q_OBJECT

 public:
  // The chart's legend, made on the first call; the chart's own is hidden then.
  static SeriesLegend& Of(QChart& chart);

  // Takes the chart's series anew, in their order; call after adding or removing some.
  void Refresh();

  int EntryCount() const { return static_cast<int>(entries_.size()); }
  QAbstractSeries* SeriesAt(int entry) const { return entries_[entry].series; }
  // Where the entry stands, in the legend's own coordinates.
  QRectF EntryRect(int entry) const { return entries_[entry].place; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
             QWidget* widget = nullptr) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  explicit SeriesLegend(QChart& chart);
  // Lays the entries out in columns as high as the plot, keeps the room for them on the right
  // of the chart and stands beside the plot's middle.
  void Arrange();

  struct Entry {
    QAbstractSeries* series;
    QRectF place;
  };
  QChart& chart_;
  QMargins margins_;  // the chart's own, before the room for the legend
  std::vector<Entry> entries_;
  std::vector<QMetaObject::Connection> watched_;
  bool arranging_ = false;
};
