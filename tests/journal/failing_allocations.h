#pragma once

#include <cstddef>

// Memory that cannot be had, injected: the nth allocation through operator new on the thread that
// armed it fails with std::bad_alloc, once. Other threads allocate as usual. Linking this file
// replaces the program's operator new and delete.
namespace failing_allocations {

void FailNth(long nth);
// The same, counting only the allocations of at least `bytes`: those made by the size of the data,
// which are the ones to fail first when memory runs short.
void FailNthOfAtLeast(long nth, std::size_t bytes);
void Disarm();
// Whether the failure armed last was thrown.
bool Failed();

}  // namespace failing_allocations
