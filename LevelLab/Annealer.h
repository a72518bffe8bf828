#pragma once

#include "Critic.h"
#include "Position.h"
#include "Random.h"

namespace pigment::lab {

// Scrambles a solved position by simulated annealing, one exchange of paint at a time, until it is
// as hard as the critic asks, and then tidies its picture. Gives the draft that came closest.
Draft Anneal(const Position& solved, Critic& critic, Random& random);

}  // namespace pigment::lab
