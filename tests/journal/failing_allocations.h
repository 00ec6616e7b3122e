#pragma once

// Memory that cannot be had, injected: the nth allocation through operator new on the thread that
// armed it fails with std::bad_alloc, once. Other threads allocate as usual. Linking this file
// replaces the program's operator new and delete.
namespace failing_allocations {

void FailNth(long nth);
void Disarm();
// Whether the failure armed last was thrown.
bool Failed();

}  // namespace failing_allocations
