#pragma once

#include <optional>
#include <string>

#include "Sdl.h"

namespace pigment {

// The game's window. It stays hidden until it has a picture, so that nothing flashes.
class Window {
 public:
  // Without a size, it fits the display. Throws if there is no display.
  explicit Window(std::optional<PixelSize> size);
  Window(const Window&) = delete;
  ~Window();

  PixelSize Size() const;
  // The seconds between two refreshes of its display.
  double RefreshInterval() const;

  void SetTitle(const std::string& title);
  void Present(SDL_Surface& picture, PixelRect changed);

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  bool hasBeenShown_ = false;
};

}  // namespace pigment
