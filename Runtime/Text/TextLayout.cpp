/*
 * Places letters in a box whose origin is its centre and whose y axis points up. Wrap cuts the
 * letters into lines, which are index ranges into the same vector, and LayOutText shrinks the
 * letters and wraps again while the lines are too tall. Only then does a pen walk each line from
 * left to right, and the lines from top to bottom.
 */
#include "Text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace pigment {
namespace {

// As fractions of the font size.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowMiddle = 0.35f;

// Forty steps of 0.95 leave about 13% of the original size. There shrinking ends, even if the text
// is still too tall.
constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 40;

constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）》”’…,.!?:;)] ";
constexpr std::u32string_view kNeverEndsLine = U"（《“‘([";

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  float size = 0;  // Of its largest letter.
};

// Leaves out the space, so a line may break after one, while "3.5" or "don't" stays whole.
bool IsInLatinWord(char32_t code) { return code > U' ' && code < 0x7F; }

bool MayBreakBetween(char32_t before, char32_t after) {
  return kNeverEndsLine.find(before) == std::u32string_view::npos &&
         kNeverStartsLine.find(after) == std::u32string_view::npos &&
         !(IsInLatinWord(before) && IsInLatinWord(after));
}

float Width(const Letter& letter, Canvas& canvas) {
  return letter.size * canvas.Advance(letter.code, letter.bold);
}

// As much as fits from `begin` on, and at least one letter unless the line is blank.
Line TakeLine(const std::vector<Letter>& letters, size_t begin, float boxWidth, Canvas& canvas) {
  // Starting from the first letter's size gives a blank line a height, that of its newline.
  Line line{begin, begin, 0, letters[begin].size};
  Line atLastBreak = line;
  for (; line.end < letters.size() && letters[line.end].code != U'\n'; ++line.end) {
    const Letter& letter = letters[line.end];
    const float width = Width(letter, canvas);
    // The first letter is taken however wide it is, or Wrap would never get past it.
    if (line.end > begin) {
      // Noted before the letter is added, so `atLastBreak` ends just in front of it. With letters
      // 1 wide and a box of 4, "ab cd" overflows at "d" and falls back to "ab ". A word with no
      // break inside is cut where it overflows.
      if (MayBreakBetween(letters[line.end - 1].code, letter.code)) atLastBreak = line;
      if (line.width + width > boxWidth) return atLastBreak.end > begin ? atLastBreak : line;
    }
    line.width += width;
    line.size = std::max(line.size, letter.size);
  }
  return line;
}

std::vector<Line> Wrap(const std::vector<Letter>& letters, float boxWidth, Canvas& canvas) {
  std::vector<Line> lines;
  for (size_t next = 0; next < letters.size();) {
    next = lines.emplace_back(TakeLine(letters, next, boxWidth, canvas)).end;
    // The newline belongs to no line, and one at the very end of the text adds no blank line.
    if (next < letters.size() && letters[next].code == U'\n') ++next;
  }
  return lines;
}

float Height(const std::vector<Line>& lines) {
  float height = 0;
  for (const Line& line : lines) height += line.size * kLineHeight;
  return height;
}

float LeftEdge(const Line& line, float widestLine, float boxWidth, Align align) {
  if (align == Align::TopLeft) return -boxWidth / 2;
  if (align == Align::Paragraph) return -widestLine / 2;
  if (align == Align::Right) return boxWidth / 2 - line.width;
  return -line.width / 2;
}

}  // namespace

std::vector<PlacedLetter> LayOutText(std::vector<Letter> letters, Vec2 box, Align align,
                                     Canvas& canvas) {
  std::vector<Line> lines = Wrap(letters, box.x, canvas);
  for (int step = 0; step < kMostShrinkSteps && Height(lines) > box.y; ++step) {
    for (Letter& letter : letters) letter.size *= kShrinkStep;
    // Smaller letters may fit more to a line, so the old breaks no longer hold.
    lines = Wrap(letters, box.x, canvas);
  }

  float widestLine = 0;
  for (const Line& line : lines) widestLine = std::max(widestLine, line.width);

  std::vector<PlacedLetter> placed;
  // TopLeft starts at the top of the box, and the others centre the block: two lines of size 10
  // are 26 high, so they start at 13.
  float top = (align == Align::TopLeft ? box.y : Height(lines)) / 2;
  for (const Line& line : lines) {
    // The baseline lies 0.65 + 0.35 = 1 times the line's size below its top, and letters of
    // different sizes share it.
    Vec2 pen{LeftEdge(line, widestLine, box.x, align),
             top - line.size * (kLineHeight / 2 + kBaselineBelowMiddle)};
    for (size_t i = line.begin; i < line.end; ++i) {
      placed.push_back({letters[i], pen});
      pen.x += Width(letters[i], canvas);
    }
    top -= line.size * kLineHeight;
  }
  return placed;
}

}  // namespace pigment
