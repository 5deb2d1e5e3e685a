/*
 * Starts an Xvfb server, runs the game in it and works the game's window from outside. Input,
 * window search and geometry go through xdotool child processes, while pixel reads and the close
 * message use a libX11 connection opened and closed within each call. Launch must succeed first,
 * because it finds the window id that the other window calls pass on. Canvas points are turned
 * into pixels from a freshly read window size, so clicks and captures follow a resize.
 */
#include "virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "wait_until.h"

namespace e2e {

namespace {

// libX11, opened at run time: the tests need only a few calls and link no X library.
struct X11 {
  void* lib = nullptr;
  // The types come from the Xlib header through decltype, which names the functions without
  // needing them at link time.
  decltype(&XOpenDisplay) openDisplay = nullptr;
  decltype(&XCloseDisplay) closeDisplay = nullptr;
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XSendEvent) sendEvent = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XGetImage) getImage = nullptr;

  // The library is loaded once, on the first call, and stays loaded. A missing library or symbol
  // leaves null pointers behind, so ok() has to be checked before any of them is called.
  static const X11& Get() {
    static X11 x = [] {
      X11 x;
      x.lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
      if (!x.lib) return x;
      x.openDisplay = reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(x.lib, "XOpenDisplay"));
      x.closeDisplay = reinterpret_cast<decltype(&XCloseDisplay)>(dlsym(x.lib, "XCloseDisplay"));
      x.internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(x.lib, "XInternAtom"));
      x.sendEvent = reinterpret_cast<decltype(&XSendEvent)>(dlsym(x.lib, "XSendEvent"));
      x.flush = reinterpret_cast<decltype(&XFlush)>(dlsym(x.lib, "XFlush"));
      x.getImage = reinterpret_cast<decltype(&XGetImage)>(dlsym(x.lib, "XGetImage"));
      return x;
    }();
    return x;
  }
  bool ok() const {
    return openDisplay && closeDisplay && internAtom && sendEvent && flush && getImage;
  }
};

// Only makes a name; the pid keeps parallel test processes apart and the counter separates calls
// within one. Process 4210 gets "/tmp/zentara-e2e-4210-xdotool-0" first, then the same name ending
// in 1.
std::string TempFile(const std::string& tag) {
  static int counter = 0;
  return "/tmp/zentara-e2e-" + std::to_string(getpid()) + "-" + tag + "-" +
         std::to_string(counter++);
}

}  // namespace

// Needs libX11 with its six functions as well as the two programs, since pixel reads and Close
// depend on it.
bool VirtualDisplayAvailable() {
  return !FindProgram("Xvfb").empty() && !FindProgram("xdotool").empty() && X11::Get().ok();
}

VirtualDisplay::~VirtualDisplay() {
  Stop();
}

bool VirtualDisplay::Start(int width, int height) {
  std::string xvfb = FindProgram("Xvfb");
  if (xvfb.empty()) return false;
  int fds[2];
  if (pipe(fds) != 0) return false;
  // The server writes the display number it chose to the pipe, then serves.
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // With -noreset the server keeps its state when the last client disconnects, which happens often
  // here because each xdotool run and pixel read is a short connection.
  bool started = server_.Start(xvfb,
                               {"-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                "-nolisten", "tcp", "-noreset"},
                               {}, "/dev/null");
  // The parent's copy of the write end has to go, or a server that dies early would never show as
  // end of file and the loop below would run its full 15 seconds.
  close(fds[1]);
  if (!started) {
    close(fds[0]);
    return false;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < deadline) {
    // The short poll lets the deadline be checked again. The number may arrive in pieces, so
    // reading goes on until the newline: "9" and then "9\n" give ":99".
    if (poll(&p, 1, 100) > 0) {
      char buf[16];
      ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
      if (number.find('\n') != std::string::npos) break;
    }
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) {
    Stop();
    return false;
  }
  name_ = ":" + number;
  return true;
}

// Can be called again after the server has ended; it then only clears the name.
void VirtualDisplay::Stop() {
  if (server_.running()) {
    server_.Signal(SIGTERM);
    if (!server_.Wait(5)) server_.Kill();
  }
  name_.clear();
}

// The display name is copied here, so the display must already have been started.
GameWindow::GameWindow(const VirtualDisplay& display, std::string logPath)
    : display_(display.name()), log_(std::move(logPath)) {}

GameWindow::~GameWindow() {
  if (game_.running()) {
    game_.Signal(SIGTERM);
    if (!game_.Wait(5)) game_.Kill();
  }
}

// A run that succeeds without printing gives an empty string, not nullopt, so callers that only
// need success test has_value().
std::optional<std::string> GameWindow::XDoTool(const std::vector<std::string>& args) const {
  std::string out = TempFile("xdotool");
  auto code = RunProgram(FindProgram("xdotool"), args, 20, out, {{"DISPLAY", display_}});
  std::string text = ReadFile(out);
  std::remove(out.c_str());
  if (!code || *code != 0) return std::nullopt;
  return text;
}

bool GameWindow::Launch(const std::string& dataDir, const std::vector<std::string>& extraArgs,
                        double seconds) {
  std::vector<std::string> args{"--data-dir", dataDir};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  // No sound card on a test machine: the dummy driver keeps the output free of ALSA noise.
  // In a sanitizer build the leak check stays off for the windowed game: the X and GL libraries
  // SDL loads (and partly unloads again) keep allocations it would report, none of them the
  // game's. The offscreen and headless tests run the game's own code with the leak check on.
  std::string asan = "detect_leaks=0";
  // The sanitizer lets a later option override an earlier one, so the leak check stays off even if
  // the caller's own options turn it on.
  if (const char* own = std::getenv("ASAN_OPTIONS")) asan = std::string(own) + ":" + asan;
  std::vector<std::pair<std::string, std::string>> env{
      {"DISPLAY", display_}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", asan}};
  env.insert(env.end(), env_.begin(), env_.end());
  // Forgets the window of an earlier launch, so that the loop searches for the new one.
  window_.clear();
  if (!game_.Start(ZENTARA_EXE, args, env, log_)) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string pid = std::to_string(game_.pid());
  while (std::chrono::steady_clock::now() < deadline) {
    if (window_.empty()) {
      if (auto out = XDoTool({"search", "--onlyvisible", "--pid", pid, "--name", "^Zentara$"})) {
        std::istringstream ss(*out);
        ss >> window_;
      }
    }
    // Ready once the first frame is on screen: a new window is black until then.
    if (!window_.empty()) {
      int w, h;
      if (Size(w, h))
        if (auto p = PixelAt(w / 2, h / 2); p && *p != 0) return true;
    }
    // Doubles as the pause between looks. Wait returns an optional, so an exit code of 0 counts as
    // ended too.
    if (game_.Wait(0.2)) return false;  // it ended before showing a window
  }
  return false;
}

bool GameWindow::Size(int& width, int& height) const {
  auto out = XDoTool({"getwindowgeometry", "--shell", window_});
  if (!out) return false;
  // Starting from zero makes a missing WIDTH or HEIGHT line end in false.
  width = height = 0;
  std::istringstream ss(*out);
  std::string line;
  while (std::getline(ss, line)) {
    if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
    if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
  }
  return width > 0 && height > 0;
}

// Fits the whole canvas into the window, centres it and flips y, which grows upwards on the canvas
// and downwards in the window. In a 1280 x 1024 window the scale is 1024 / 1920 = 0.533, the
// canvas is 576 pixels wide and left is 352, so canvas point (270, 480) lands on pixel (496, 768).
bool GameWindow::CanvasToWindow(float x, float y, int& px, int& py) const {
  int w, h;
  if (!Size(w, h)) return false;
  float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  float left = (w - kCanvasWidth * scale) / 2, top = (h - kCanvasHeight * scale) / 2;
  px = static_cast<int>(left + x * scale + 0.5f);
  py = static_cast<int>(top + (kCanvasHeight - y) * scale + 0.5f);
  return true;
}

bool GameWindow::ClickCanvas(float x, float y) {
  int px, py;
  if (!CanvasToWindow(x, y, px, py)) return false;
  // The pointer moves first because mousedown presses wherever the pointer is.
  if (!XDoTool({"mousemove", "--window", window_, std::to_string(px), std::to_string(py)}))
    return false;
  // A press and a release a few frames apart, as a finger gives them.
  if (!XDoTool({"mousedown", "1"})) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return XDoTool({"mouseup", "1"}).has_value();
}

bool GameWindow::ResizeTo(int width, int height) {
  return XDoTool({"windowsize", window_, std::to_string(width), std::to_string(height)})
      .has_value();
}

// --sync makes xdotool wait until the window is really hidden.
bool GameWindow::Unmap() {
  return XDoTool({"windowunmap", "--sync", window_}).has_value();
}

bool GameWindow::Map() {
  return XDoTool({"windowmap", "--sync", window_}).has_value();
}

std::optional<unsigned> GameWindow::PixelAt(int x, int y) const {
  const X11& x11 = X11::Get();
  if (!x11.ok() || window_.empty()) return std::nullopt;
  Display* d = x11.openDisplay(display_.c_str());
  if (!d) return std::nullopt;
  std::optional<unsigned> result;
  Window w = std::stoul(window_);
  if (XImage* img = x11.getImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap)) {
    // XGetPixel and XDestroyImage are macros that call through pointers inside the image, so they
    // need no entry in the X11 table.
    unsigned long v = XGetPixel(img, 0, 0);
    result = static_cast<unsigned>(v & 0xFFFFFF);
    XDestroyImage(img);
  }
  x11.closeDisplay(d);
  return result;
}

std::optional<std::vector<unsigned>> GameWindow::CaptureCanvas(float x, float y, float width,
                                                               float height) const {
  int left = 0, top = 0, right = 0, bottom = 0;
  // The box's upper-left canvas corner is y + height, because y is flipped. In a 1280 x 1024
  // window the box (0, 0, 540, 960) covers pixels from (352, 512) up to (640, 1024).
  if (!CanvasToWindow(x, y + height, left, top) || !CanvasToWindow(x + width, y, right, bottom))
    return std::nullopt;
  const X11& x11 = X11::Get();
  if (!x11.ok() || window_.empty() || right <= left || bottom <= top) return std::nullopt;
  Display* d = x11.openDisplay(display_.c_str());
  if (!d) return std::nullopt;
  std::optional<std::vector<unsigned>> result;
  Window w = std::stoul(window_);
  const int cw = right - left, ch = bottom - top;
  if (XImage* img = x11.getImage(d, w, left, top, cw, ch, AllPlanes, ZPixmap)) {
    std::vector<unsigned> pixels;
    pixels.reserve(static_cast<size_t>(cw) * ch);
    for (int py = 0; py < ch; ++py)
      for (int px = 0; px < cw; ++px) pixels.push_back(XGetPixel(img, px, py) & 0xFFFFFF);
    XDestroyImage(img);
    result = std::move(pixels);
  }
  x11.closeDisplay(d);
  return result;
}

bool GameWindow::WaitUntilStill(const engine::Rect& box, const std::vector<unsigned>& before,
                                double seconds, double heldSeconds) const {
  // A slow frame (a loaded machine, a sanitizer build) can leave a sliding panel unchanged
  // between two looks, so the pixels must hold for a while, not just once.
  using Clock = std::chrono::steady_clock;
  const auto held = std::chrono::duration<double>(heldSeconds);
  auto last = CaptureCanvas(box.x, box.y, box.width, box.height);
  auto since = Clock::now();
  return WaitUntil(
      [&] {
        auto now = CaptureCanvas(box.x, box.y, box.width, box.height);
        // The hold time restarts on a failed capture, on any change, and while the box still looks
        // as it did before. So a panel that has not begun to move never counts as settled, and one
        // that last changed at 1.0 s passes from 1.6 s on with the default hold.
        if (!now || !last || *now != *last || *now == before) {
          last = std::move(now);
          since = Clock::now();
          return false;
        }
        return Clock::now() - since >= held;
      },
      seconds, std::chrono::milliseconds(100));
}

bool GameWindow::Close() {
  const X11& x11 = X11::Get();
  if (!x11.ok() || window_.empty()) return false;
  Display* d = x11.openDisplay(display_.c_str());
  if (!d) return false;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = std::stoul(window_);
  ev.xclient.message_type = x11.internAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(x11.internAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the X server delivers the event to the client that created the
  // window, here the game. True means only that the message was sent; WaitExit tells whether the
  // game ended.
  bool sent = x11.sendEvent(d, ev.xclient.window, False, NoEventMask, &ev) != 0;
  x11.flush(d);
  x11.closeDisplay(d);
  return sent;
}

std::optional<int> GameWindow::WaitExit(double seconds) {
  return game_.Wait(seconds);
}

}  // namespace e2e
