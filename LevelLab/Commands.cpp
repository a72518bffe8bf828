/*
 * Maps the first command-line word to a command, hands that command the words after it, and turns
 * the outcome into an exit status. The commands write to the stream they are given and report
 * trouble by throwing, so Run alone decides how a complaint reads. A mistake in the arguments gets
 * a pointer to the help text, while a failure during the work gets its message alone.
 */
#include "Commands.h"

#include <cstdlib>
#include <span>
#include <stdexcept>

#include "Commission.h"
#include "Designer.h"
#include "LevelTable.h"
#include "Levels.h"
#include "Solver.h"

namespace pigment::lab {
namespace {

using Args = std::span<const std::string>;

// The ranges and defaults here are typed by hand. They repeat numbers that ParseCommission
// enforces, such as 3 to 9 for the side and 50000 states, so a change there needs one here too.
constexpr const char* kUsage = R"(usage: levellab COMMAND

  dump               print every level: SET NUMBER SIDE REGIONS, its region ids, its colour ids
  solve SET NUMBER   print a solution as from:to:colour moves, a shortest one if that can be proved
  design OPTIONS     search for a new level, and print its table for the catalogue
  help               print this text

options of design:
  --side N           cells along one side, 3 to 9
  --regions N        how many regions
  --style NAME       rectangles (the default), mirror, diagonal, half-turn, two-mirrors,
                     two-diagonals or quarter-turn
  --layout ROWS      a layout drawn by hand, as in aab/cdb/cee, in place of the three above
  --paint R/B/Y      how many cells are red, blue and yellow
  --moves N[-M]      the fewest moves that solve it
  --touch N          regions that the solution must use (default: three quarters of them)
  --states N         the most states that the proof may take (default: 50000)
  --attempts N       how often to start afresh (default: 100)
  --seed N           the same seed gives the same level (default: 1)

example: levellab design --side 5 --regions 8 --style mirror --paint 5/6/5 --moves 9
)";

void PrintIds(const Grid& grid, std::ostream& out) {
  for (const auto& row : grid) {
    for (size_t i = 0; i < row.size(); ++i) out << (i > 0 ? " " : "") << row[i];
    out << '\n';
  }
}

// Prints each row twice, as region letters and then as paint, so that region 2 shows as 'c' and a
// bare cell as a dot. Letters stay within a to z only while there are at most 26 regions.
void PrintTable(const Level& level, std::ostream& out) {
  const std::string_view paints = LevelTable{}.paints;
  out << "  {" << level.chunksNum << ", R\"(\n";
  for (const auto& row : level.blocks) {
    out << "    ";
    // Adding an int to 'a' gives an int, which would print as a number without the cast.
    for (const Block& block : row) out << static_cast<char>('a' + block.belong) << ' ';
    out << '|';
    for (const Block& block : row) {
      // The test for kNoColor must come first, because that value stands for no paint and is not
      // an index into paints.
      out << ' ' << (block.colorId == kNoColor ? '.' : paints[block.colorId]);
    }
    out << '\n';
  }
  out << "  )\"},\n";
}

void DumpCommand(Args args, std::ostream& out) {
  if (!args.empty()) throw std::invalid_argument("dump takes no arguments");
  const Levels catalogue;
  for (const auto& [set, levels] : catalogue.levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
      const Level& level = levels[i];
      // Levels are numbered from 1 for the user, and SolveCommand subtracts the 1 again.
      out << set << ' ' << i + 1 << ' ' << level.blocks.size() << ' ' << level.chunksNum << '\n';
      PrintIds(*level.chunksLocation, out);
      PrintIds(*level.colorLocation, out);
    }
  }
}

void SolveCommand(Args args, std::ostream& out) {
  if (args.size() != 2) throw std::invalid_argument("solve takes a set and a level number");
  const Levels catalogue;
  const auto set = catalogue.levels.find(args[0]);
  if (set == catalogue.levels.end()) {
    std::string known;
    for (const auto& [key, levels] : catalogue.levels) known += " " + key;
    throw std::invalid_argument("there is no set '" + args[0] + "'; the sets are" + known);
  }
  const auto& [key, levels] = *set;
  // The size of the set is the upper limit, which keeps the index below within the vector. An
  // empty set would have the range 1 to 0, so no number would pass.
  const int number = ParseNumber("a level of " + key, args[1], 1, static_cast<int>(levels.size()));

  // Empty before the first move and a space from then on, so the line has no blank at either end.
  const char* separator = "";
  for (const Move& move : Solve(levels[number - 1])) {
    out << separator << move.from << ':' << move.to << ':' << move.colorId;
    separator = " ";
  }
  out << '\n';
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return EXIT_FAILURE;
  }
  const std::string& command = args.front();
  // A view into args, not a copy. The check for an empty list above is what makes subspan(1)
  // valid, and a command without arguments gets an empty span.
  const Args rest = Args(args).subspan(1);
  try {
    if (command == "dump") {
      DumpCommand(rest, out);
    } else if (command == "solve") {
      SolveCommand(rest, out);
    } else if (command == "design") {
      // The options are parsed before the search begins, and the table is printed only after it
      // succeeds. Progress goes to err, so out receives nothing but the table.
      PrintTable(Design(ParseCommission(rest), err), out);
    } else if (command == "help" || command == "--help") {
      out << kUsage;
    } else {
      throw std::invalid_argument("there is no command '" + command + "'");
    }
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& mistake) {
    err << "levellab: " << mistake.what() << " (see 'levellab help')\n";
  } catch (const std::runtime_error& failure) {
    err << "levellab: " << failure.what() << '\n';
  }
  // Both handlers fall through to here.
  return EXIT_FAILURE;
}

}  // namespace pigment::lab
