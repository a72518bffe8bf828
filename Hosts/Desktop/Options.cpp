#include "Options.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pigment {
namespace {

constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
  return isNumber && side >= 1 && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(std::string_view text) {
  if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument("--size takes a size such as 540x960, with sides of at most " +
                              std::to_string(kLargestSide));
}

std::filesystem::path DataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  const std::filesystem::path chosen = variable("XDG_DATA_HOME");
  return chosen.is_absolute() ? chosen : variable("HOME") / ".local/share";
}

}  // namespace

Options ParseOptions(const std::vector<std::string_view>& arguments) {
  Options options;
  options.save = DataFolder() / "pigment/save.db";
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option(arguments[i]);
    const auto value = [&] {
      if (++i == arguments.size() || arguments[i].empty()) {
        throw std::invalid_argument(option + " needs a value");
      }
      return arguments[i];
    };
    if (option == "--save") {
      options.save = value();
    } else if (option == "--size") {
      options.size = ParseSize(value());
    } else if (option == "--verbose") {
      options.verbose = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  return options;
}

}  // namespace pigment
