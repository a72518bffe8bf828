/*
 * Implements the canvas and the store of the headless host in memory. The canvas checks each new
 * picture against the one before; the store can be made to fail through isOutOfReach.
 */
#include "Headless/Ports.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pigment {
namespace {

std::vector<const Stroke*> ReachingOutside(const Picture& picture, PixelRect area) {
  std::vector<const Stroke*> strokes;
  for (const Stroke& stroke : picture) {
    // A stroke reaches outside when joining its area to `area` gives something larger.
    if (stroke.Area().Union(area) != area) strokes.push_back(&stroke);
  }
  return strokes;
}

}  // namespace

void RecordingCanvas::Show(const Picture& next, PixelRect changed) {
  const bool repaintsAll = changed == PixelRect{0, 0, size.width, size.height};
  // Strokes that lie wholly inside `changed` may differ freely. The others must be equal and in
  // the same order, unless the whole canvas is repainted.
  EXPECT_TRUE(repaintsAll ||
              std::ranges::equal(ReachingOutside(picture, changed), ReachingOutside(next, changed),
                                 [](const Stroke* a, const Stroke* b) { return *a == *b; }))
      << "the picture changed outside the area that is redrawn";
  picture = next;
  ++shown;
}

StoredValue MemoryStore::Read(const std::string& key) {
  const auto entry = values.find(key);
  return isOutOfReach || entry == values.end() ? StoredValue() : entry->second;
}

bool MemoryStore::Commit(const StoreWrites& writes) {
  if (isOutOfReach) return false;
  // Each write is laid over the value already stored, so the old value has to be read first.
  for (const auto& [key, write] : writes) values[key] = write.Over(Read(key));
  commits.push_back(writes);
  return true;
}

}  // namespace pigment
