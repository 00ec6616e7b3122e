#pragma once

#include <vector>

#include <QFont>
#include <QGraphicsWidget>
#include <QMargins>
#include <QMetaObject>
#include <QRectF>
#include <QSizeF>

class QAbstractSeries;
class QChart;

// The legend of a chart that shows each series as the chart draws it: a stretch of its line in
// its colour, width and dash pattern, its marker in the middle, and its name. It stands right of
// the plot, in as many columns as its entries need, or beneath it where those would take more
// than a third of the chart's width; the chart keeps room for it. It takes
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
  // Lays the entries out beside the plot or, where there are many, beneath it; keeps the room
  // for them in the chart's margin there and stands in it.
  void Arrange();
  // Places the entries in columns of `rows` entries at most, each column as wide as its widest
  // name, or all as wide as the widest of all; returns the size they take.
  QSizeF LayOut(int rows, bool evenColumns);
  // The width of a column as wide as the widest name, and the height of an entry.
  qreal ColumnWidth() const;
  qreal RowHeight() const;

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
