// Builds the board from the level's region grid, and tells the regions whom they touch.

#include <algorithm>

#include "Class/Play/GameController.h"
#include "Services.h"
#include "Tools/Settings.h"

namespace pigment {
namespace {

using Side = GameController::Side;

constexpr float kBoardSide = 900;
constexpr float kFrameInnerEdge = 475;
constexpr float kBarsPerCell = 20;  // A bar is a twentieth of a cell thick.
constexpr Color kGridLineTint{1, 1, 1, 20 / 255.f};

// In the order in which they are built.
constexpr std::array kSides{Side::kTop, Side::kBottom, Side::kLeft, Side::kRight};

// What it means to cross each Side of a cell.
struct Direction {
  int rows;
  int columns;
  Vec2 outward;
  Pins outerEdge;
};
constexpr std::array<Direction, 4> kDirections{{
    {0, -1, {-1, 0}, {.x = Pin::LowEdge}},
    {1, 0, {0, -1}, {.y = Pin::LowEdge}},
    {0, 1, {1, 0}, {.x = Pin::HighEdge}},
    {-1, 0, {0, 1}, {.y = Pin::HighEdge}},
}};

// The cell across that side, if the board goes on there.
const Block* Across(const Level& level, int i, int j, Side side) {
  i += kDirections[side].rows;
  j += kDirections[side].columns;
  if (i < 0 || i >= std::ssize(level.blocks)) return nullptr;
  if (j < 0 || j >= std::ssize(level.blocks[i])) return nullptr;
  return &level.blocks[i][j];
}

Node& Place(const Node& model, Node& parent, Vec2 position, Vec2 size) {
  Node& node = model.Clone(parent);
  node.position = position;
  node.size = size;
  return node;
}

Sprite SpriteAt(const std::vector<Sprite>& sprites, size_t index) {
  return index < sprites.size() ? sprites[index] : Sprite();
}

}  // namespace

float GameController::CellWidth() const { return kBoardSide / static_cast<float>(maxLen); }

Vec2 GameController::CellCentre(int i, int j) const {
  const float middle = static_cast<float>(maxLen - 1) / 2;
  return Vec2{static_cast<float>(j) - middle, middle - static_cast<float>(i)} * CellWidth();
}

void GameController::BuildBlocks() {
  const bool showsLines = kGreyLineSetting.IsOn();
  maxLen = std::min(Rows(), Columns());
  select->size = {CellWidth(), CellWidth()};
  wrongInput->size = select->size * 0.9f;

  CreateFrame();
  for (int i = 0; i < Rows(); ++i) {
    blocksInGame.emplace_back();
    for (int j = 0; j < Columns(); ++j) CreateCell(i, j, showsLines);
  }
  LinkChunks();
}

void GameController::CreateFrame() {
  const float thickness = CellWidth() / kBarsPerCell;
  for (const Side side : kSides) {
    CreateBar(side, {0, 0}, kFrameInnerEdge + thickness / 2, kBoardSide, thickness);
  }
}

void GameController::CreateCell(int i, int j, bool showsLines) {
  const Vec2 size{CellWidth(), CellWidth()};
  Node& cell = Place(*blockModel, *blocks, CellCentre(i, j), size);
  cell.Get<Image>()->sprite = SpriteAt(BlockImage, 0);
  blocksInGame[i].emplace_back(cell);

  CreateBorder(i, j, CellWidth());
  CreateCorners(i, j);

  Node& lines = Place(*lineModel, *blocksLine, CellCentre(i, j), size);
  if (showsLines) lines.Get<Image>()->color = kGridLineTint;
  lines.Get<Button>()->OnTap(*this, &GameController::Input, i, j);
}

GameController::Borders GameController::GetBorder(int i, int j) const {
  Borders borders{};
  for (const Side side : kSides) {
    const Block* other = Across(*level, i, j, side);
    // Between two cells of no region, only the lower or the right one has a bar.
    const bool looksBack = side == kTop || side == kLeft;
    borders[side] = !other || other->belong != level->blocks[i][j].belong ||
                    (looksBack && other->belong == kNoChunk);
  }

  std::string line = "borders ";
  for (const bool border : borders) line += border ? '1' : '0';
  Log(line);
  return borders;
}

void GameController::CreateBorder(int i, int j, float width) {
  const Borders borders = GetBorder(i, j);
  const float thickness = width / kBarsPerCell;
  for (const Side side : kSides) {
    if (borders[side]) CreateBar(side, CellCentre(i, j), (width - thickness) / 2, width, thickness);
  }
}

void GameController::CreateBar(Side side, Vec2 from, float distance, float length,
                               float thickness) {
  const Direction& direction = kDirections[side];
  const bool lies = side == kTop || side == kBottom;
  Node& bar = Place(*blockModel, *borderTransform, from + direction.outward * distance,
                    lies ? Vec2{length, thickness} : Vec2{thickness, length});
  Image& image = *bar.Get<Image>();
  image.color = kBlack;
  image.pins = direction.outerEdge;
}

// Where a boundary turns round a corner of this cell, the bars of its two neighbours meet only in
// a point. A corner piece closes the notch.
void GameController::CreateCorners(int i, int j) {
  const Borders own = GetBorder(i, j);
  for (const Side beside : {kLeft, kRight}) {
    for (const Side beyond : {kBottom, kTop}) {
      const Direction& across = kDirections[beside];
      const Direction& along = kDirections[beyond];
      if (own[beside] || own[beyond]) continue;
      if (!GetBorder(i, j + across.columns)[beyond] || !GetBorder(i + along.rows, j)[beside])
        continue;

      const float side = 2 * CellWidth() / kBarsPerCell;
      const Vec2 corner = CellCentre(i, j) + (across.outward + along.outward) * (CellWidth() / 2);
      Place(*littleBlockModel, *littleblocks, corner, {side, side});
    }
  }
}

void GameController::LinkChunks() {
  for (const auto& row : level->blocks) {
    for (const Block& block : row) {
      for (const Side side : kSides) {
        const Block* other = Across(*level, block.x, block.y, side);
        if (block.belongChunk && other && other->belongChunk) {
          block.belongChunk->AddNeighbour(*other->belongChunk);
        }
      }
    }
  }
}

Sprite GameController::GetBlockImage(int i, int j) const {
  return SpriteAt(BlockImage, SideMask(i, j));
}

Sprite GameController::GetBlockBorderImage(int i, int j) const {
  return SpriteAt(BlockBorderImage, SideMask(i, j));
}

// For sprites that carry their own edges: a boundary belongs to the cell above it or left of it.
size_t GameController::SideMask(int i, int j) const {
  const auto nothingAcross = [&](Side side) {
    const Block* other = Across(*level, i, j, side);
    return !other || other->belong == kNoChunk;
  };
  const Borders borders = GetBorder(i, j);
  return (borders[kBottom] ? 1 : 0) + (borders[kRight] ? 2 : 0) + (nothingAcross(kTop) ? 4 : 0) +
         (nothingAcross(kLeft) ? 8 : 0);
}

}  // namespace pigment
