#include "SaveFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include "Environment.h"

namespace pigment {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  return contents.str();
}

class SaveFiles : public testing::Test {
 protected:
  ~SaveFiles() override { fs::remove_all(folder); }

  SaveFile Open() { return {file, messages}; }

  const fs::path folder = fs::temp_directory_path() / ("pigment-test-" + std::to_string(getpid()));
  const fs::path file = folder / "new folder/save.db";
  std::ostringstream messages;
};

TEST_F(SaveFiles, KeepIntegersAndTextsAndReadAnythingElseAsAbsent) {
  const std::string awkward = "'); DROP TABLE store; --色";
  ASSERT_TRUE(Open().Commit({{"n", {-7}}, {awkward, {awkward}}, {"digits", {"12"}}}));
  Database(file).Run(
      "INSERT INTO store VALUES('wide', 2147483648), ('real', 1.0), ('blob', x'31')");

  SaveFile save = Open();
  const std::pair<std::string, StoredValue> expected[] = {
      {"n", -7},    {awkward, awkward}, {"digits", "12"}, {"wide", {}},
      {"real", {}}, {"blob", {}},       {"N", {}}};
  for (const auto& [key, value] : expected) EXPECT_EQ(save.Read(key), value) << key;
  EXPECT_EQ(messages.str(), "");
}

TEST_F(SaveFiles, TwoCopiesSeeAndKeepEachOthersProgress) {
  SaveFile first = Open();
  SaveFile second = Open();
  ASSERT_TRUE(first.Commit({{"unlock", {9, Keep::Highest}}, {"best", {4, Keep::Lowest}}}));
  EXPECT_EQ(second.Read("unlock"), StoredValue(9));
  ASSERT_TRUE(second.Commit({{"unlock", {2, Keep::Highest}}, {"best", {3, Keep::Lowest}}}));
  EXPECT_EQ(first.Read("unlock"), StoredValue(9));
  EXPECT_EQ(first.Read("best"), StoredValue(3));
}

TEST_F(SaveFiles, ADamagedOneIsMovedAsideUntouched) {
  ASSERT_TRUE(Open().Commit({{"n", {1}}}));
  const std::string sound = Contents(file);
  const std::pair<std::string, const char*> damages[] = {
      {"this is no database, but it may be someone's letter", ".damaged"},
      {sound.substr(0, 5000), ".damaged-2"},
      {sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'), ".damaged-3"},
      {"x", ".damaged-4"},
      {std::string(sound).replace(47, 1, "x"), ".damaged-5"},
      {std::string(sound).replace(sound.find("value)"), 1, "x"), ".damaged-6"},
  };
  for (const auto& [bytes, suffix] : damages) {
    std::ofstream(file) << bytes;
    SaveFile save = Open();
    EXPECT_EQ(save.Read("n"), StoredValue());
    EXPECT_TRUE(save.Commit({{"n", {2}}}));
    EXPECT_THAT(messages.str(), HasSubstr(file.string() + suffix + "\n"));
    EXPECT_EQ(Contents(file.string() + suffix), bytes);
  }
}

TEST_F(SaveFiles, DamageInMidGameLosesNothing) {
  SaveFile save = Open();
  ASSERT_TRUE(save.Commit({{"earlier", {1}}}));
  std::ofstream(file) << std::string(9000, 'x');
  EXPECT_TRUE(save.Commit({{"later", {2}}}));
  EXPECT_EQ(Open().Read("earlier"), StoredValue(1));
}

TEST_F(SaveFiles, ALockedOneIsLeftAloneAndUsedOnceItIsFree) {
  ASSERT_TRUE(Open().Commit({{"n", {1}}}));
  SaveFile openedBefore = Open();
  Database other(file);
  other.Run("BEGIN EXCLUSIVE");
  SaveFile openedDuring = Open();
  EXPECT_EQ(openedBefore.Read("n"), StoredValue(1));
  EXPECT_FALSE(openedDuring.Commit({{"m", {2}}}));
  EXPECT_THAT(openedDuring.Trouble(), HasSubstr("locked"));

  other.Run("COMMIT");
  EXPECT_TRUE(openedDuring.Commit({{"m", {2}}}));
  EXPECT_EQ(openedDuring.Read("n"), StoredValue(1));
  EXPECT_THAT(messages.str(), testing::Not(HasSubstr("damaged")));
}

TEST_F(SaveFiles, AnUnreadableOneIsNotTakenForDamaged) {
  fs::create_directories(file);
  EXPECT_FALSE(Open().Commit({{"n", {1}}}));
  EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SaveFiles, AFullDiskStoresNoHalfOfAFrame) {
  SaveFile save = Open();
  const StoreWrites writes{{"a", {1}}, {"b", {std::string(100000, 'x')}}};
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{30000, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool committed = save.Commit(writes);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(committed);
  EXPECT_EQ(save.Read("a"), StoredValue());
  EXPECT_TRUE(save.Commit(writes));
}

// Frame n writes n to several keys, over several pages of the file, and then reports n.
[[noreturn]] void WriteFramesForEver(SaveFile save, int first, int report) {
  for (int n = first;; ++n) {
    const std::string padded = std::string(9000, ' ') + std::to_string(n);
    if (!save.Commit({{"first", {n}}, {"middle", {padded}}, {"second", {n}}})) _exit(1);
    if (write(report, &n, sizeof n) < 0) _exit(1);
  }
}

// For a long run, set PIGMENT_KILLS.
TEST_F(SaveFiles, AKilledWriterLosesNoCommitAndLeavesNoHalfFrame) {
  std::mt19937 random(1);
  int stored = 0;
  for (int kills = NumberFromEnvironment("PIGMENT_KILLS", 30); kills > 0; --kills) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    if (writer == 0) WriteFramesForEver(Open(), stored + 1, reports[1]);
    close(reports[1]);

    int committed = 0;
    ASSERT_GT(read(reports[0], &committed, sizeof committed), 0);
    usleep(random() % 20000);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (read(reports[0], &committed, sizeof committed) > 0) {
    }
    close(reports[0]);

    SaveFile save = Open();
    stored = std::get<int>(save.Read("first"));
    ASSERT_THAT(stored, testing::AnyOf(committed, committed + 1));
    ASSERT_EQ(save.Read("second"), StoredValue(stored));
    ASSERT_THAT(std::get<std::string>(save.Read("middle")),
                testing::EndsWith(" " + std::to_string(stored)));
  }
  EXPECT_EQ(messages.str(), "");
}

}  // namespace
}  // namespace pigment
