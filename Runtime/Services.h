#pragma once

// What a script can ask of the running engine.

#include <string>

#include "Drawing/Picture.h"
#include "KeyValueStore.h"
#include "Objects/Node.h"
#include "Stage.h"

namespace pigment {

KeyValueStore& Storage();

// The scene replaces the open one in the next frame. Of several requests the last one wins.
void RequestScene(SceneId scene);
void KeepAcrossScenes(Node& node);

Sprite LoadSprite(std::string path);

// The time of this frame, in seconds.
double Now();

// From `low` up to, but not including, `high`.
int RandomInt(int low, int high);

// The debug log, silent unless the host listens.
void Log(const std::string& line);

}  // namespace pigment
