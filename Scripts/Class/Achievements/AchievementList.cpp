// The fourteen achievements, in the order of the screen.

#include <algorithm>

#include "Class/Achievements/AchievementController.h"
#include "Class/Achievements/AchievementIds.h"
#include "Services.h"
#include "Sets.h"
#include "Tools/StoredKeys.h"

namespace pigment {
namespace {

constexpr const char* kFullAchievement = "full";

// A level counts as solved once the next one is open: with 6 stored, level 5 is solved; with 5
// stored, it is not. A missing entry reads as 0, which solves nothing.
bool HasSolved(int level) { return Storage().GetInt(UnlockKey(kClassicSet), 0) > level; }

// Achieved by solving the main set up to `level`, which also adds `closing` to the description.
Achievement Milestone(int level, const char* name, const char* description, const char* closing) {
  Achievement record;
  record.name = name;
  record.description = description;
  // Looks up the progress at each call, not when the record is made. The lambda copies the
  // pointers, not the characters, so the text must outlive the record, as the string literals in
  // the list do.
  record.Formater = [=](const std::string& text) {
    return HasSolved(level) ? text + closing : text;
  };
  record.Checker = [=] { return HasSolved(level); };
  return record;
}

// Achieved once its id is stored.
Achievement Deed(const char* id, const char* icon, const char* name, const char* description) {
  Achievement record;
  record.id = id;
  record.icon = icon;
  record.name = name;
  record.description = description;
  return record;
}

// Takes the record by value and returns the changed copy, as the helpers below do, so that they
// can be nested.
Achievement Golden(Achievement record) {
  record.isGolden = true;
  return record;
}

// Off the screen until achieved, but still counted by the record that needs all the others.
Achievement Unlisted(Achievement record) {
  record.isShown = false;
  return record;
}

Achievement Hidden(Achievement record) {
  record.isHidden = true;
  return record;
}

// Hidden, and its name as well until the player has solved `level`.
Achievement NamedAfter(int level, const char* untilThen, Achievement record) {
  // Copies the id and name, so the lambda stays valid after this local record is gone. Both must
  // be set by now, so Deed has to be the innermost call. With 25 as the level, the name shows once
  // 26 is stored, or earlier if the deed is done.
  record.NameFormater = [=, id = record.id, name = record.name](const std::string&) {
    return Achievement::GetAchieved(id) || HasSolved(level) ? name : untilThen;
  };
  // Solving the level uncovers the name alone; the placeholder stays until the deed itself is
  // done.
  return Hidden(record);
}

Achievement ForAllOthers(Achievement record) {
  record.isHiddenName = true;
  record.Checker = [] {
    // Read when the check runs, because the list is still being put together when this record is
    // made.
    const auto& all = AchievementController::achievements;
    // Skips its own record, whose answer would otherwise depend on itself.
    return std::all_of(all.begin(), all.end(), [](const Achievement& other) {
      return other.id == kFullAchievement || other.HasAchieved();
    });
  };
  return Hidden(record);
}

}  // namespace

// The order here is the order of the rows. Assigning the whole list, rather than appending, lets
// the screen start again without doubling its records. The levels are numbers in the classic set,
// so moving a puzzle in ClassicLevels changes which one a milestone stands for.
void AchievementController::LoadAchievements() {
  // clang-format off
  achievements = {
      Milestone(5, "三原色", "完成新手教程。", "\n<i>一切始于此。</i>"),
      Milestone(9, "红、黄、蓝", "解开前九关。", "\n<i>运用此三色。</i>"),
      Milestone(16, "将现之色", "解开前十六关。", "\n<i>在画布中映出将来。</i>"),
      Milestone(25, "已半之色", "解开前二十五关。", "\n<i>即将揭晓……</i>"),
      Golden(Milestone(45, "又一位<b>“到临者”</b>",
          "解开前四十五个关卡！（砾晨纪的所有关卡！）",
          "你已征服《瓦萝诺茵》，或许还有其他东西在等待你！但这有何难？")),
      Hidden(Deed(kWithdrawAchievement, "Withdraw", "未褪之色",
          "在一关中撤销超过10次。<i>我们不断尝试。</i>")),
      Hidden(Deed(kReplayAchievement, "Replay", "复来之色",
          "在一关中尝试超过10次。<i>我们未曾放弃。</i>")),
      NamedAfter(25, kSecretName, Deed(kFiftyStepsAchievement, "Play", "行半百步",
          "使用超过五十步的解法解开一个谜题。\n<i>困难不会阻挡。</i>")),
      Golden(Unlisted(Deed(kHundredStepsAchievement, "Play", "百步行者",
          "使用超过一百步的解法解开一个谜题。（看来这个谜题相当困难）"))),
      Golden(Unlisted(Deed(kEgg2Achievement, "default", "三色集结",
          "进入《瓦萝诺茵》！[恭喜您发现了该彩蛋！]"))),
      Golden(NamedAfter(45, kSecretName, Deed(kEgg3Achievement, "Wheel", "二长之长",
          "既得又得。[恭喜您发现了该彩蛋！]"))),
      Golden(NamedAfter(45, kSecretName, Deed(kEgg1Achievement, "I", "爱于何处",
          "执色者有爱，瓦萝诺茵亦有爱。[恭喜您发现了该彩蛋！]"))),
      Golden(NamedAfter(57, "反向进入？", Deed(kEgg58Achievement, "I", "里与外",
          "我从未来走向过去，正路过现在。[恭喜您发现了该彩蛋！]"))),
      Golden(ForAllOthers(Deed(kFullAchievement, "default", "圆满之色",
          "恭喜你完成所有成就！您已征服该游戏的所有成就！\n<i>过去终止步于此，而我们望眼将来。</i>"))),
  };
  // clang-format on
}

}  // namespace pigment
