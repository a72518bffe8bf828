/*
 * Free functions through which scripts reach the storage, stage, clock, random source and log of
 * the current engine.
 */
#include "Services.h"

#include <utility>

#include "Engine.h"

namespace pigment {

KeyValueStore& Storage() { return Engine::Current().storage; }

void RequestScene(SceneId scene) { Engine::Current().stage.Request(std::move(scene)); }

void KeepAcrossScenes(Node& node) { Engine::Current().stage.Keep(node); }

Sprite LoadSprite(std::string path) { return {std::move(path)}; }

double Now() { return Engine::Current().scheduler.Now(); }

int RandomInt(int low, int high) {
  // The distribution includes both its ends, hence the minus one: 0 and 3 give 0, 1 or 2. `high`
  // must be greater than `low`.
  return std::uniform_int_distribution(low, high - 1)(Engine::Current().random);
}

void Log(const std::string& line) {
  if (const auto& log = Engine::Current().log) log(line);
}

}  // namespace pigment
