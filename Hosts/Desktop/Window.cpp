/*
 * Opens an SDL window and copies finished pictures into it. The constructor starts SDL's video,
 * settles the size and leaves the window hidden; the first Present shows it. The destructor
 * removes the window before it shuts SDL down.
 */
#include "Window.h"

#include <algorithm>
#include <utility>

#include "Drawing/Viewport.h"
#include "Scenes.h"
#include "Sprites.h"

namespace pigment {
namespace {

constexpr PixelSize kIconSize{130, 130};
constexpr PixelSize kSmallestSize{90, 160};
constexpr float kShareOfDisplay = 0.88f;  // Leaves room for the title bar.
constexpr int kUsualRefreshRate = 60;

void StartVideo() {
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The hints above steer how video starts, so they come first; the one below must wait until the
  // driver's name is known.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("no display to open a window on");

  // X11 takes plain pixels, which spares loading OpenGL.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_StopTextInput();
}

PixelSize SizeThatFits() {
  // Serves as the fallback if SDL cannot tell the display's bounds.
  SDL_Rect room{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &room);
  // The smaller ratio wins, which keeps the canvas's proportions. In a room of 1280 by 720, a
  // canvas of 100 by 200 would get 0.88 * min(12.8, 3.6) = 3.168, and so a window of 316 by 633.
  const float scale = kShareOfDisplay * std::min(static_cast<float>(room.w) / kCanvasSize.x,
                                                 static_cast<float>(room.h) / kCanvasSize.y);
  return {static_cast<int>(kCanvasSize.x * scale), static_cast<int>(kCanvasSize.y * scale)};
}

}  // namespace

Window::Window(std::optional<PixelSize> size) {
  StartVideo();
  const auto [width, height] = size ? *size : SizeThatFits();
  window_.reset(SDL_CreateWindow(kGameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
  if (!window_) ThrowSdlError("cannot open a window");
  // A smaller size that was asked for lowers the minimum: 60 by 100 stays 60 by 100.
  SDL_SetWindowMinimumSize(window_.get(), std::min(width, kSmallestSize.width),
                           std::min(height, kSmallestSize.height));
  SDL_SetWindowIcon(window_.get(), RenderSprite("logo", kIconSize).get());
}

Window::~Window() {
  window_.reset();
  SDL_Quit();
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

double Window::RefreshInterval() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // An unknown rate is reported as 0, and 60 then gives about 16.7 ms.
  return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Window::Present(SDL_Surface& picture, PixelRect changed) {
  // Only once, or a minimised window would come back by itself.
  if (!std::exchange(hasBeenShown_, true)) SDL_ShowWindow(window_.get());
  // Fetched on every call, because resizing the window invalidates its surface.
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) ThrowSdlError("cannot draw in the window");
  SDL_Rect area = ToSdl(changed);
  // The blit writes the clipped rectangle back into `area`, so the update covers just what was
  // copied.
  SDL_BlitSurface(&picture, &area, screen, &area);
  SDL_UpdateWindowSurfaceRects(window_.get(), &area, 1);
}

}  // namespace pigment
