#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "Position.h"
#include "Solver.h"

namespace pigment::lab {

// A position in 128 bits, which only the StateSpace that made it can read.
struct State {
  bool operator==(const State&) const = default;

  uint64_t low = 0;
  uint64_t high = 0;
};

// The move rule, made fast for one starting position.
//
// Paint never enters a region that holds another colour, so a region only ever holds a single
// colour or what is left of its first mixture. Those few contents are listed beforehand, and a
// state is the index of each region's content.
class StateSpace {
 public:
  // Throws std::invalid_argument if the position has too many contents for a State.
  explicit StateSpace(const Position& position);

  State Start() const { return start; }
  bool IsSolved(const State& state) const;
  // How many colours lie in regions that they do not fill: a guess at the work that remains.
  int Disorder(const State& state) const;

  // Calls `visit(move, next)` for every move that the rule accepts and that changes something.
  template <typename Visit>
  void ForEachMove(const State& state, Visit visit) const;

 private:
  struct Content {
    Paint paint{};
    std::array<int, kMaxColors> withOneLess{};  // The content's index after losing a cell.
    int room = 0;
    unsigned colors = 0;  // One bit for each colour id that is present.
    int disorder = 0;
  };

  // One region's place in a State, and what the number there stands for.
  struct Field {
    // The contents of one colour come first, so their index needs no search.
    int IndexOf(int colorId, int cells) const { return cells == 0 ? 0 : colorId * size + cells; }
    // Lists the paint, and whatever can be left of it, unless it is listed already.
    int List(const Paint& paint);

    int Read(const State& state) const {
      return static_cast<int>((isHigh ? state.high : state.low) >> shift & mask);
    }
    void Write(State& state, uint64_t index) const {
      uint64_t& word = isHigh ? state.high : state.low;
      word = (word & ~(mask << shift)) | index << shift;
    }

    int size = 0;
    RegionSet neighbours = 0;
    std::vector<Content> contents;
    bool isHigh = false;
    int shift = 0;
    uint64_t mask = 0;
  };

  std::vector<Field> fields;  // By region id.
  State start;
};

template <typename Visit>
void StateSpace::ForEachMove(const State& state, Visit visit) const {
  const int regionCount = static_cast<int>(fields.size());
  std::array<const Content*, kMaxRegions> held;
  RegionSet empty = 0;
  std::array<RegionSet, kMaxColors> partlyFilled{};  // With that colour and no other.
  for (int id = 0; id < regionCount; ++id) {
    const Content& content = *(held[id] = &fields[id].contents[fields[id].Read(state)]);
    if (content.colors == 0) {
      empty |= 1u << id;
    } else if (content.disorder == 1) {
      partlyFilled[std::countr_zero(content.colors)] |= 1u << id;
    }
  }

  for (int from = 0; from < regionCount; ++from) {
    const Field& source = fields[from];
    const bool isMixed = held[from]->disorder > 1;
    for (unsigned colors = held[from]->colors; colors != 0; colors &= colors - 1) {
      const int colorId = std::countr_zero(colors);
      const int supply = held[from]->paint[colorId];
      RegionSet targets = source.neighbours & (empty | partlyFilled[colorId]);
      for (; targets != 0; targets &= targets - 1) {
        const int to = std::countr_zero(targets);
        const int room = held[to]->room;
        if (supply < room && isMixed) continue;  // It would neither fill nor empty.

        const int cells = std::min(supply, room);
        int rest = held[from]->withOneLess[colorId];
        for (int i = 1; i < cells; ++i) rest = source.contents[rest].withOneLess[colorId];
        State next = state;
        source.Write(next, rest);
        fields[to].Write(next, fields[to].IndexOf(colorId, held[to]->paint[colorId] + cells));
        visit(Move{from, to, colorId}, next);
      }
    }
  }
}

}  // namespace pigment::lab
