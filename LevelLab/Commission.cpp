/*
 * Turns the words after `design` into a Commission. Options first gathers them all as pairs, then
 * ParseCommission takes them out one by one, and whatever remains at the end is refused. The board
 * comes first, because its area limits the paint and its region count limits how many regions can
 * be touched. Faults found on the way go through Reject, which throws the exception that Run
 * reports to the user.
 */
#include "Commission.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <stdexcept>

#include "Solver.h"

namespace pigment::lab {
namespace {

constexpr int kMinSide = 3;
constexpr int kPaletteSize = 3;
constexpr int kMaxMoves = 200;
constexpr int kNoLimit = std::numeric_limits<int>::max();

[[noreturn]] void Reject(const std::string& fault) { throw std::invalid_argument(fault); }

// Gives at least one part, even for empty text, so front() and back() exist for the callers.
// Neighbouring separators leave an empty part between them: "4//5" gives "4", "" and "5".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

// Pairs of `--name value`. Each is taken out as it is read, so that those left over are mistakes.
class Options {
 public:
  explicit Options(std::span<const std::string> args) {
    // Words are read two at a time and the second is taken as it stands, even with a leading dash.
    // So "--seed -5" gets as far as ParseNumber, which refuses it by its range.
    for (size_t i = 0; i < args.size(); i += 2) {
      if (!args[i].starts_with("--")) Reject("expected an option, not '" + args[i] + "'");
      if (i + 1 == args.size()) Reject(args[i] + " needs a value");
      // emplace leaves an existing entry alone and says so in `second`, which exposes the repeated
      // name.
      if (!values.emplace(args[i], args[i + 1]).second) Reject(args[i] + " is given twice");
    }
  }

  bool Has(const std::string& name) const { return values.contains(name); }

  // extract removes the entry, so a second Take of the same name would report it as missing.
  std::string Take(const std::string& name) {
    if (!Has(name)) Reject(name + " is missing");
    return values.extract(name).mapped();
  }
  int TakeNumber(const std::string& name, int least, int most, std::optional<int> usual = {}) {
    // The usual value is returned without a range check, so the caller must pass one that fits.
    return usual && !Has(name) ? *usual : ParseNumber(name, Take(name), least, most);
  }

  void RejectTheRest() const {
    if (!values.empty()) Reject("unexpected option " + values.begin()->first);
  }

 private:
  std::map<std::string, std::string> values;
};

// Letters become region ids, a as 0. For example, aab/cdb/cee becomes the rows 0 0 1, 2 3 1 and 2
// 4 4, which make five regions.
Layout ParseLayout(const std::string& text) {
  const std::vector<std::string> rows = Split(text, '/');
  if (rows.size() < kMinSide || rows.size() > kMaxSide) Reject("--layout needs 3 to 9 rows");
  Grid grid;
  for (const std::string& row : rows) {
    // Each row is held against the number of rows, which rules out ragged grids before FromGrid
    // indexes into them.
    if (row.size() != rows.size()) Reject("--layout must be square");
    grid.emplace_back();
    for (const char letter : row) {
      if (letter < 'a' || letter > 'z') Reject("--layout names its regions a to z");
      grid.back().push_back(letter - 'a');
    }
  }
  Layout layout = Layout::FromGrid(grid);
  for (const Shape& region : layout.regions) {
    // FromGrid makes room up to the highest letter, so using a and c without b leaves region 1
    // with no cells.
    if (region.none()) Reject("--layout skips a letter");
    if (!IsOnePiece(region)) Reject("--layout has a region in several pieces");
  }
  return layout;
}

Style ParseStyle(const std::string& name) {
  const auto style = std::ranges::find(Styles(), name, &Style::name);
  if (style == Styles().end()) Reject("there is no style '" + name + "'");
  return *style;
}

Paint ParsePaint(const std::string& text, int boardArea) {
  const std::vector<std::string> counts = Split(text, '/');
  if (counts.size() != kPaletteSize) Reject("--paint needs three counts, as in 4/3/5");
  // Colours beyond the three that can be given here stay at zero.
  Paint paint{};
  for (int i = 0; i < kPaletteSize; ++i) paint[i] = ParseNumber("--paint", counts[i], 0, boardArea);
  // A move needs room in the region it goes to, so a board without a bare cell could not change.
  if (Total(paint) == 0 || Total(paint) >= boardArea) {
    Reject("--paint must cover some of the board, but not all");
  }
  return paint;
}

}  // namespace

Commission ParseCommission(std::span<const std::string> args) {
  Options options(args);
  Commission c;
  // With a drawn layout, --side, --regions and --style are not taken out. If one of them is given
  // too, RejectTheRest finds it.
  if (options.Has("--layout")) {
    c.layout = ParseLayout(options.Take("--layout"));
    c.side = c.layout->side;
    c.regions = static_cast<int>(c.layout->regions.size());
  } else {
    c.side = options.TakeNumber("--side", kMinSide, kMaxSide);
    c.regions = options.TakeNumber("--regions", 3, std::min(kMaxRegions, c.side * c.side));
    c.style = options.Has("--style") ? ParseStyle(options.Take("--style")) : Styles().front();
  }
  c.paint = ParsePaint(options.Take("--paint"), c.side * c.side);

  const std::vector<std::string> moves = Split(options.Take("--moves"), '-');
  if (moves.size() > 2) Reject("--moves needs a number or a range, as in 15-18");
  // A single number is both front and back, so "9" means 9 to 9. For a range, the first number is
  // the least allowed for the second, and "18-15" is refused.
  c.minMoves = ParseNumber("--moves", moves.front(), 1, kMaxMoves);
  c.maxMoves = ParseNumber("--moves", moves.back(), c.minMoves, kMaxMoves);

  // Three quarters rounded up: 8 regions give 27 / 4 = 6, and 5 regions give 18 / 4 = 4.
  const int threeQuarters = (3 * c.regions + 3) / 4;
  // A move involves two regions, so a solution of maxMoves moves cannot touch more than twice as
  // many. The default is capped as well, since TakeNumber does not check it.
  const int touchable = std::min(c.regions, 2 * c.maxMoves);
  c.minTouched = options.TakeNumber("--touch", 0, touchable, std::min(threeQuarters, touchable));
  c.seed = options.TakeNumber("--seed", 0, kNoLimit, 1);
  c.stateLimit = options.TakeNumber("--states", 1, kProofStates, 50'000);
  c.attempts = options.TakeNumber("--attempts", 1, kNoLimit, 100);
  // Must follow the last Take, or valid options would still be there and count as mistakes.
  options.RejectTheRest();
  return c;
}

int ParseNumber(const std::string& name, const std::string& text, int least, int most) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so "12x" leaves stop short of the
  // end. Empty text and numbers too large for an int come back as errors.
  if (error != std::errc() || stop != end || number < least || number > most) {
    Reject(name + " must be a number from " + std::to_string(least) + " to " +
           std::to_string(most) + ", not '" + text + "'");
  }
  return number;
}

}  // namespace pigment::lab
