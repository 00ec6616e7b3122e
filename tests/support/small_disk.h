#pragma once

#include <QString>

// A file system of 64 KiB that only this test program sees, for saves onto a full disk: a tmpfs
// mounted in a mount namespace of the program's own, as root or else as root of a user namespace
// of its own. The mount goes with the program.
struct SmallDisk {
  QString folder;   // where it is mounted; empty when it could not be
  QString whyNone;  // why not, when it could not be
};

// Mounts it. Call first in main(), while the program has one thread: a namespace is the calling
// thread's, and the threads started later inherit it.
void MountSmallDisk();
const SmallDisk& TheSmallDisk();
// Unmounts it and removes its folder.
void RemoveSmallDisk();
