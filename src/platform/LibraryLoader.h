#pragma once

#include <string>

namespace platform {

// Loads a shared library at run time (SDL_LoadObject) and looks up its functions, noting the
// ones it lacks; for libraries the game's start should not wait for. The library stays loaded.
class LibraryLoader {
 public:
  explicit LibraryLoader(const char* file);

  template <class Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Lookup(name));
  }
  // Whether the library loaded and had every function looked up; else why not (the library is
  // then given back).
  bool Done(std::string& why);

 private:
  void* Lookup(const char* name);

  std::string file_;
  void* object_ = nullptr;
  std::string error_;
  std::string missing_;
};

// A library's table of functions and how loading it went.
template <class Table>
struct LoadedLibrary {
  Table table;
  bool ok = false;
  std::string why;
  // The table; null, with the reason, when the library did not load.
  const Table* Get(std::string& reason) const {
    if (!ok) reason = why;
    return ok ? &table : nullptr;
  }
};

}  // namespace platform
