#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Layout.h"
#include "Random.h"

namespace pigment::lab {

// A family of layouts.
struct Style {
  std::string_view name;
  // The turns that leave such a layout as it is. With none, rectangles alone bring the order.
  std::vector<Turn> symmetries;
};

const std::vector<Style>& Styles();

// One try at a layout of plain shapes, none of them over a third of the board and at most half of
// them single cells. Most tries fail, and some counts are impossible in some styles.
std::optional<Layout> TryLayout(int side, int regionCount, const Style& style, Random& random);

}  // namespace pigment::lab
