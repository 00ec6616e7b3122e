#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <QImage>
#include <QRect>

#include "ui/canvas/large_view_picture.h"

class QObject;

// Paints the large view's picture on a thread of its own, beside the window's and at a lower
// priority (YieldToTheWindow), so that a run watched in the view goes as fast: the whole picture
// for a scene (a newer scene cancels it within a few thousand operations), then the operations
// the canvas adds, a batch at a time. The window's thread only hands scenes and snapshots over
// and reads the picture; it is told on its own thread, by a queued call, which device pixels
// changed. Where no thread can be started, the pictures are painted on the window's thread.
class ViewRenderer {
 public:
  // changed(devicePixels) is called on the receiver's thread after the picture changed.
  ViewRenderer(QObject* receiver, std::function<void(QRect)> changed);
  ~ViewRenderer();  // cancels what is under way and waits for the thread
  ViewRenderer(const ViewRenderer&) = delete;
  ViewRenderer& operator=(const ViewRenderer&) = delete;

  // Paints the whole picture anew for the scene; what was asked before is dropped.
  void Render(ViewScene scene);
  // Paints the operations of the scene's record up to the snapshot's end (a later snapshot of
  // the same record, taken before its next clear) over the picture.
  void Extend(CanvasRecord::Snapshot record);
  // Waits until everything asked for is painted.
  void Settle() const;
  // Whether a whole picture is asked for and not yet painted.
  bool Rendering() const;

  // Calls read(picture) with the latest picture (null before the first), which is not painted
  // on meanwhile; false, without calling it, while the thread is painting on it: the window's
  // thread never waits for it.
  bool TryRead(const std::function<void(const QImage&)>& read) const;
  // The latest picture once everything asked for is painted; it holds until the next request.
  const QImage& Settled() const;

 private:
  void Loop();
  // Paints the snapshot's operations beyond those painted, in batches, while no scene comes.
  void PaintMore(const CanvasRecord::Snapshot& record, std::uint64_t generation);
  // Tells the receiver that the device pixels changed (with state_ held).
  void Notify(const QRect& area);
  // Where no thread could be started: paints what is asked at once, on the calling thread.
  void PaintHere(std::optional<ViewScene> scene, std::optional<CanvasRecord::Snapshot> more);

  QObject* receiver_;  // outlives the thread
  std::function<void(QRect)> changed_;

  mutable std::mutex state_;
  mutable std::condition_variable wake_;  // work came, or the thread is to end
  mutable std::condition_variable idle_;  // the thread finished what it took
  std::optional<ViewScene> pendingScene_;
  std::optional<CanvasRecord::Snapshot> pendingMore_;
  std::atomic<std::uint64_t> generation_{0};  // of the latest scene asked for
  std::atomic<bool> quit_{false};
  bool busy_ = false;
  bool havePicture_ = false;
  QRect dirty_;
  bool notifyPosted_ = false;

  // Only the thread's own: the scene of the picture, and how far its record is painted.
  ViewScene current_;
  CanvasRecord::Position painted_;
  ViewPainter painter_;

  mutable std::mutex pictureLock_;
  QImage picture_;

  std::thread thread_;
};
