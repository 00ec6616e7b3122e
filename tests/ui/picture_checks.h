#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include "common/canvas.h"
#include "ui/canvas/canvas_image.h"

// Checks of a picture that shows the canvas, scaled and smoothed, somewhere inside it.

// The plotted colours: what the runs draw besides the grid and the texts.
inline const PackedColour kPlottedColours[] = {colours::kRed, colours::kBlue, colours::kGreen,
                                               colours::kReferenceGreen, colours::kNearBlack};

// How strongly the pixel shows the colour blended over white: 1 for the colour itself, 0 for
// white, and below 0 for a pixel that is no such blend (another colour, or darker).
inline double Strength(const QColor& pixel, const QColor& colour) {
  const int drawn[3] = {colour.red(), colour.green(), colour.blue()};
  const int shown[3] = {pixel.red(), pixel.green(), pixel.blue()};
  const int* deepest = std::min_element(drawn, drawn + 3);
  const auto k = deepest - drawn;
  const double strength = (255.0 - shown[k]) / (255.0 - drawn[k]);
  if (strength > 1.1) return -1;
  for (int c = 0; c < 3; ++c) {
    if (std::abs(255.0 - strength * (255.0 - drawn[c]) - shown[c]) > 12) return -1;
  }
  return strength;
}

// Whether the picture shows the colour at least this strongly within `reach` pixels of p.
inline bool ShowsNear(const QImage& picture, QPointF p, double reach, const QColor& colour,
                      double least = 0.2) {
  const int r = static_cast<int>(std::ceil(reach));
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const QPoint q(static_cast<int>(std::floor(p.x())) + dx,
                     static_cast<int>(std::floor(p.y())) + dy);
      if (picture.rect().contains(q) && Strength(picture.pixelColor(q), colour) >= least) {
        return true;
      }
    }
  }
  return false;
}

// How the canvas's logical pixels fall on the picture: the top-left corner of its drawing area,
// and how many of the picture's pixels one logical pixel takes.
struct CanvasPlace {
  QPointF origin;
  double scale;
};

// What the comparison of a picture with the canvas found.
struct CanvasComparison {
  int plotted = 0;  // the canvas's pixels of a plotted colour
  int missing = 0;  // of them, those the picture does not show near their place
  int astray = 0;   // the picture's strongly coloured pixels with no such pixel on the canvas near
};

// Compares the plotted colours of the canvas with those of the picture where it shows the canvas.
inline CanvasComparison CompareWithCanvas(const QImage& picture, CanvasPlace place,
                                          const CanvasImage& canvas) {
  CanvasComparison found;
  const QImage& live = canvas.Image();
  const qreal ratio = live.devicePixelRatio();
  const QSize size = canvas.LogicalSize();
  const auto liveAt = [&](int x, int y) {
    return live.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
  };
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QColor colour = liveAt(x, y);
      for (PackedColour packed : kPlottedColours) {
        if (colour != CanvasImage::ToColor(packed)) continue;
        ++found.plotted;
        const QPointF centre = place.origin + QPointF(x + 0.5, y + 0.5) * place.scale;
        if (!ShowsNear(picture, centre, place.scale + 1, colour)) ++found.missing;
      }
    }
  }
  const QRectF shown(place.origin, QSizeF(size) * place.scale);
  for (int y = static_cast<int>(shown.top()); y < shown.bottom(); ++y) {
    for (int x = static_cast<int>(shown.left()); x < shown.right(); ++x) {
      if (!picture.rect().contains(x, y)) continue;
      const QColor pixel = picture.pixelColor(x, y);
      for (PackedColour packed : kPlottedColours) {
        const QColor colour = CanvasImage::ToColor(packed);
        if (Strength(pixel, colour) < 0.6) continue;
        const QPointF logical = (QPointF(x + 0.5, y + 0.5) - place.origin) / place.scale;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            const QPoint q(static_cast<int>(logical.x()) + dx, static_cast<int>(logical.y()) + dy);
            near = QRect(QPoint(0, 0), size).contains(q) &&
                   Strength(liveAt(q.x(), q.y()), colour) >= 0.3;
          }
        }
        if (!near) ++found.astray;
      }
    }
  }
  return found;
}

// The smallest rectangle that holds the region's dark pixels (texts), or a null one.
inline QRect DarkPixels(const QImage& picture, const QRect& region) {
  QRect dark;
  const QRect inside = region.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (picture.pixelColor(x, y).lightness() < 110) dark |= QRect(x, y, 1, 1);
    }
  }
  return dark;
}
