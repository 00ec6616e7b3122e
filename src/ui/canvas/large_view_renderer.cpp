/*
 * Runs a worker loop that paints pictures from requests left in two slots, one for a whole scene
 * and one for a longer record. Render and Extend overwrite their slot and wake the loop, so the
 * newest request wins. state_ guards the slots and flags, pictureLock_ the picture's pixels. A new
 * scene raises generation_, by which painting under way notices that it is outdated. Without a
 * thread, the same requests are painted before the call returns.
 */
#include "large_view_renderer.h"

#include <system_error>

#include <QMetaObject>
#include <QObject>

#include "ui/shared/background_thread.h"

namespace {

// The operations painted between two looks for a newer scene: about a millisecond of work,
// during which the window waits for the picture if it paints.
constexpr std::size_t kOperationsABatch = 4096;

}  // namespace

ViewRenderer::ViewRenderer(QObject* receiver, std::function<void(QRect)> changed)
    : receiver_(receiver), changed_(std::move(changed)) {
  try {
    thread_ = std::thread([this] { Loop(); });
  } catch (const std::system_error&) {
    // No room for another thread: the pictures are painted on the window's thread, as asked.
  }
}

ViewRenderer::~ViewRenderer() {
  if (!thread_.joinable()) return;
  {
    // Set under the lock, so that the thread cannot miss the wake-up between testing its condition
    // and going to sleep.
    const std::lock_guard<std::mutex> lock(state_);
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ViewRenderer::PaintHere(std::optional<ViewScene> scene,
                             std::optional<CanvasRecord::Snapshot> more) {
  if (scene) {
    std::optional<QImage> whole = painter_.Whole(*scene, [] { return false; });
    if (!whole) return;
    picture_ = std::move(*whole);
    current_ = std::move(*scene);
    painted_ = current_.record.End();
    havePicture_ = true;
    changed_(picture_.rect());
  }
  // Without a picture there is nothing to extend and the snapshot is dropped.
  if (more && havePicture_) {
    QRect changed;
    while (painted_.operation < more->End().operation) {
      const ViewPainter::Painted painted = painter_.More(picture_, current_, *more, painted_,
                                                         painted_.operation + kOperationsABatch);
      painted_ = painted.reached;
      changed |= painted.changed;
    }
    changed_(changed);
  }
}

void ViewRenderer::Render(ViewScene scene) {
  if (!thread_.joinable()) {
    PaintHere(std::move(scene), std::nullopt);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(state_);
    pendingScene_ = std::move(scene);
    // The scene's record holds every operation a snapshot taken before it could add.
    pendingMore_.reset();
    ++generation_;
  }
  wake_.notify_all();
}

void ViewRenderer::Extend(CanvasRecord::Snapshot record) {
  if (!thread_.joinable()) {
    PaintHere(std::nullopt, std::move(record));
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(state_);
    // Replacing an unread snapshot loses nothing: the later one holds its operations too, and
    // painting resumes from painted_.
    pendingMore_ = std::move(record);
  }
  wake_.notify_all();
}

void ViewRenderer::Settle() const {
  std::unique_lock<std::mutex> lock(state_);
  // A snapshot without a picture does not count, as Loop leaves it lying until a scene is painted;
  // waiting for it could last forever.
  idle_.wait(lock, [this] { return !busy_ && !pendingScene_ && !(havePicture_ && pendingMore_); });
}

bool ViewRenderer::Rendering() const {
  const std::lock_guard<std::mutex> lock(state_);
  // Loop clears havePicture_ when it takes a scene, which tells a whole picture under way from
  // added batches.
  return pendingScene_.has_value() || (busy_ && !havePicture_);
}

bool ViewRenderer::TryRead(const std::function<void(const QImage&)>& read) const {
  std::unique_lock<std::mutex> lock(pictureLock_, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  read(picture_);
  return true;
}

const QImage& ViewRenderer::Settled() const {
  Settle();
  return picture_;
}

void ViewRenderer::Notify(const QRect& area) {
  if (area.isEmpty()) return;
  // Areas join until the queued call runs, so three batches painted before the window's thread
  // gets to it cause one call.
  dirty_ |= area;
  if (notifyPosted_) return;
  notifyPosted_ = true;
  QMetaObject::invokeMethod(
      receiver_,
      [this] {
        QRect area;
        {
          const std::lock_guard<std::mutex> lock(state_);
          area = dirty_;
          dirty_ = QRect();
          notifyPosted_ = false;
        }
        // Called with state_ released, so that the receiver may ask for a new picture from here.
        changed_(area);
      },
      Qt::QueuedConnection);
}

void ViewRenderer::Loop() {
  YieldToTheWindow();
  std::unique_lock<std::mutex> lock(state_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || pendingScene_ || (havePicture_ && pendingMore_); });
    if (quit_) return;
    busy_ = true;
    const std::uint64_t generation = generation_;
    if (pendingScene_) {
      ViewScene scene = std::move(*pendingScene_);
      pendingScene_.reset();
      // picture_ itself keeps the old image, which TryRead can still show scaled meanwhile.
      havePicture_ = false;
      lock.unlock();
      std::optional<QImage> whole =
          painter_.Whole(scene, [&] { return quit_ || generation_ != generation; });
      lock.lock();
      // Checked again under the lock, since a newer scene may have come after the last look at
      // cancelled().
      if (whole && generation_ == generation) {
        {
          // Taken while state_ is held, so a read callback in TryRead must not call anything that
          // locks state_, or both threads would wait for each other.
          const std::lock_guard<std::mutex> picture(pictureLock_);
          picture_ = std::move(*whole);
        }
        current_ = std::move(scene);
        painted_ = current_.record.End();
        havePicture_ = true;
        Notify(picture_.rect());
      }
    } else {
      CanvasRecord::Snapshot more = std::move(*pendingMore_);
      pendingMore_.reset();
      lock.unlock();
      PaintMore(more, generation);
      lock.lock();
    }
    busy_ = false;
    idle_.notify_all();
  }
}

void ViewRenderer::PaintMore(const CanvasRecord::Snapshot& record, std::uint64_t generation) {
  while (painted_.operation < record.End().operation && !quit_ && generation_ == generation) {
    ViewPainter::Painted painted;
    {
      // Locked for one batch at a time, which lets the window read the picture between batches.
      const std::lock_guard<std::mutex> picture(pictureLock_);
      painted = painter_.More(picture_, current_, record, painted_,
                              painted_.operation + kOperationsABatch);
    }
    painted_ = painted.reached;
    const std::lock_guard<std::mutex> lock(state_);
    Notify(painted.changed);
  }
}
