/*
 * Reads and writes an achievement's number in the store under a key made from its id; 0 is the
 * default.
 */
#include "Class/Achievements/Achievement.h"

#include "Services.h"
#include "Tools/StoredKeys.h"

namespace pigment {

int Achievement::GetAchievedCnt(const std::string& id) {
  return Storage().GetInt(AchievementKey(id), 0);
}

void Achievement::SetAchieved(const std::string& id, int num, Keep keep) {
  Storage().SetInt(AchievementKey(id), num, keep);
}

}  // namespace pigment
