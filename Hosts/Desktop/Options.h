/*
 * Describes what the command line can ask for: the texts for the user, the parsed result and the
 * function that fills it in.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Geometry.h"

namespace pigment {

inline constexpr std::string_view kUsage =
    "usage: pigment [--save FILE] [--size WxH] [--verbose] [--help] [--version]\n";

// Begins with an empty line, so that it can follow kUsage directly.
inline constexpr std::string_view kHelp =
    "\n"
    "  --save FILE  keep progress in FILE (default: pigment/save.db in your data folder)\n"
    "  --size WxH   open a window of this many pixels (default: one that fits the display)\n"
    "  --verbose    write the debug log to standard error\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

struct Options {
  // Can be empty after parsing, but only with --help or --version.
  std::filesystem::path save;
  std::optional<PixelSize> size;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

// Throws std::invalid_argument, with a message for the user.
Options ParseOptions(const std::vector<std::string_view>& arguments);

}  // namespace pigment
