#pragma once

#include "Levels.h"

namespace pigment {

// The whole catalogue under a second name. No screen creates one.
class TutorialLevels : public Levels {};

}  // namespace pigment
