/*
 * Collects every missing function name before Done gives the verdict, so one message can name them
 * all.
 */
#include "platform/LibraryLoader.h"

#include <SDL.h>

namespace platform {

LibraryLoader::LibraryLoader(const char* file) : file_(file), object_(SDL_LoadObject(file)) {
  // Copied at once, since later SDL calls may overwrite the message.
  if (!object_) error_ = SDL_GetError();
}

void* LibraryLoader::Lookup(const char* name) {
  void* f = object_ ? SDL_LoadFunction(object_, name) : nullptr;
  if (object_ && !f) missing_ += (missing_.empty() ? "" : ", ") + std::string(name);
  return f;
}

bool LibraryLoader::Done(std::string& why) {
  if (!object_) {
    why = error_;
    return false;
  }
  if (missing_.empty()) return true;
  why = file_ + " has no " + missing_;
  // Pointers already handed out by Find dangle after this.
  SDL_UnloadObject(object_);
  object_ = nullptr;
  return false;
}

}  // namespace platform
