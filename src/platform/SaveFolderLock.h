#pragma once

#include <string>

namespace platform {

// One game per save folder: an exclusive lock on the folder itself, held while the object
// lives, so a second copy of the game cannot overwrite the first one's progress. Needs no
// write access, so a read-only folder can be locked too.
class SaveFolderLock {
 public:
  enum class Result { Locked, HeldElsewhere, Failed };

  SaveFolderLock() = default;
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // On Failed, error says why.
  Result Acquire(const std::string& folder, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace platform
