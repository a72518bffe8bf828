#pragma once

#include "Objects/Component.h"
#include "Objects/Node.h"
#include "Routines/Routine.h"
#include "Routines/Scheduler.h"

namespace pigment {

// A component that acts over time.
class Behaviour : public Component {
 protected:
  // Runs `routine` up to its first wait at once. It ends with this behaviour at the latest.
  RoutineHandle Run(Routine routine);

  // Does nothing if the routine has already ended.
  static void Stop(const RoutineHandle& routine);
};

}  // namespace pigment
