/*
 * Joins SDL to C++: its objects get owners that free them, its errors become exceptions, and the
 * game's rectangles and bytes become its own types.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Geometry.h"

namespace pigment {

// For use as a deleter; unique_ptr does not call it for a null pointer.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Call it straight after the failure, before another SDL call can replace the message.
[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// The bytes must outlive the stream.
inline SDL_RWops* ReadFrom(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

inline SDL_Rect ToSdl(PixelRect rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

}  // namespace pigment
