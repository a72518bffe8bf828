#pragma once

#include <cstdlib>

namespace pigment {

// Lets an environment variable turn a brief random test into a long one, or give it other luck.
inline int NumberFromEnvironment(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text ? std::atoi(text) : fallback;
}

}  // namespace pigment
