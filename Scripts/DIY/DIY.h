#pragma once

#include "Objects/Behaviour.h"

namespace pigment {

// Marks an object that a player made. It has no logic of its own.
class DIY : public Behaviour {};

}  // namespace pigment
