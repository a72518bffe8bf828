#include "Drawing/Picture.h"

#include <algorithm>

namespace pigment {

PixelRect Difference(const Picture& before, const Picture& after) {
  // Setting the common tail aside keeps the strokes paired when some come or go in the middle.
  const auto [beforeTail, afterTail] =
      std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
  const auto beforeCount = before.rend() - beforeTail;
  const auto afterCount = after.rend() - afterTail;

  PixelRect changed;
  for (int i = 0; i < std::max(beforeCount, afterCount); ++i) {
    if (i < beforeCount && i < afterCount && before[i] == after[i]) continue;
    if (i < beforeCount) changed = changed.Union(before[i].Area());
    if (i < afterCount) changed = changed.Union(after[i].Area());
  }
  return changed;
}

}  // namespace pigment
