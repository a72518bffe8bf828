/*
 * Starts routines on the current engine's scheduler with this component as their owner, and stops
 * them through their handles.
 */
#include "Objects/Behaviour.h"

#include <utility>

#include "Engine.h"

namespace pigment {

RoutineHandle Behaviour::Run(Routine routine) {
  return Engine::Current().scheduler.Start(*this, std::move(routine));
}

void Behaviour::Stop(const RoutineHandle& routine) {
  if (routine) routine->Stop();
}

}  // namespace pigment
