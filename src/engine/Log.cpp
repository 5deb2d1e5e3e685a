/*
 * Sends each message to standard error and to the registered sinks, all held in one function-local
 * state. Info, Warning and Error funnel into Write; LogCapture is a sink that stores lines between
 * its construction and destruction.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <string>

namespace engine {

namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool verbose = false;
};
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Info(std::string_view msg) {
  Write(LogLevel::Info, msg);
}
void Log::Warning(std::string_view msg) {
  Write(LogLevel::Warning, msg);
}
void Log::Error(std::string_view msg) {
  Write(LogLevel::Error, msg);
}

void Log::Write(LogLevel level, std::string_view msg) {
  auto& s = State();
  if (level != LogLevel::Info || s.verbose) {
    const char* tag = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(msg.size()), msg.data());
  }
  auto sinks = s.sinks;  // a sink may remove itself
  // Sinks run in id order and receive Info lines even when verbose is off.
  for (auto& [id, sink] : sinks) sink(level, msg);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  State().sinks.erase(id);
}
void Log::SetVerbose(bool on) {
  State().verbose = on;
}

LogCapture::LogCapture() {
  // The sink keeps a pointer to this object, so the destructor must remove it before lines_ goes
  // away.
  id_ = Log::AddSink([this](LogLevel l, std::string_view m) {
    lines_.push_back({l, std::string(m)});
  });
}
LogCapture::~LogCapture() {
  Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view needle) const {
  for (auto& l : lines_)
    if (l.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace engine
