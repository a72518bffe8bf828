/*
 * Lists, for each region, the contents it can ever hold, and packs the index of each region's
 * content into a State of two words. The constructor fixes the listing order and the bit layout,
 * on which Read, Write and IndexOf rely. IsSolved and Disorder then only look up figures that List
 * worked out beforehand.
 */
#include "StateSpace.h"

#include <stdexcept>

namespace pigment::lab {
namespace {

constexpr int kWordBits = 64;

int CountColorIds(const Position& position) {
  // This is the highest id in use plus one, not a tally: ids 0 and 3 alone give 4.
  int count = 0;
  for (const Region& region : position) {
    for (int colorId = count; colorId < kMaxColors; ++colorId) {
      if (region.paint[colorId] > 0) count = colorId + 1;
    }
  }
  return count;
}

}  // namespace

StateSpace::StateSpace(const Position& position) {
  const int colorIds = CountColorIds(position);
  int usedBits = 0;
  fields.reserve(position.size());
  for (const Region& region : position) {
    Field& field = fields.emplace_back();
    field.size = region.size;
    field.neighbours = region.neighbours;
    // IndexOf depends on this order: nothing first, then each colour from one cell up to full.
    // With size 4, three cells of colour 1 have index 1 * 4 + 3 = 7.
    field.List(Paint{});
    for (int colorId = 0; colorId < colorIds; ++colorId) {
      Paint full{};
      full[colorId] = region.size;
      field.List(full);
    }
    const int startIndex = field.List(region.paint);

    const int bits = static_cast<int>(std::bit_width(field.contents.size() - 1));
    // A field must not straddle the two words. With 60 bits used, a field of 6 starts at bit 64.
    if (usedBits < kWordBits && usedBits + bits > kWordBits) usedBits = kWordBits;
    if (usedBits + bits > 2 * kWordBits) throw std::invalid_argument("too large to search");
    field.isHigh = usedBits >= kWordBits;
    field.shift = usedBits % kWordBits;
    field.mask = (uint64_t{1} << bits) - 1;
    field.Write(start, startIndex);
    usedBits += bits;
  }
}

int StateSpace::Field::List(const Paint& paint) {
  const auto listed = std::ranges::find(contents, paint, &Content::paint);
  if (listed != contents.end()) return static_cast<int>(listed - contents.begin());

  Content content{.paint = paint, .room = size - Total(paint)};
  for (int colorId = 0; colorId < kMaxColors; ++colorId) {
    if (paint[colorId] == 0) continue;
    Paint less = paint;
    --less[colorId];
    // The recursion appends to contents, so this entry stays a local until its smaller remainders
    // have their indexes.
    content.withOneLess[colorId] = List(less);
    content.colors |= 1u << colorId;
    if (paint[colorId] < size) ++content.disorder;
  }
  contents.push_back(content);
  return static_cast<int>(contents.size()) - 1;
}

bool StateSpace::IsSolved(const State& state) const {
  return std::ranges::all_of(
      fields, [&](const Field& field) { return field.contents[field.Read(state)].disorder == 0; });
}

int StateSpace::Disorder(const State& state) const {
  int disorder = 0;
  for (const Field& field : fields) disorder += field.contents[field.Read(state)].disorder;
  return disorder;
}

}  // namespace pigment::lab
