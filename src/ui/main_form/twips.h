#pragma once

#include <QRect>

// The main window and its About window are designed in twips, fifteen to a logical pixel.
inline constexpr int kTwipsPerPixel = 15;

// A place in twips as logical pixels.
constexpr QRect TwipsToPixels(const QRect& twips) {
  return QRect(twips.left() / kTwipsPerPixel, twips.top() / kTwipsPerPixel,
               twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
}
