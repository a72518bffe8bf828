#pragma once

#include "Objects/Behaviour.h"

namespace pigment {

// Marks an animated background. It has no logic of its own.
class BackgroundAnim : public Behaviour {};

}  // namespace pigment
