#pragma once

#include <functional>
#include <string>

#include "Ports/Store.h"

namespace pigment {

// What the achievements screen shows in the place of a name that is still secret.
inline constexpr const char* kSecretName = "？？？";

// One achievement. It caches nothing: every answer comes from the store as it is now.
class Achievement {
 public:
  using Formatter = std::function<std::string(const std::string&)>;

  virtual ~Achievement() = default;

  virtual std::string GetName() const { return NameFormater(name); }
  virtual std::string GetDescription() const { return Formater(description); }
  virtual bool HasAchieved() const { return Checker ? Checker() : GetAchieved(id); }

  // The stored value of an id: a flag that is achieved above 0, or a counter.
  static bool GetAchieved(const std::string& id) { return GetAchievedCnt(id) > 0; }
  static int GetAchievedCnt(const std::string& id);
  static void SetAchieved(const std::string& id, int num, Keep keep = Keep::Newest);

  std::string id = "none";
  std::string icon = "default";
  std::string name;
  std::string description;
  bool isHidden = false;      // Until it is achieved, a placeholder stands in for it.
  bool isHiddenName = false;  // The placeholder hides its name too.
  bool isShown = true;        // If false, it has no row until it is achieved.
  bool isGolden = false;
  Formatter NameFormater = Unchanged;
  Formatter Formater = Unchanged;  // For the description.
  std::function<bool()> Checker;   // If set, decides in the place of the stored value.

 private:
  static std::string Unchanged(const std::string& text) { return text; }
};

// The placeholder for a hidden achievement. Its fields hide those of the base on purpose.
class HiddenAchievement : public Achievement {
 public:
  std::string GetName() const override { return name; }
  std::string GetDescription() const override { return description; }
  bool HasAchieved() const override { return false; }

  std::string icon = "hidden";
  std::string name = kSecretName;
  std::string description = "<i>等待您去发现……</i>";
  bool isHidden = true;
  bool isShown = true;
};

}  // namespace pigment
