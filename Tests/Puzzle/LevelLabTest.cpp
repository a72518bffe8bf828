/*
 * Runs the level tool's commands inside the test and checks their status, output and error text.
 * Command turns a line into arguments and collects both streams; ReadTable turns a printed design
 * back into a Level, so that the tests can measure the result instead of comparing text. The last
 * test calls the solver directly, with a level that has no solution.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Commands.h"
#include "Layout.h"
#include "LevelTable.h"
#include "Levels.h"
#include "Solver.h"

namespace pigment::lab {
namespace {

const Levels kCatalogue;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The line is split at white space, so an argument cannot contain a space, and an empty line gives
// no arguments at all.
Outcome Command(const std::string& line) {
  std::istringstream words(line);
  std::ostringstream out;
  std::ostringstream err;
  const int status = Run({std::istream_iterator<std::string>(words), {}}, out, err);
  return {status, out.str(), err.str()};
}

// Reads a printed table as the compiler and the catalogue would.
Level ReadTable(const std::string& text) {
  // The rows lie between R"( and )"}, in the printed table; the 3 skips the opening marks. The
  // side is the number right after the first brace.
  const size_t first = text.find("R\"(") + 3;
  const std::string rows = text.substr(first, text.find(")\"},") - first);
  return LevelTable{std::stoi(text.substr(text.find('{') + 1)), rows}.ToLevel();
}

TEST(LevelLab, DumpsEveryLevelAsIds) {
  const Outcome dump = Command("dump");
  EXPECT_EQ(dump.status, 0);
  EXPECT_NE(dump.out.find("\nclassic 3 3 4\n"
                          "0 0 1\n0 0 1\n2 2 3\n"
                          "2 2 0\n2 -1 -1\n-1 -1 2\n"
                          "classic 4 3 3\n"),
            std::string::npos);

  size_t lines = 0;  // A heading and two grids for each level.
  for (const auto& [set, levels] : kCatalogue.levels) {
    // A 3 by 3 level takes 1 + 2 * 3 = 7 lines.
    for (const Level& level : levels) lines += 1 + 2 * level.blocks.size();
  }
  EXPECT_EQ(std::ranges::count(dump.out, '\n'), lines);
}

TEST(LevelLab, PrintsASolutionOnOneLine) {
  const Outcome solve = Command("solve classic 4");
  EXPECT_EQ(solve.status, 0);
  // The last two moves can be made in either order and both ways are equally short, so the test
  // does not tie the solver to one of them.
  const std::set<std::string> shortest = {"2:0:1 1:2:0 1:0:1\n", "2:0:1 1:0:1 1:2:0\n"};
  EXPECT_TRUE(shortest.contains(solve.out)) << solve.out;
}

TEST(LevelLab, DesignsWhatIsAskedAndTheSameForTheSameSeed) {
  const std::string line = "design --side 4 --regions 6 --style mirror --paint 4/3/4 --moves 7";
  const Outcome design = Command(line + " --seed 2");
  ASSERT_EQ(design.status, 0) << design.err;
  EXPECT_TRUE(design.err.starts_with("attempt 1: "));
  EXPECT_EQ(Command(line + " --seed 2").out, design.out);
  // Without this, a tool that ignored the seed would pass as well.
  EXPECT_NE(Command(line + " --seed 3").out, design.out);

  const Level level = ReadTable(design.out);
  const Layout layout = Layout::FromGrid(*level.chunksLocation);
  EXPECT_EQ(layout.side, 4);
  EXPECT_EQ(layout.regions.size(), 6u);
  EXPECT_TRUE(layout.TurnsInto(layout, Turn::LeftRight));
  Paint paint{};
  for (const Region& region : StartingPosition(level)) {
    // Adds up the paint over all regions, because --paint sets totals for the board and not where
    // the paint starts. The slots past the third colour must stay 0.
    for (int colorId = 0; colorId < kMaxColors; ++colorId) paint[colorId] += region.paint[colorId];
  }
  EXPECT_EQ(paint, (Paint{4, 3, 4}));
  EXPECT_EQ(Solve(level).size(), 7u);
}

TEST(LevelLab, PaintsALayoutDrawnByHand) {
  const Outcome design = Command("design --layout abb/abb/acc --paint 2/3/0 --moves 2-3");
  ASSERT_EQ(design.status, 0) << design.err;
  // The letters become region ids in order, a as 0, b as 1 and c as 2, and the slashes separate
  // the rows.
  EXPECT_EQ(*ReadTable(design.out).chunksLocation, (Grid{{0, 1, 1}, {0, 1, 1}, {0, 2, 2}}));
}

TEST(LevelLab, ExplainsWhatItCannotDo) {
  const size_t last = kCatalogue.levels.at("classic").size();
  const std::string board = "design --side 4 --regions 6 ";
  // Each line is paired with a part of the message it must cause. The paint 8/4/4 takes all 16
  // cells of a 4 by 4 board, and 2/0/0 cannot fill a region when each has three cells. The last
  // case allows one attempt, so that the search gives up soon.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "usage"},
      {"paint", "no command 'paint'"},
      {"dump all", "no arguments"},
      {"solve classic", "a set and a level number"},
      {"solve Classic 1", "no set 'Classic'"},
      {"solve classic " + std::to_string(last + 1), "from 1 to " + std::to_string(last)},
      {"solve egg 0", "from 1 to 3"},
      {"solve egg 1x", "not '1x'"},
      {"design --side 10", "--side must be"},
      {board + "--paint 4/3/4", "--moves is missing"},
      {board + "--paint 4/3/4 --moves", "--moves needs a value"},
      {board + "--paint 4/3/4 --moves 7-5", "--moves must be"},
      {board + "--paint 4/3 --moves 7", "three counts"},
      {board + "--paint 8/4/4 --moves 7", "but not all"},
      {board + "--style plaid", "no style 'plaid'"},
      {board + "--paint 4/3/4 --moves 7 --sede 2", "unexpected option --sede"},
      {"design --layout aab/ab/ccc", "square"},
      {"design --layout aba/bbb/ccc", "several pieces"},
      {"design --layout aaa/bbb/ccc --paint 2/0/0 --moves 1", "take up the paint"},
      {"design --layout aaa/bbb/ccc --paint 3/0/0 --moves 9 --attempts 1", "no such level"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    const Outcome outcome = Command(line);
    EXPECT_NE(outcome.status, 0);
    // Nothing may go to the normal output on failure, so that a caller cannot mistake part of a
    // result for a level.
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(message), std::string::npos) << outcome.err;
  }
}

TEST(Solver, FindsNothingWhereNoMoveLeadsToTheEnd) {
  // The counts would fit, but the red can never pass the blue.
  const LevelTable table{3, R"(
    a a a | R . .
    b b b | B B B
    c c c | R R .
  )"};
  // Region b is full of blue, and neither a nor c takes blue while it holds red. The solver has to
  // report this by throwing, since an empty list would look like a level that is already solved.
  EXPECT_THROW(Solve(table.ToLevel()), std::runtime_error);
}

}  // namespace
}  // namespace pigment::lab
