#pragma once

#include <string_view>

namespace pigment {

// The bytes of a file that is built into the executable. Empty for an unknown name.
std::string_view EmbeddedAsset(std::string_view name);

}  // namespace pigment
