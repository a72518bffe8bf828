#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Layout.h"
#include "Position.h"

namespace pigment::lab {

using Patches = std::array<Shape, kMaxColors>;  // The cells of each colour id.

struct Picture {
  Grid ToGrid(int side) const;

  Patches colors;
  int blemishes = 0;  // Grows with every speck and corner, and with paint that breaks a symmetry.
};

// Decides which cells of a region hold its paint. That changes no solution, only the picture: each
// colour becomes one patch, as nearly a rectangle as the region allows.
class Brushwork {
 public:
  explicit Brushwork(const Layout& layout) : layout(layout), symmetry(layout.Symmetry()) {}

  // Nothing if some region cannot hold each of its colours, and its bare cells, in one piece.
  std::optional<Picture> Depict(const Position& position);

 private:
  // Some paint on the board, and where the layout's symmetry would carry it.
  struct Coat {
    // Adds a coat that is not there yet, or lifts one that is.
    Coat operator^(const Coat& other) const;

    Patches patches;
    Patches images;
  };

  // The equally tidy ways to lay some paint in one region.
  struct Choices {
    int clutter = 0;
    std::vector<Coat> coats;
  };

  const Choices& ChoicesFor(int region, const Paint& paint);
  void Lay(const Shape& bare, const Paint& paint, const Coat& laid, int clutter, Choices& best);
  int Restlessness(const Coat& whole) const;

  Layout layout;
  std::optional<Turn> symmetry;
  std::map<std::pair<int, Paint>, Choices> known;  // A search asks for the same ones very often.
};

}  // namespace pigment::lab
