#include "failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace failing_allocations {
namespace {

// Read on every thread, counted down on the armed one only.
std::atomic<std::thread::id> armedThread;
std::atomic<long> left = 0;
std::atomic<std::size_t> leastBytes = 0;
bool failed = false;

bool FailsNow(std::size_t size) {
  if (left.load(std::memory_order_relaxed) == 0) return false;
  if (std::this_thread::get_id() != armedThread.load(std::memory_order_relaxed)) return false;
  if (size < leastBytes.load(std::memory_order_relaxed)) return false;
  if (--left > 0) return false;
  failed = true;
  return true;
}

void* Allocate(std::size_t size) {
  if (FailsNow(size)) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void FailNth(long nth) { FailNthOfAtLeast(nth, 0); }

void FailNthOfAtLeast(long nth, std::size_t bytes) {
  armedThread = std::this_thread::get_id();
  failed = false;
  leastBytes = bytes;
  left = nth;
}

void Disarm() { left = 0; }

bool Failed() { return failed; }

}  // namespace failing_allocations

// Every form of new and delete that the library pairs: a temporary buffer of std::stable_sort is
// taken with the nothrow new and handed back to the plain delete.
void* operator new(std::size_t size) { return failing_allocations::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return failing_allocations::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void* operator new[](std::size_t size) { return failing_allocations::Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
