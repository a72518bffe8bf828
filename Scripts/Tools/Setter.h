#pragma once

#include "Objects/Behaviour.h"
#include "Widgets/Label.h"

namespace pigment {

// The settings screen. It only stores and labels; others read a setting when they need it.
class Setter : public Behaviour {
 public:
  // A step beyond either end is ignored.
  void ChangeAnimTime(int add);
  void ChangeSettingBorder();
  void ChangeSE();
  void ChangeBGM();

  void RefreshAnimTime();
  void RefreshSettingBorder();
  void RefreshSE();
  void RefreshBGM();

  Handle<Label> AnimTime;
  Handle<Label> SettingBorder;
  Handle<Label> SettingSE;
  Handle<Label> SettingBGM;

 private:
  void OnStart() override;
};

}  // namespace pigment
