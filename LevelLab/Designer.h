#pragma once

#include <ostream>

#include "Commission.h"
#include "Level.h"

namespace pigment::lab {

// Searches for a level as commissioned, the same one every time, and writes a line to `progress`
// for each attempt. Throws std::runtime_error if the attempts run out.
Level Design(const Commission& commission, std::ostream& progress);

}  // namespace pigment::lab
