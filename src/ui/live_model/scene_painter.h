#pragma once

#include <vector>

#include <QRectF>

#include "common/live_model_picture.h"

class QPainter;

// The scene of the live model: for the mass on the spring a row per method (the closed form at
// the top), each a wall, a coil and a block displaced by S; for the rocket a rocket per method
// side by side, risen to its height S against a scale of height. Drawn from the picture's samples
// at a time, so a frame costs only the painting.

// The spring's rows: where a block rests, as a share of its row's width from the row's left end,
// and how far right of it (or left) a block stands at S = ±reach, as a share of the width.
inline constexpr double kRestShare = 0.5;
inline constexpr double kReachShare = 0.36;

// How far the scene's S reaches: the largest |S| of the closed form (of the methods that do not
// diverge where there is none), so that a diverging method runs out of the scene rather than
// squeezing the others to nothing. Found once a picture.
double SceneReach(const LivePicture& picture);

// Where one method's body stands in the scene at a time.
struct ScenePlace {
  LiveMethod method;
  LiveSample state;  // the method's state at the time, interpolated between its samples
  QRectF row;        // the method's row (spring) or column (rocket)
  QRectF body;       // the block or the rocket, held inside the row
  bool beyond;       // S lies beyond the scene's edge: the body stands at the edge
};

std::vector<ScenePlace> ScenePlaces(const LivePicture& picture, double reach, double T,
                                    const QRectF& area);

// Paints the scene into the area, on its own background, in the font the painter has.
void PaintScene(QPainter& painter, const LivePicture& picture, double reach, double T,
                const QRectF& area);
