#include "memory_settings.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstddef>

#include <QThreadPool>

void ConfigureMemory() {
  // Blocks of a megabyte and more (the sweep's trace, a run's samples, the canvas record's blocks)
  // are mapped on their own and unmapped when freed: the memory of a run that ran out is there
  // again for its message and for the windows and threads opened after it. Left alone, glibc
  // raises this threshold as such blocks are freed and keeps their memory in its heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The threads beside the window share the main arena: an arena of a thread's own reserves 64 MB
  // of address space for the little it allocates (the samples' memory the journal's workers ready
  // ahead of a run, a closed form's failure raised there, Qt's own threads).
  mallopt(M_ARENA_MAX, 1);
  // Qt draws large areas on the threads of its global pool, and waits for ever when one of them
  // cannot be started; what it runs there needs little stack, so each holds half a megabyte of
  // address space rather than eight.
  QThreadPool::globalInstance()->setStackSize(512u << 10);
}

void GiveBackFreeMemory() { malloc_trim(0); }

bool HasRoomToRun() {
  constexpr std::size_t kRoomToRun = std::size_t{32} << 20;
  void* room =
      mmap(nullptr, kRoomToRun, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  munmap(room, kRoomToRun);
  return true;
}
