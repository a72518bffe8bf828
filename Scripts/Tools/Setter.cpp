/*
 * Each Change method stores a setting and then rebuilds its label from what is stored, so the
 * label follows the storage. OnStart fills the labels once, which needs their handles to be set by
 * then.
 */
#include "Tools/Setter.h"

#include <array>
#include <cstdint>
#include <string>

#include "Tools/Settings.h"

namespace pigment {
namespace {

constexpr std::array<const char*, kAnimTimeSteps> kAnimTimeWords{"短", "较短", "中", "较长", "长"};

std::string OnOrOff(const Setting& setting) { return setting.IsOn() ? "开" : "关"; }

}  // namespace

void Setter::ChangeAnimTime(int add) {
  // Widened so that a huge add cannot overflow. Step 5 plus 1 gives 6, which is not stored.
  const int64_t step = int64_t{AnimTimeStep()} + add;
  if (step >= 1 && step <= kAnimTimeSteps) kAnimTimeSetting.Set(static_cast<int>(step));
  RefreshAnimTime();
}

void Setter::ChangeSettingBorder() {
  kGreyLineSetting.Flip();
  RefreshSettingBorder();
}

void Setter::ChangeSE() {
  kEffectsSetting.Flip();
  RefreshSE();
}

void Setter::ChangeBGM() {
  kMusicSetting.Flip();
  RefreshBGM();
}

void Setter::RefreshAnimTime() {
  // Steps count from 1 and the words from 0.
  AnimTime->text = std::string("动画时长：") + kAnimTimeWords[AnimTimeStep() - 1];
}

void Setter::RefreshSettingBorder() {
  SettingBorder->text = "边界启用：" + OnOrOff(kGreyLineSetting);
}

void Setter::RefreshSE() { SettingSE->text = "音效：" + OnOrOff(kEffectsSetting); }

void Setter::RefreshBGM() { SettingBGM->text = "音乐：" + OnOrOff(kMusicSetting); }

void Setter::OnStart() {
  RefreshSettingBorder();
  RefreshAnimTime();
  RefreshSE();
  RefreshBGM();
}

}  // namespace pigment
