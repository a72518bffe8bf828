#pragma once

#include "Objects/Behaviour.h"

namespace pigment {

// Marks an object of the tutorial. It has no logic of its own.
class Interact : public Behaviour {};

}  // namespace pigment
