/*
 * Turns a level's picture into two grids of ids, one for the regions and one for the paints.
 * Regions and Colors run the same reader over the same rows, each with its own side of the bar and
 * its own legend, and a letter's place in the legend becomes its id. An unknown letter or a
 * missing bar raises std::invalid_argument instead of giving a partial grid.
 */
#include "LevelTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pigment {
namespace {

enum class Side { Left, Right };

int IdOf(char letter, std::string_view legend) {
  // Tested before the legend, so a dot means no id on either side. The ids start at 0, so -1
  // cannot clash with one.
  if (letter == '.') return -1;
  const size_t id = legend.find(letter);
  if (id == std::string_view::npos) {
    throw std::invalid_argument(std::string("malformed level: unknown letter ") + letter);
  }
  return static_cast<int>(id);
}

// Reads the letters on one side of the bar.
Grid Read(std::string_view rows, Side side, std::string_view legend) {
  Grid grid;
  while (!rows.empty()) {
    const std::string_view line = rows.substr(0, rows.find('\n'));
    // Drops the line break as well. The last line may have none, and removing more than is left is
    // undefined, hence the min.
    rows.remove_prefix(std::min(line.size() + 1, rows.size()));
    // The raw strings open with a line break, and some end in an indent before the closing
    // bracket; neither is a row of the board.
    if (line.find_first_not_of(' ') == std::string_view::npos) continue;

    const size_t bar = line.find('|');
    if (bar == std::string_view::npos) {
      throw std::invalid_argument("malformed level: no bar in the row " + std::string(line));
    }
    auto& row = grid.emplace_back();
    for (const char letter : side == Side::Left ? line.substr(0, bar) : line.substr(bar + 1)) {
      // Spaces only separate, so aab reads the same as a a b. A tab is not skipped: IdOf rejects
      // it as an unknown letter.
      if (letter != ' ') row.push_back(IdOf(letter, legend));
    }
  }
  return grid;
}

}  // namespace

// The alphabet limits a level to 26 regions.
Grid LevelTable::Regions() const { return Read(rows, Side::Left, "abcdefghijklmnopqrstuvwxyz"); }

Grid LevelTable::Colors() const { return Read(rows, Side::Right, paints); }

}  // namespace pigment
