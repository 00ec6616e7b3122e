#pragma once

// The width of the canvas's sunken border, in pixels; the canvas's image lies inside it.
inline constexpr int kCanvasBorderPixels = 2;
