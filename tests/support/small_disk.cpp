/*
 * Mounts a tiny tmpfs in a private mount namespace and keeps its folder, or the reason for
 * failure, in one static record. The steps run in order and each is skipped once a reason is set,
 * so the first failure is the one reported. Removal does nothing unless the mount succeeded.
 */
#include "small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

SmallDisk& Disk() {
  static SmallDisk disk;
  return disk;
}

QString Failed(const char* step) {
  return QStringLiteral("%1: %2").arg(QString::fromUtf8(step),
                                      QString::fromLocal8Bit(strerror(errno)));
}

// Written in one call, as the kernel takes an id map only whole.
bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return written;
}

// Enters a mount namespace of this process's own; returns why not, or an empty text.
QString EnterMountNamespace() {
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return Failed("unshare(CLONE_NEWNS)");
    return QString();
  }
  // Read before unshare: in the new user namespace the ids are unmapped until the maps are
  // written.
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    return Failed("not root, and unshare(CLONE_NEWUSER | CLONE_NEWNS)");
  }
  // Without privileges the kernel refuses gid_map until setgroups is denied. For uid 1000 the map
  // is "0 1000 1": root inside is that user outside.
  if (!WriteProcFile("/proc/self/setgroups", "deny") ||
      !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    return Failed("the user namespace's maps");
  }
  return QString();
}

}  // namespace

void MountSmallDisk() {
  SmallDisk& disk = Disk();
  char folder[] = "/tmp/velmor-small-disk-XXXXXX";
  if (!mkdtemp(folder)) {
    disk.whyNone = Failed("mkdtemp");
    return;
  }
  disk.whyNone = EnterMountNamespace();
  // What is mounted here stays in this namespace.
  if (disk.whyNone.isEmpty() && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    disk.whyNone = Failed("mount --make-rprivate /");
  }
  if (disk.whyNone.isEmpty() &&
      mount("tmpfs", folder, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
    disk.whyNone = Failed("mount -t tmpfs -o size=64k");
  }
  if (disk.whyNone.isEmpty()) {
    disk.folder = QString::fromLocal8Bit(folder);
  } else {
    rmdir(folder);
  }
}

const SmallDisk& TheSmallDisk() { return Disk(); }

void RemoveSmallDisk() {
  SmallDisk& disk = Disk();
  if (disk.folder.isEmpty()) return;
  const QByteArray folder = disk.folder.toLocal8Bit();
  // A lazy unmount, which succeeds even while files on it are open.
  umount2(folder.constData(), MNT_DETACH);
  rmdir(folder.constData());
  disk.folder.clear();
}
