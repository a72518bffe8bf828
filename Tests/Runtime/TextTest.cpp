#include <gmock/gmock.h>

#include "Headless/Ports.h"
#include "Text/TextLayout.h"

namespace pigment {
namespace {

std::u32string Plain(std::string_view text) {
  std::u32string plain;
  for (const Letter& letter : ParseRichText(text, 10)) plain += letter.code;
  return plain;
}

// With a bar between the lines. A Chinese character is 10 wide, a Latin one 5.
std::u32string Wrapped(std::string_view text, float width) {
  RecordingCanvas canvas;
  std::u32string lines;
  for (const auto& [letter, pen] :
       LayOutText(ParseRichText(text, 10), {width, 999}, Align::TopLeft, canvas)) {
    if (pen.x == -width / 2 && !lines.empty()) lines += U'|';
    lines += letter.code;
  }
  return lines;
}

TEST(RichText, NestsItsTags) {
  EXPECT_THAT(
      ParseRichText("a<b>色<i><size=30>c</size></b>d</i>e", 10),
      testing::ElementsAre(Letter{U'a', 10}, Letter{U'色', 10, true}, Letter{U'c', 30, true, true},
                           Letter{U'd', 10, false, true}, Letter{U'e', 10}));
}

TEST(RichText, SurvivesBrokenInput) {
  const std::pair<const char*, std::u32string> cases[] = {
      {"<b>open", U"open"},
      {"</size></b></i>a", U"a"},
      {"<u>a</u>", U"<u>a</u>"},
      {"a<size=", U"a<size="},
      {"<size=-3>", U"<size=-3>"},
      {"<size=99999999999>", U"<size=99999999999>"},
      {"\xFF-\xE8\x89", U"\uFFFD-\uFFFD"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Plain(text), plain) << text;
}

TEST(TextLayout, BreaksLinesWhereChineseAllows) {
  const std::pair<const char*, std::u32string> cases[] = {
      {"一二三四五", U"一二三四|五"},   {"一二三四。五", U"一二三|四。五"},
      {"一二三“四”", U"一二三|“四”"},   {"一二三四！）", U"一二三|四！）"},
      {"一二三100次", U"一二三|100次"}, {"一\n二", U"一|二"},
      {"unbreakable", U"unbreaka|ble"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Wrapped(text, 40), lines) << text;
}

TEST(TextLayout, ShrinksRatherThanLeaveItsBox) {
  RecordingCanvas canvas;
  const Rect box{{0, 0}, {100, 30}};
  const auto letters =
      LayOutText(ParseRichText(std::string(50, 'x'), 40), box.size, Align::Right, canvas);
  ASSERT_EQ(letters.size(), 50);
  for (const auto& [letter, pen] : letters) {
    EXPECT_TRUE(box.Contains(pen) && box.Contains(pen + Vec2{0.49f, 0.9f} * letter.size));
  }
}

}  // namespace
}  // namespace pigment
