/*
 * Turns the command line into Options, or throws with a message for the user. The arguments are
 * read once from left to right, so a repeated option takes its last value. A default save file is
 * worked out only after that, from XDG_DATA_HOME, then HOME, then the account's own entry.
 */
#include "Options.h"

#include <pwd.h>
#include <unistd.h>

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
  // The digits must reach the end, so "540px" is refused. Empty text and a number too large for an
  // int pass this test but leave `side` at 0, which the range refuses.
  const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
  return isNumber && side >= 1 && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

PixelSize ParseSize(std::string_view text) {
  // Splits at the first x: "540x960x2" leaves "960x2" for the height, which is refused.
  if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument("--size takes a size such as 540x960, with sides of at most " +
                              std::to_string(kLargestSide));
}

// A relative one is of no use: progress would depend on where the game was started.
std::optional<std::filesystem::path> AbsoluteFolder(const char* name) {
  // An unset variable, an empty one and a relative path are treated alike, and the caller goes on
  // to its next choice.
  if (!name || name[0] != '/') return std::nullopt;
  return name;
}

std::filesystem::path HomeFolder() {
  if (const auto home = AbsoluteFolder(std::getenv("HOME"))) return *home;
  const passwd* account = getpwuid(getuid());
  if (const auto home = AbsoluteFolder(account ? account->pw_dir : nullptr)) return *home;
  throw std::invalid_argument("this account has no home folder, so name a file with --save");
}

std::filesystem::path DataFolder() {
  const auto chosen = AbsoluteFolder(std::getenv("XDG_DATA_HOME"));
  return chosen ? *chosen : HomeFolder() / ".local/share";
}

}  // namespace

Options ParseOptions(const std::vector<std::string_view>& arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option(arguments[i]);
    // Moves `i` on to the value, so that the loop does not take it for an option. Call it once at
    // most for each option.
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
  // Skipped for --help and --version, so that these work even for an account without a home
  // folder.
  if (options.save.empty() && !options.help && !options.version) {
    options.save = DataFolder() / "pigment/save.db";
  }
  return options;
}

}  // namespace pigment
