/*
 * Drives the achievements screen through a headless Player and checks what it shows for a given
 * stored progress. WithAllFlags builds such progress, ReadRows opens the screen and scrolls
 * through it, and the tests compare the rows, counted from 0 at the top. Row numbers depend on the
 * flags, because a new player's list is two rows shorter: the text at row 10 with all flags stands
 * at row 8 without them. The last test asks the final achievement directly.
 */
#include <gmock/gmock.h>

#include "Class/Achievements/AchievementController.h"
#include "Headless/Player.h"

namespace pigment {
namespace {

using namespace places;

Saved WithAllFlags(int unlock) {
  Saved saved{{"Level_Unlock_classic", unlock}};
  for (const std::string id : {"withdraw", "replay", "halfhundredstep", "hundredstep", "threecolor",
                               "egg_long", "egg_i", "Egg_58"}) {
    saved["Achievement_" + id] = 1;
  }
  return saved;
}

struct Row {
  std::string text;
  std::string icon;
  Color back;
};

// Opens the screen and reads it from top to bottom, turning the wheel until it stops.
std::vector<Row> ReadRows(Saved saved) {
  Player player(std::move(saved));
  player.Press(kAchievements);
  std::vector<Row> rows;
  const auto read = [&](float y) {
    rows.push_back({player.TextIn({{0, y}, {1020, 188}}), player.SpriteAt({-400, y}),
                    player.ColorAt({440, y})});
  };
  // Eight rows fit, centred from 610 down to 610 - 7 * 200 = -790. Each further turn moves the
  // list by one row, so the new one is read at the bottom place.
  for (int i = 0; i < 8; ++i) read(610 - 200 * static_cast<float>(i));
  while (true) {
    const int shown = player.canvas.shown;
    player.Push(PointerEvent::Kind::Wheel, kList.centre, 0, 200);
    player.Frame();
    // An unchanged count means that the turn moved nothing, so the end is reached.
    if (player.canvas.shown == shown) return rows;
    read(-790);
  }
}

TEST(Achievements, ANewPlayerSeesTwelveGreyRows) {
  // Stored flags for none and full, and a replay flag of -1, must earn nothing.
  const std::vector<Row> rows =
      ReadRows({{"Achievement_none", 1}, {"Achievement_full", 1}, {"Achievement_replay", -1}});
  std::vector<std::string> texts;
  for (const Row& row : rows) {
    texts.push_back(row.text);
    EXPECT_EQ(row.icon, "Achievements/hidden");
    EXPECT_EQ(row.back, Color::Grey(125, 0.6f));
  }
  const std::string waiting = "等待您去发现……";
  const std::string secret = "？？？" + waiting;
  EXPECT_THAT(texts,
              testing::ElementsAre("三原色完成新手教程。", "红、黄、蓝解开前九关。",
                                   "将现之色解开前十六关。", "已半之色解开前二十五关。",
                                   "又一位“到临者”解开前四十五个关卡！（砾晨纪的所有关卡！）",
                                   "未褪之色" + waiting, "复来之色" + waiting, secret, secret,
                                   secret, "反向进入？" + waiting, secret));
}

TEST(Achievements, AMasterSeesFourteenWithTheirIconsAndGold) {
  const std::vector<Row> rows = ReadRows(WithAllFlags(46));
  const char* icons[] = {"default",  "default", "default", "default", "default",
                         "Withdraw", "Replay",  "Play",    "Play",    "default",
                         "Wheel",    "I",       "I",       "default"};
  ASSERT_EQ(rows.size(), 14);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].icon, std::string("Achievements/") + icons[i]);
    EXPECT_EQ(rows[i].back, i == 4 || i >= 8 ? Color::Rgb(246, 228, 40) : kWhite) << i;
  }
  EXPECT_THAT(rows[4].text, testing::EndsWith("或许还有其他东西在等待你！但这有何难？"));
}

TEST(Achievements, OneEarnedEarlyShowsItsSecretName) {
  const std::vector<Row> rows = ReadRows(WithAllFlags(1));
  for (const auto& [row, name] :
       {std::pair(7, "行半百步"), {10, "二长之长"}, {11, "爱于何处"}, {12, "里与外"}}) {
    EXPECT_THAT(rows.at(row).text, testing::StartsWith(name));
  }
}

TEST(Achievements, ProgressRevealsTextsJustAfterEachThreshold) {
  const struct {
    int row, level;
    const char* revealed;
  } cases[] = {{0, 5, "一切始于此。"}, {1, 9, "运用此三色。"}, {2, 16, "在画布中映出将来。"},
               {3, 25, "即将揭晓……"},  {4, 45, "你已征服"},    {7, 25, "行半百步"},
               {8, 45, "二长之长"},    {9, 45, "爱于何处"},    {10, 57, "里与外"}};
  for (const auto& c : cases) {
    for (const bool solved : {false, true}) {
      // The stored number is the highest open level, so level 5 counts as solved from 6 on: with 5
      // the text stays hidden, with 6 it shows.
      const Row row = ReadRows({{"Level_Unlock_classic", c.level + solved}}).at(c.row);
      EXPECT_EQ(row.text.find(c.revealed) != std::string::npos, solved) << c.revealed;
      // Progress alone earns only the first five rows. The later ones show their text but keep the
      // hidden icon.
      EXPECT_EQ(row.icon != "Achievements/hidden", solved && c.row < 5) << c.revealed;
    }
  }
}

TEST(Achievements, TheLastNeedsEveryOther) {
  Player player(WithAllFlags(46));
  player.Press(kAchievements);
  const Achievement& full = AchievementController::achievements.back();
  EXPECT_TRUE(full.HasAchieved());
  for (const auto& [key, value] : WithAllFlags(46)) {
    // Each entry is lowered alone and then put back: a flag from 1 to 0, the level from 46 to 45.
    player.store.values[key] = std::get<int>(value) - 1;
    EXPECT_FALSE(full.HasAchieved()) << key;
    player.store.values[key] = value;
  }
}

}  // namespace
}  // namespace pigment
