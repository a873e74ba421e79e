/*
 * Checks a save kept as two files, the record as JSON text and a hash of that text, where a load
 * accepts the text only if the two agree. Save requests wait a short real time and are merged, and
 * the record is turned into text when the wait ends. Loading also creates missing files, completes
 * interrupted saves and sets rejected texts aside. To test interruptions, the store's file
 * operations are replaced by ones that fail at a chosen point.
 */
#include "foundation/save/VeskSave.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <fstream>

namespace ostrabay {

struct SaveRecord {
    int coins = 0;
    std::string name;

    bool operator==(const SaveRecord&) const = default;
    // The fields listed here make up the JSON text, and the tests compare that text exactly,
    // including its order.
    FIELDS(SaveRecord, coins, name)
};

namespace {

using testing::Contains;
using testing::HasSubstr;

class VeskSaveTest : public EngineTest {
public:
    // Public, as the damage functions in a derived test reach the paths through a VeskSaveTest
    // reference, which protected access would not allow.
    std::filesystem::path data() const { return dataDirectory.path() / "data.sav"; }
    std::filesystem::path hash() const { return dataDirectory.path() / "hashcode.sav"; }

protected:
    // Reads bytes without line-end conversion, so the text matches what was hashed. A file that
    // can't be opened reads as an empty string.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

public:
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

protected:
    // Writes a consistent pair by hand.
    void Store(const SaveRecord& record) {
        const std::string text = ToJson(record);
        WriteFile(data(), text);
        WriteFile(hash(), VeskSave::GetHashCodeString(text));
    }

    int CountLines(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            log.lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Shared with the store, which reads it at the time of writing. A change made after a request
    // is therefore still saved.
    std::shared_ptr<SaveRecord> record = std::make_shared<SaveRecord>(SaveRecord{5, "Ada"});
};

TEST_F(VeskSaveTest, AFirstStartCreatesBothFilesAndTheFirstSaveFillsThem) {
    // A load without files returns nothing but leaves both files in place, which SaveAsync needs
    // before it will write.
    EXPECT_EQ(VeskSave::Load<SaveRecord>(), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(data()) && std::filesystem::exists(hash()));
    EXPECT_EQ(CountLines("VeskSave: Not found save file! Create new one."), 1);
    EXPECT_EQ(CountLines("VeskSave: Not found hashcode file! Create new one."), 1);

    VeskSave::SaveAsync(record);
    // Runs longer than the store's wait, which lies between 0.2 and 0.3 seconds after the last
    // request.
    RunFor(0.3);
    EXPECT_EQ(ReadFile(data()), R"({"coins":5,"name":"Ada"})");
    EXPECT_EQ(ReadFile(hash()), VeskSave::GetHashCodeString(ReadFile(data())));
    EXPECT_EQ(VeskSave::Load<SaveRecord>(), *record);
}

TEST_F(VeskSaveTest, TheHashIsFixedSignedAndCountsUtf16Units) {
    EXPECT_EQ(VeskSave::GetHashCodeString(""), "-2128831035");
    EXPECT_EQ(VeskSave::GetHashCodeString("a"), VeskSave::GetHashCodeString("a"));
    // The order of the characters has to count, which a plain sum of them would miss.
    EXPECT_NE(VeskSave::GetHashCodeString("ab"), VeskSave::GetHashCodeString("ba"));
    // A character beyond the first plane is two code units, and broken UTF-8 hashes as the replacement character.
    EXPECT_NE(VeskSave::GetHashCodeString("\xF0\x9F\x98\x80"), VeskSave::GetHashCodeString("\xEF\xBF\xBD"));
    EXPECT_EQ(VeskSave::GetHashCodeString("\xFF"), VeskSave::GetHashCodeString("\xEF\xBF\xBD"));
}

TEST_F(VeskSaveTest, RejectedTextsLoadAsNoneAndAreKeptAside) {
    // Each case damages a consistent pair in one way, and every load must then return nothing. An
    // emptied text isn't kept since there is nothing to preserve, and only a text that passes the
    // hash check but can't be parsed is logged as an error.
    const struct {
        const char* what;
        std::function<void(VeskSaveTest&)> damage;
        bool isSetAside;
        bool isError;
    } cases[] = {
        {"hash file gone", [](VeskSaveTest& t) { std::filesystem::remove(t.hash()); }, true, false},
        {"hash with a line end", [](VeskSaveTest& t) { WriteFile(t.hash(), ReadFile(t.hash()) + "\n"); }, true, false},
        {"data emptied", [](VeskSaveTest& t) { WriteFile(t.data(), ""); }, false, false},
        {"text edited", [](VeskSaveTest& t) { WriteFile(t.data(), R"({"coins":9999,"name":"Ada"})"); }, true, false},
        {"text unparsable",
         [](VeskSaveTest& t) {
             WriteFile(t.data(), "{coins");
             // The hash is made to match the broken text, otherwise the load would stop at the
             // hash check and never reach the parser.
             WriteFile(t.hash(), VeskSave::GetHashCodeString("{coins"));
         },
         true, true},
    };
    for (const auto& each : cases) {
        // Emptying the folder also removes earlier copies, so the numbering of rejected texts
        // starts at 1 for each case.
        std::filesystem::remove_all(dataDirectory.path());
        std::filesystem::create_directories(dataDirectory.path());
        Store(*record);
        const std::string text = ReadFile(data());
        each.damage(*this);
        const std::string damaged = ReadFile(data());
        EXPECT_EQ(VeskSave::Load<SaveRecord>(), std::nullopt) << each.what;
        EXPECT_EQ(log.TakeErrors().size(), each.isError ? 1u : 0u) << each.what;
        const std::filesystem::path aside = VeskSave::rejectedPath(1);
        ASSERT_EQ(std::filesystem::exists(aside), each.isSetAside) << each.what;
        if (!each.isSetAside)
            continue;
        EXPECT_EQ(ReadFile(aside), damaged) << each.what;
        // The next save leaves the copy alone; a second rejection gets a copy of its own.
        VeskSave::SaveAsync(record);
        RunFor(0.3);
        EXPECT_EQ(ReadFile(aside), damaged) << each.what;
        // Spoils the hash of the good save just written, so that its intact text becomes the
        // second one to be set aside.
        WriteFile(hash(), "0");
        VeskSave::Load<SaveRecord>();
        EXPECT_EQ(ReadFile(VeskSave::rejectedPath(2)), text) << each.what;
    }
}

TEST_F(VeskSaveTest, ABurstOfRequestsWritesOnceWithTheLatestState) {
    VeskSave::Load<SaveRecord>();
    const auto original = std::filesystem::last_write_time(data());
    for (int i = 0; i < 10; ++i) {
        record->coins = i;
        VeskSave::SaveAsync(record);
        // The requests are 0.1 seconds apart, less than the wait, so each one starts the wait anew
        // and nothing is written during the loop.
        RunFor(0.1);
        EXPECT_EQ(std::filesystem::last_write_time(data()), original);
    }
    // Changed after the last request, yet 77 is what must reach the disk. At 0.2 seconds after
    // that request the file is still empty, and by 0.3 it is written.
    record->coins = 77;
    RunFor(0.1);
    EXPECT_EQ(ReadFile(data()), "");
    RunFor(0.1);
    EXPECT_EQ(VeskSave::Load<SaveRecord>()->coins, 77);
    EXPECT_EQ(CountLines("SaveAsync request ID:"), 10);
    // The ten requests have the ids 0 to 9, and only the last of them gets as far as writing.
    EXPECT_EQ(CountLines("SaveAsync start ID: 9,"), 1);
    EXPECT_EQ(CountLines("SaveAsync end ID: 9,"), 1);
    EXPECT_EQ(CountLines("SaveAsync start ID"), 1);

    // Requests further apart each write, in order.
    VeskSave::SaveAsync(record);
    RunFor(0.3);
    record->coins = 78;
    VeskSave::SaveAsync(record);
    RunFor(0.3);
    EXPECT_EQ(CountLines("SaveAsync end ID: 10,"), 1);
    EXPECT_EQ(CountLines("SaveAsync end ID: 11,"), 1);
    EXPECT_EQ(VeskSave::Load<SaveRecord>()->coins, 78);
}

TEST_F(VeskSaveTest, TheWaitIsInRealTimeAndQuittingWritesARequestStillWaiting) {
    VeskSave::Load<SaveRecord>();
    // Stops game time entirely, so a wait measured in it would never end.
    Time::SetTimeScale(0);
    VeskSave::SaveAsync(record);
    RunFor(0.3);
    EXPECT_EQ(VeskSave::Load<SaveRecord>(), *record);

    record->coins = 6;
    VeskSave::SaveAsync(record);
    // Restarts with no time for the wait to run out, so the write has to happen on quitting.
    RestartEngine();
    EXPECT_EQ(VeskSave::Load<SaveRecord>()->coins, 6);
}

TEST_F(VeskSaveTest, SavingNeedsBothFilesAndDeleteRemovesEverything) {
    // No load has created the files here, and a save reports that as an error instead of creating
    // them itself.
    VeskSave::SaveAsync(record);
    RunFor(0.3);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Save game fail! File not found!")));

    // With only one of the two files present, the delete fails and must leave that one alone.
    WriteFile(data(), "x");
    EXPECT_FALSE(VeskSave::Delete());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Delete save game fail! File not found!")));
    EXPECT_TRUE(std::filesystem::exists(data()));

    // The missing hash file makes this load set the "x" aside and create a fresh pair. The delete
    // below then has to remove that copy and the leftover too, not just the pair.
    VeskSave::Load<SaveRecord>();
    WriteFile(data().string() + ".new", "left over");
    EXPECT_TRUE(VeskSave::Delete());
    EXPECT_TRUE(std::filesystem::is_empty(dataDirectory.path()));
}

// Fails one of the save's file operations: as a full disk does, or as a process that stops there.
class FaultyFiles : public DiskSaveFiles {
public:
    // failAt counts from zero over the operations that change the disk; looking up and reading
    // files isn't counted. With isKill every later call throws as well, otherwise only the chosen
    // one fails.
    FaultyFiles(int failAt, bool isKill) : _failAt(failAt), _isKill(isKill) {}

    bool Exists(const std::filesystem::path& path) override {
        CheckAlive();
        return DiskSaveFiles::Exists(path);
    }
    std::optional<std::string> Read(const std::filesystem::path& path) override {
        CheckAlive();
        return DiskSaveFiles::Read(path);
    }
    void Write(const std::filesystem::path& path, std::string_view text) override {
        // Has to be asked before Go, which advances the count and throws.
        if (IsFailing())
            // Part of the text reaches the disk, unsynced.
            std::ofstream(path, std::ios::binary) << text.substr(0, text.size() / 2);
        Go();
        DiskSaveFiles::Write(path, text);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Go();
        DiskSaveFiles::Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override {
        Go();
        DiskSaveFiles::Remove(path);
    }
    void SyncDirectory(const std::filesystem::path& folder) override {
        Go();
        DiskSaveFiles::SyncDirectory(folder);
    }

    int operations() const { return _count; }

private:
    void CheckAlive() const {
        if (_isDead)
            throw std::runtime_error("the process has stopped");
    }
    bool IsFailing() const { return !_isDead && _count == _failAt; }
    // Compares the count before raising it. With failAt 2, two operations pass and the third
    // throws, leaving the count at 3. After a kill CheckAlive throws first, so the count stays
    // there; after a mere failure later operations go through.
    void Go() {
        CheckAlive();
        if (_count++ == _failAt) {
            _isDead = _isKill;
            throw std::runtime_error("no space left on device");
        }
    }

    int _failAt;
    bool _isKill;
    int _count = 0;
    bool _isDead = false;
};

class InterruptedSaveTest : public VeskSaveTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

// Saves one record completely, interrupts the save of a second at the given operation, and then
// loads as a new start would. Every combination must yield one of the two records whole.
TEST_P(InterruptedSaveTest, NeverLosesTheRecord) {
    const auto [failAt, isKill] = GetParam();
    const SaveRecord before = *record;
    VeskSave::Load<SaveRecord>();
    VeskSave::SaveAsync(record);
    RunFor(0.3);

    auto files = std::make_unique<FaultyFiles>(failAt, isKill);
    // Taken before ownership passes to the store, and usable only until SetFiles replaces the
    // object.
    const FaultyFiles& faulty = *files;
    VeskSave::SetFiles(std::move(files));
    record->coins = 6;
    VeskSave::SaveAsync(record);
    RunFor(0.3);
    // The operations are numbered 0 to 6, so a failAt of 7 is never reached and the save succeeds.
    const bool hasFailed = failAt < 7;
    // A disk that fails lets the store clean up after it; a stopped process does not.
    if (isKill || !hasFailed)
        EXPECT_EQ(faulty.operations(), hasFailed ? failAt + 1 : 7);
    EXPECT_EQ(log.TakeErrors().empty(), !hasFailed);

    // The next start, on the same disk.
    VeskSave::SetFiles(nullptr);
    const std::optional<SaveRecord> loaded = VeskSave::Load<SaveRecord>();
    ASSERT_TRUE(loaded.has_value());
    // Whether the old or the new record survives depends on how far the save got; both are
    // acceptable, a loss or a mixture is not.
    EXPECT_THAT((std::vector{before, *record}), Contains(*loaded));
    // Writing a failed text to disk would leave it out of step with its hash.
    if (!isKill && failAt <= 2)
        EXPECT_EQ(*loaded, before);
    // The load must have used or removed the unfinished files, and must not have treated the
    // interruption as a rejected text.
    EXPECT_FALSE(std::filesystem::exists(data().string() + ".new"));
    EXPECT_FALSE(std::filesystem::exists(hash().string() + ".new"));
    EXPECT_FALSE(std::filesystem::exists(VeskSave::rejectedPath(1)));

    VeskSave::SaveAsync(record);
    RunFor(0.3);
    EXPECT_EQ(VeskSave::Load<SaveRecord>(), *record);
}

// The save makes seven file operations; the eighth case fails none.
INSTANTIATE_TEST_SUITE_P(EachOperation, InterruptedSaveTest, testing::Combine(testing::Range(0, 8), testing::Bool()));

TEST_F(VeskSaveTest, ALoadFinishesRenamesThatReachedTheDiskOutOfOrder) {
    const SaveRecord old{1, "old"}, next{2, "new"};
    Store(old);
    // Only the hash file's rename is on the disk.
    const std::string text = ToJson(next);
    WriteFile(data().string() + ".new", text);
    WriteFile(hash(), VeskSave::GetHashCodeString(text));
    // The data file still holds the old text, which doesn't fit the new hash, but the text waiting
    // beside it does. The load therefore takes that one and completes its rename.
    EXPECT_EQ(VeskSave::Load<SaveRecord>(), next);
    EXPECT_FALSE(std::filesystem::exists(data().string() + ".new"));
}

} // namespace
} // namespace ostrabay
