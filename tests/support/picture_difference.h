#pragma once

#include <algorithm>
#include <cstdlib>

#include <QImage>

// How two pictures of one size and of 32 bits a pixel differ, channel by channel.
struct PictureDifference {
  long long drawn = 0;   // pixels that are not white in one of them
  long long pixels = 0;  // pixels that differ at all
  long long beyond = 0;  // pixels that differ by more than `levels` in a channel
  int largest = 0;       // the largest difference of a channel
};

inline PictureDifference DifferenceOf(const QImage& a, const QImage& b, int levels) {
  PictureDifference d;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int diff =
          std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                    std::abs(qBlue(p[x]) - qBlue(q[x]))});
      if (((p[x] & q[x]) & 0xffffffu) != 0xffffffu) ++d.drawn;
      if (diff > 0) ++d.pixels;
      if (diff > levels) ++d.beyond;
      d.largest = std::max(d.largest, diff);
    }
  }
  return d;
}
