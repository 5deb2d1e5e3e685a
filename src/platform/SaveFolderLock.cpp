/*
 * Takes a non-blocking flock on an opened folder and holds it through the descriptor until the
 * object goes.
 */
#include "platform/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) close(fd_);
}

SaveFolderLock::Result SaveFolderLock::Acquire(const std::string& folder, std::string& error) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    int e = errno;
    close(fd);
    if (e == EWOULDBLOCK) return Result::HeldElsewhere;
    error = std::strerror(e);
    return Result::Failed;
  }
  // Only now is an earlier lock given up, so a failed Acquire keeps it.
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return Result::Locked;
}

}  // namespace platform
