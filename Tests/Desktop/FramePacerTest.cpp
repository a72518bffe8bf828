/*
 * Checks that frame times stay on a fixed beat.
 */
#include "FramePacer.h"

#include <gtest/gtest.h>

namespace pigment {
namespace {

TEST(FramePacer, KeepsTheBeatThroughLateWakeUpsButNotThroughARest) {
  constexpr double kInterval = 0.02;
  FramePacer pacer;
  EXPECT_EQ(pacer.Begin(pacer.Slot(0, kInterval), 50, kInterval), 50);
  EXPECT_DOUBLE_EQ(pacer.Slot(50, kInterval), 50.02);
  // Slots lie 0.02 apart from 50 on. A wake-up a millionth late still gets 50.06, but one 0.001
  // late gets 50.08.
  EXPECT_DOUBLE_EQ(pacer.Slot(50.060001, kInterval), 50.06);
  EXPECT_DOUBLE_EQ(pacer.Slot(50.061, kInterval), 50.08);
  EXPECT_EQ(pacer.Begin(50.08, 50.083, kInterval), 50.08);
}

}  // namespace
}  // namespace pigment
