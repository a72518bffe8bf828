#include "Annealer.h"

#include <algorithm>
#include <cmath>

namespace pigment::lab {
namespace {

constexpr int kAnyBlemishes = 10'000;

// What one stage of the search cares about. Costs are measured in moves of shortfall.
struct Stage {
  double blemishCost;
  int blemishLeap;     // A step that adds more blemishes than this is not worth a search.
  double mixtureCost;  // For each colour that shares a region with an earlier one.
  double searchCost;   // For each e-fold of states beyond `freeStates`.
  int freeStates;
  int patience;  // Steps without a better draft, before the stage ends.
};

// On an open board the states multiply with every move. Mixed regions let no paint in, so they
// keep the search narrow while the solution grows long.
constexpr Stage kDeepen{.blemishCost = 0,
                        .blemishLeap = kAnyBlemishes,
                        .mixtureCost = -1,
                        .searchCost = 1.5,
                        .freeStates = 500,
                        .patience = 2500};

// Opens the board again, which gives the player more to choose from and the picture more calm.
constexpr Stage kPolish{.blemishCost = 0.4,
                        .blemishLeap = 3,
                        .mixtureCost = 0,
                        .searchCost = 1,
                        .freeStates = 5000,
                        .patience = 5000};

constexpr double kTemperature = 0.5;

// A step that swells the search more than this is slow to judge, and seldom helps.
constexpr int kMaxGrowth = 2;

// The colour id of one of the region's cells, which may be kNoColor.
int RandomColor(const Region& region, Random& random) {
  int cell = random.Below(region.size);
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    cell -= region.paint[colorId];
    if (cell < 0) return colorId;
  }
  return kNoColor;
}

int CountCells(const Region& region, int colorId) {
  return colorId == kNoColor ? region.Room() : region.paint[colorId];
}

void Repaint(Region& region, int cells, int oldColorId, int newColorId) {
  if (oldColorId != kNoColor) region.paint[oldColorId] -= cells;
  if (newColorId != kNoColor) region.paint[newColorId] += cells;
}

// Two regions trade some cells of two colours, or of a colour and none.
void Exchange(Position& position, Random& random) {
  while (true) {
    Region& a = position[random.Below(position.size())];
    Region& b = position[random.Below(position.size())];
    const int fromA = RandomColor(a, random);
    const int fromB = RandomColor(b, random);
    if (&a == &b || fromA == fromB) continue;

    const int cells = 1 + random.Below(std::min(CountCells(a, fromA), CountCells(b, fromB)));
    Repaint(a, cells, fromA, fromB);
    Repaint(b, cells, fromB, fromA);
    return;
  }
}

double Cost(const Draft& draft, const Stage& stage) {
  int mixtures = 0;
  for (const Region& region : draft.position) {
    mixtures += std::max(0, CountColors(region.paint) - 1);
  }
  return draft.shortfall + stage.blemishCost * draft.blemishes + stage.mixtureCost * mixtures +
         stage.searchCost * std::log(std::max(draft.states, stage.freeStates));
}

// Tries a change, and keeps it if it is better or, by chance, if it is only a little worse.
void Step(Draft& current, const Stage& stage, Critic& critic, Random& random) {
  Position position = current.position;
  do {
    Exchange(position, random);
  } while (random.Below(4) == 0);

  const double tolerance = -kTemperature * std::log(random.Fraction());
  const auto draft = critic.Judge(position, stage.freeStates + kMaxGrowth * current.states,
                                  current.picture.blemishes + stage.blemishLeap);
  if (draft && Cost(*draft, stage) < Cost(current, stage) + tolerance) current = *draft;
}

Draft Deepen(Draft current, Critic& critic, Random& random) {
  Draft best = current;
  for (int idle = 0; idle < kDeepen.patience && best.shortfall > 0; ++idle) {
    Step(current, kDeepen, critic, random);
    if (current.shortfall < best.shortfall) {
      best = current;
      idle = 0;
    }
  }
  return best;
}

Draft Polish(Draft current, Critic& critic, Random& random) {
  Draft best = current;
  for (int idle = 0; idle < kPolish.patience; ++idle) {
    Step(current, kPolish, critic, random);
    if (current.shortfall == 0 && current.blemishes < best.blemishes) {
      best = current;
      idle = 0;
    }
  }
  return best;
}

}  // namespace

Draft Anneal(const Position& solved, Critic& critic, Random& random) {
  const Draft deep = Deepen(critic.Judge(solved, 1, kAnyBlemishes).value(), critic, random);
  return deep.shortfall == 0 ? Polish(deep, critic, random) : deep;
}

}  // namespace pigment::lab
