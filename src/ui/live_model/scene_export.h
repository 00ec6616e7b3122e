#pragma once

#include <QByteArray>

#include "ui/dialogs/picture_format.h"

class LiveScene;

// The scene as a whole file: PNG at four times its size, SVG at its size with its shapes and
// texts as vectors, or PDF filling an A4 page in landscape. Empty where it could not be drawn.
QByteArray SceneFileBytes(const LiveScene& scene, PictureFormat format);

// Puts the scene on the clipboard, at twice its size.
void CopyScene(const LiveScene& scene);
