/*
 * Runs SaveFile against real files that are sound, damaged, foreign, locked, unreadable or too
 * large for the disk. The tests make a file through SaveFile, through a raw Database or byte by
 * byte, open it and compare the condition, the values and the bytes on disk. SmallDisk and
 * FailingDisk act on the whole process while they live, so their scopes mark where the trouble
 * starts and ends. One test kills forked writers, and SavePlace checks only the default path.
 */
#include "SaveFile.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include "Environment.h"
#include "Options.h"
#include "Rescue.h"

namespace pigment {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using enum SaveFile::Condition;

std::string BytesOf(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  return contents.str();
}

using Files = std::map<std::string, std::string>;  // Their bytes, by name.

Files FilesIn(const fs::path& folder) {
  Files files;
  for (const fs::path& file : fs::directory_iterator(folder))
    files[file.filename()] = BytesOf(file);
  return files;
}

// While it lives, no file grows beyond this size.
class SmallDisk {
 public:
  explicit SmallDisk(rlim_t bytes) {
    // Past the limit a write raises SIGXFSZ, which would end the test program. When it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again in the destructor.
    const rlimit small{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

// While it lives, SQLite cannot read the bytes from this offset on.
class FailingDisk {
 public:
  explicit FailingDisk(off_t offset) {
    firstBad_ = offset;
    ReadWith(reinterpret_cast<sqlite3_syscall_ptr>(&Read));
  }
  ~FailingDisk() { ReadWith(nullptr); }

 private:
  // SQLite takes a plain function, so this is static and finds its offset in firstBad_, which two
  // FailingDisks at once would share. A read that merely reaches past the offset fails whole: with
  // 4096, bytes 0 to 4095 can be read, but 4000 to 4099 cannot.
  static ssize_t Read(int file, void* bytes, size_t count, off_t offset) {
    if (offset + static_cast<off_t>(count) <= firstBad_) return pread(file, bytes, count, offset);
    errno = EIO;
    return -1;
  }

  static void ReadWith(sqlite3_syscall_ptr read) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* name : {"pread", "pread64"}) system->xSetSystemCall(system, name, read);
  }

  static inline off_t firstBad_ = 0;
};

class SaveFiles : public testing::Test {
 protected:
  ~SaveFiles() override { fs::remove_all(folder); }

  SaveFile Open() { return {file, messages}; }

  // Makes a save in which "key 100" holds 100, and so on, and returns its bytes.
  std::string MakeSave(int rows) {
    StoreWrites writes;
    for (int n = 100; n < 100 + rows; ++n) writes["key " + std::to_string(n)] = {n};
    EXPECT_TRUE(Open().Commit(writes));
    return BytesOf(file);
  }

  static int CountRows(SaveFile save, int rows) {
    int found = 0;
    for (int n = 100; n < 100 + rows; ++n) {
      found += save.Read("key " + std::to_string(n)) == StoredValue(n);
    }
    return found;
  }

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
  // 2147483648 is one more than an int holds, and the real and the blob are neither integer nor
  // text, so each reads as the empty value. Keys also differ by case: N is not n.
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
  // Stored are 9 and 4, offered are 2 and 3: Highest keeps 9 and Lowest takes 3.
  ASSERT_TRUE(second.Commit({{"unlock", {2, Keep::Highest}}, {"best", {3, Keep::Lowest}}}));
  EXPECT_EQ(first.Read("unlock"), StoredValue(9));
  EXPECT_EQ(first.Read("best"), StoredValue(3));
}

TEST_F(SaveFiles, ADamagedOneIsMovedAsideUntouchedAndWhatCanBeReadIsCarriedOver) {
  // Its pages: the schema, the roots of the table and the index, and then their leaves.
  constexpr int kRows = 600;
  constexpr size_t kPage = 4096;
  const std::string sound = MakeSave(kRows);
  const auto with = [&](size_t at, const std::string& bytes) {
    return std::string(sound).replace(at, bytes.size(), bytes);
  };
  // In SQLite's record format 0x1b, or 27, means a text of (27 - 13) / 2 = 7 bytes, and 2 means a
  // two-byte integer, here 400.
  const size_t row = sound.find("\x03\x1b\x02key 400");  // With the sizes of its fields.
  const size_t leaf = row / kPage * kPage;
  // A leaf page keeps its number of rows in bytes 3 and 4, high byte first. The casts matter where
  // char is signed.
  const int rowsInLeaf = uint8_t(sound[leaf + 3]) * 256 + uint8_t(sound[leaf + 4]);

  // The single NUL is given as a list because a plain literal would arrive as an empty string. For
  // the one row, 0x7f claims a text of (127 - 13) / 2 = 57 bytes instead of 7, so that row alone
  // is lost. Damage to the index costs no row, as the table still holds them.
  const struct {
    const char* damage;
    std::string bytes;
    int carriedOver;
  } cases[] = {
      {"a letter", "this is no database, but it may be someone's letter", 0},
      {"one byte", "x", 0},
      {"the header", with(47, "x"), 0},
      {"an empty schema", with(104, {'\0'}), 0},
      {"all but the schema", with(kPage, std::string(sound.size() - kPage, 'x')), 0},
      {"a column's name", with(sound.find("value)"), "x"), kRows},
      {"the index", with(2 * kPage, "x"), kRows},
      {"cut short in the index", sound.substr(0, sound.size() - kPage), kRows},
      {"one row", with(row + 1, "\x7f"), kRows - 1},
      {"a page in the middle", with(leaf, "x"), kRows - rowsInLeaf},
  };
  int count = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    std::ofstream(file) << c.bytes;
    SaveFile save = Open();
    EXPECT_EQ(save.GetCondition(), Rescued);
    EXPECT_TRUE(save.Commit({{"n", {2}}}));
    EXPECT_EQ(Open().GetCondition(), Sound);
    EXPECT_EQ(CountRows(Open(), kRows), c.carriedOver);

    // Files set aside in earlier cases stay, so the names run .damaged, .damaged-2, .damaged-3 and
    // so on. The line break in the message check makes the whole name count.
    const std::string number = ++count == 1 ? "" : "-" + std::to_string(count);
    const std::string aside = file.string() + ".damaged" + number;
    EXPECT_THAT(messages.str(), HasSubstr(aside + "\n"));
    EXPECT_TRUE(BytesOf(aside) == c.bytes);
  }
}

TEST_F(SaveFiles, TheSideFilesOfADamagedOneGoWithIt) {
  fs::create_directories(file.parent_path());
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::ofstream(file.string() + suffix) << "x";
  }
  // The suffix goes after .damaged, which is where SQLite looks for the log of a database with
  // that name.
  SetAside(file, {});
  EXPECT_THAT(FilesIn(file.parent_path()),
              ElementsAre(Key("save.db"), Key("save.db.damaged"), Key("save.db.damaged-journal"),
                          Key("save.db.damaged-shm"), Key("save.db.damaged-wal")));
}

TEST_F(SaveFiles, ARescueThatCannotFinishChangesNothingAndIsTriedAgain) {
  const std::string damaged = MakeSave(40).replace(8192, 1, "x");
  std::ofstream(file) << damaged;
  const Files before = FilesIn(file.parent_path());
  {
    const RescueLock anotherCopy(file.parent_path());
    EXPECT_EQ(Open().GetCondition(), Unreadable);
  }
  {
    // 5000 bytes have room for one page of 4096 but not for two, so the rescued file cannot be
    // written.
    const SmallDisk full(5000);
    EXPECT_EQ(CountRows(Open(), 40), 40) << "the game plays on with what it could read";
  }
  EXPECT_TRUE(FilesIn(file.parent_path()) == before);

  std::ofstream(file.string() + ".rescue") << "what a killed rescue left";
  EXPECT_EQ(Open().GetCondition(), Rescued);
  EXPECT_EQ(CountRows(Open(), 40), 40);
}

TEST_F(SaveFiles, AFailedReadIsNotDamage) {
  const std::string sound = MakeSave(40);
  // The reads fail from the very start, after the 100-byte file header, from the table on and from
  // the index on.
  for (const off_t firstBad : {0, 100, 4096, 8192}) {
    SCOPED_TRACE(firstBad);
    std::optional<FailingDisk> failing(firstBad);
    SaveFile save = Open();
    EXPECT_FALSE(save.Commit({{"n", {1}}}));
    EXPECT_EQ(save.GetCondition(), Unreadable);

    // The same SaveFile must recover once reads work again, without being opened anew. Key 139 is
    // the last of the 40 rows.
    failing.reset();
    EXPECT_EQ(save.Read("key 139"), StoredValue(139));
    EXPECT_EQ(save.GetCondition(), Sound);
    EXPECT_TRUE(FilesIn(file.parent_path()) == Files({{"save.db", sound}}));
  }
}

TEST_F(SaveFiles, AnotherProgramsDatabaseIsLeftAlone) {
  const std::vector<const char*> programs[] = {
      {"CREATE TABLE notes(text)"},
      {"CREATE TABLE store(name, price)"},
      {"CREATE TABLE store(key INTEGER PRIMARY KEY, value BLOB)"},
      {"PRAGMA user_version = 7"},
      {"PRAGMA journal_mode = WAL", "CREATE TABLE notes(text)"},
  };
  for (const auto& statements : programs) {
    SCOPED_TRACE(statements.front());
    fs::remove_all(folder);
    fs::create_directories(file.parent_path());
    {
      Database theirs(file);
      for (const char* statement : statements) theirs.Run(statement);
    }
    const Files before = FilesIn(file.parent_path());
    SaveFile save = Open();
    EXPECT_FALSE(save.Commit({{"n", {1}}}));
    EXPECT_EQ(save.GetCondition(), Foreign);
    EXPECT_TRUE(FilesIn(file.parent_path()) == before);
  }

  // As if that program had been killed, with its last change still in its log.
  const fs::path copy = folder / "copy.db";
  // This relies on the last case above, whose file is still there and uses a write-ahead log.
  // While theirs stays open, the new row is only in that log. The last connection to close would
  // normally fold it into the file, so equal bytes show that the copy was not written to.
  Database theirs(file);
  theirs.Run("INSERT INTO notes VALUES('new')");
  fs::copy_file(file, copy);
  fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
  EXPECT_EQ(SaveFile(copy, messages).GetCondition(), Foreign);
  EXPECT_TRUE(BytesOf(copy) == BytesOf(file));
}

TEST_F(SaveFiles, AnEmptyFileIsASaveAndSoIsOneWithFurtherTables) {
  fs::create_directories(file.parent_path());
  // With round brackets this would declare a variable named file instead of creating one on disk.
  std::ofstream{file};
  ASSERT_TRUE(Open().Commit({{"n", {1}}}));
  Database(file).Run("CREATE TABLE notes(text)");
  EXPECT_TRUE(Open().Commit({{"n", {2}}}));
  EXPECT_EQ(messages.str(), "");
}

TEST_F(SaveFiles, DamageInMidGameLosesNothing) {
  SaveFile save = Open();
  ASSERT_TRUE(save.Commit({{"earlier", {1}}}));
  // The file now holds nothing but x, so the earlier value can only come from what the open
  // SaveFile kept.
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
  {
    // The value of a would fit, but the 100000 bytes of b do not. They belong to one commit, so
    // neither may be stored.
    const SmallDisk full(30000);
    EXPECT_FALSE(save.Commit(writes));
  }
  EXPECT_EQ(save.Read("a"), StoredValue());
  EXPECT_TRUE(save.Commit(writes));
}

// Frame n writes n to several keys, over several pages of the file, and then reports n.
[[noreturn]] void WriteFramesForEver(SaveFile save, int first, int report) {
  for (int n = first;; ++n) {
    // 9000 bytes fill more than two pages of 4096, so a commit cut short could leave some pages
    // old and some new.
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
    // Unless the parent closes its own writing end, the loop that drains the pipe never sees the
    // end and waits for ever.
    close(reports[1]);

    int committed = 0;
    ASSERT_GT(read(reports[0], &committed, sizeof committed), 0);
    usleep(random() % 20000);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Keeps the last number reported, since read leaves it unchanged at the end of the pipe.
    while (read(reports[0], &committed, sizeof committed) > 0) {
    }
    close(reports[0]);

    SaveFile save = Open();
    stored = std::get<int>(save.Read("first"));
    // A writer killed between its commit and its report has stored one frame more than it
    // reported: after a report of 41, both 41 and 42 are right.
    ASSERT_THAT(stored, testing::AnyOf(committed, committed + 1));
    ASSERT_EQ(save.Read("second"), StoredValue(stored));
    ASSERT_THAT(std::get<std::string>(save.Read("middle")),
                testing::EndsWith(" " + std::to_string(stored)));
  }
  EXPECT_EQ(messages.str(), "");
}

TEST(SavePlace, NeverDependsOnTheCurrentFolder) {
  const fs::path account = getpwuid(getuid())->pw_dir;
  unsetenv("XDG_DATA_HOME");
  for (const char* home : {"/elsewhere", "relative", ""}) {
    setenv("HOME", home, 1);
    // Only an absolute HOME counts. For a relative or empty one the folder comes from the
    // account's entry.
    EXPECT_EQ(ParseOptions({}).save,
              (*home == '/' ? home : account) / ".local/share/pigment/save.db");
  }
  unsetenv("HOME");
  EXPECT_EQ(ParseOptions({}).save, account / ".local/share/pigment/save.db");
}

}  // namespace
}  // namespace pigment
