/*
 * Turns save requests into one delayed write of a text and its hash, and on load gives a non-empty
 * text back only if the two still match. Request keeps the newest text maker in the shared Store
 * and starts a wait; WritePending later takes it out, and Write passes the finished text to
 * Commit, which goes through side files and renames. LoadText runs Recover first, so a commit that
 * stopped half way is completed or dropped before the pair is read. It also creates the two files,
 * without which Write refuses to save.
 */
#include "foundation/save/VeskSave.h"

#include "engine/core/Application.h"
#include "engine/core/Shared.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdint>

namespace ostrabay {

namespace {

// A write in progress leaves these beside the two files until it has renamed them into place.
constexpr std::string_view NewSuffix = ".new";

// A request that has not been written yet. The id lets a finished wait tell whether this is still
// the request it was started for.
struct Pending {
    int id;
    std::function<std::string()> makeText;
};

struct Store : Object {
    Store() { Application::onQuit().Add(this, &Store::OnQuit); }

    void OnQuit() { VeskSave::Flush(); }

    SaveFiles& files() { return replacement ? *replacement : disk; }

    DiskSaveFiles disk;
    std::unique_ptr<SaveFiles> replacement;
    int lastSaveRequestID = -1;
    std::optional<Pending> pending;
    // The text last passed to SetAside in this run, which KeepStoredAside compares with the stored
    // one to avoid a second copy.
    std::optional<std::string> lastSetAside;
};

Store& store() {
    return Shared<Store>();
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// The second and millisecond of the clock, for the log.
std::pair<int, int> ClockReading() {
    const double now = Application::utcNow();
    const double whole = std::floor(now);
    // A clock value of 125.25 gives second 5 and millisecond 250.
    return {static_cast<int>(std::fmod(whole, 60)), static_cast<int>((now - whole) * 1000)};
}

void LogStep(std::string_view step, int id) {
    const auto [second, millisecond] = ClockReading();
    Log::Info(step, id, second, millisecond);
}

// UTF-16 code units of UTF-8 text; what is not UTF-8 counts as U+FFFD.
template <class Visit>
void ForEachUtf16Unit(std::string_view text, Visit visit) {
    constexpr char32_t Replacement = 0xFFFD;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
        // one. For C3 A9, the lead gives length 2 and the bits 3; the next byte adds 29 in hex,
        // which makes U+00E9.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool isValid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; isValid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            isValid = (next >> 6) == 2;
            point = point << 6 | (next & 0x3F);
        }
        if (!isValid || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            point = Replacement;
            // Skips only the bad byte, so decoding picks up again at the very next one and a
            // damaged sequence cannot swallow the valid text after it.
            i += 1;
        } else {
            i += static_cast<size_t>(length);
        }
        if (point >= 0x10000) {
            // Points above FFFF become a surrogate pair. U+1F600 less 10000 is F600 in hex; its
            // upper bits, 3D, give D83D and its lower ten, 200, give DE00.
            visit(static_cast<uint16_t>(0xD800 + ((point - 0x10000) >> 10)));
            visit(static_cast<uint16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            visit(static_cast<uint16_t>(point));
        }
    }
}

bool IsPairConsistent(const std::optional<std::string>& data, const std::optional<std::string>& hash) {
    // Empty data never counts as a pair, so Recover does not put an empty side file in place of a
    // record.
    return data && hash && !data->empty() && VeskSave::GetHashCodeString(*data) == *hash;
}

// Finishes or undoes a write that a stopped process left half done.
void Recover() {
    SaveFiles& files = store().files();
    const std::filesystem::path data = VeskSave::saveFilePath(), hash = VeskSave::hashCodePath();
    const std::filesystem::path dataNew = WithSuffix(data, NewSuffix), hashNew = WithSuffix(hash, NewSuffix);
    // Which side files exist shows how far Commit got. With both, no rename had happened; with
    // only the hash, the data was already renamed and is checked in its final place; with only the
    // data, the hash was never written, so the old hash is compared and normally does not match.
    const bool hasDataNew = files.Exists(dataNew), hasHashNew = files.Exists(hashNew);
    if (!hasDataNew && !hasHashNew)
        return;
    // The new pair is complete when the newest text of each file belongs together.
    if (IsPairConsistent(files.Read(hasDataNew ? dataNew : data), files.Read(hasHashNew ? hashNew : hash))) {
        // Data goes before hash, as in Commit. If the process stops between the two renames, the
        // hash side file is still there and the next run can finish the job.
        if (hasDataNew)
            files.Rename(dataNew, data);
        if (hasHashNew)
            files.Rename(hashNew, hash);
        Log::Info("VeskSave: finished the save that was cut short.");
    } else {
        files.Remove(dataNew);
        files.Remove(hashNew);
        Log::Info("VeskSave: dropped the save that was cut short; the one before it stays.");
    }
    files.SyncDirectory(data.parent_path());
}

void Commit(const std::string& text, const std::string& hashText) {
    SaveFiles& files = store().files();
    const std::filesystem::path data = VeskSave::saveFilePath(), hash = VeskSave::hashCodePath();
    const std::filesystem::path dataNew = WithSuffix(data, NewSuffix), hashNew = WithSuffix(hash, NewSuffix);
    // A hash left by an earlier failure must not pair with the new text while it is being written.
    files.Remove(hashNew);
    // Both side files and their directory entries are on disk before the first rename, so the old
    // pair stays whole until a complete new one exists. Between the renames the new data stands
    // beside the old hash, and Recover resolves that through the hash side file.
    files.Write(dataNew, text);
    files.Write(hashNew, hashText);
    files.SyncDirectory(data.parent_path());
    files.Rename(dataNew, data);
    files.Rename(hashNew, hash);
    files.SyncDirectory(data.parent_path());
}

void Write(const Pending& request) {
    LogStep("SaveAsync start ID: {0}, at {1}.{2}ms", request.id);
    SaveFiles& files = store().files();
    // LoadText creates these files, so a save before the first load, or after Delete, is logged as
    // failed and its request is dropped.
    if (!files.Exists(VeskSave::saveFilePath()) || !files.Exists(VeskSave::hashCodePath())) {
        Log::Error("Save game fail! File not found!");
        return;
    }
    try {
        // Built before Commit touches a file, so an exception from makeText leaves the stored
        // record as it was.
        const std::string text = request.makeText();
        Commit(text, VeskSave::GetHashCodeString(text));
    } catch (const std::exception& error) {
        Log::Error("VeskSave: the save failed: {0}", error.what());
        // Keeps the new pair if it got complete, else the old one.
        try {
            Recover();
        } catch (const std::exception& cleanup) {
            Log::Error("VeskSave: {0}", cleanup.what());
        }
        return;
    }
    LogStep("SaveAsync end ID: {0}, at {1}.{2}ms", request.id);
}

void WritePending(int id) {
    Store& state = store();
    // With requests 4 and 5 made in quick succession, the wait for 4 finds 5 pending and returns,
    // and the wait for 5 writes. After a Flush nothing is pending, so the wait that is still
    // running does nothing.
    if (!state.pending || state.pending->id != id || state.lastSaveRequestID != id)
        return;
    const Pending request = std::move(*state.pending);
    // Cleared before the write, so a new request made while makeText runs stays queued and is not
    // wiped out here.
    state.pending.reset();
    Write(request);
}

// Static, taking values: it outlives whatever asked for the save.
Task<> WaitThenWrite(int id) {
    const double due = Time::realtime() + VeskSave::saveDelayMs / 1000.0;
    co_await WaitUntil([due] { return Time::realtime() >= due; });
    WritePending(id);
}

} // namespace

std::filesystem::path VeskSave::saveFilePath() {
    return Application::dataDirectory() / "data.sav";
}

std::filesystem::path VeskSave::hashCodePath() {
    return Application::dataDirectory() / "hashcode.sav";
}

std::filesystem::path VeskSave::rejectedPath(int number) {
    return Application::dataDirectory() / ("data.rejected-" + std::to_string(number) + ".sav");
}

std::string VeskSave::GetHashCodeString(std::string_view sourceString) {
    // FNV-1a over the code units.
    uint32_t hash = 2166136261u;
    // Mixes in each 16-bit unit whole, not byte by byte. The text "a" gives E40C292C in hex, which
    // is stored as -468965076. Any change to this result would make existing saves fail their
    // check on load.
    ForEachUtf16Unit(sourceString, [&](uint16_t unit) {
        hash ^= unit;
        hash *= 16777619u;
    });
    return std::to_string(static_cast<int32_t>(hash));
}

std::optional<std::string> VeskSave::LoadText() {
    SaveFiles& files = store().files();
    try {
        // A failure here is only logged, and the load goes on with whatever pair is in place.
        Recover();
    } catch (const std::exception& error) {
        Log::Error("VeskSave: {0}", error.what());
    }
    try {
        if (!files.Exists(saveFilePath())) {
            Log::Info("VeskSave: Not found save file! Create new one.");
            files.Write(saveFilePath(), "");
        }
        // A data file that has lost its hash gets an empty one. No computed hash is empty, so a
        // non-empty text is then rejected and copied aside.
        if (!files.Exists(hashCodePath())) {
            Log::Info("VeskSave: Not found hashcode file! Create new one.");
            files.Write(hashCodePath(), "");
        }
        const std::string text = files.Read(saveFilePath()).value_or("");
        const std::string hash = files.Read(hashCodePath()).value_or("");
        // An empty text skips the check, because newly created files are both empty and mean a new
        // player, not an edited record.
        if (!text.empty() && GetHashCodeString(text) != hash) {
            Log::Info("Detect data that has been edited from outside. Resetting it.");
            SetAside(text);
            return std::nullopt;
        }
        return text;
    } catch (const std::exception& error) {
        Log::Error("VeskSave: the save cannot be read, starting afresh: {0}", error.what());
        return std::nullopt;
    }
}

Json VeskSave::ParseRecord(const std::string& text) {
    Json json = Json::Parse(text, "data.sav");
    if (json.kind != Json::Kind::Object)
        throw ContentError("data.sav", json.line, "the record is not a JSON object");
    return json;
}

void VeskSave::SetAside(const std::string& text) {
    SaveFiles& files = store().files();
    store().lastSetAside = text;
    try {
        // Takes the lowest free number, so earlier copies are never overwritten: with copies 1 and
        // 2 present, the text goes to 3.
        int number = 1;
        while (files.Exists(rejectedPath(number)))
            ++number;
        files.Write(rejectedPath(number), text);
        Log::Info("VeskSave: the rejected save is kept as {0}", rejectedPath(number).filename().string());
    } catch (const std::exception& error) {
        Log::Error("VeskSave: the rejected save could not be kept: {0}", error.what());
    }
}

void VeskSave::KeepStoredAside() {
    try {
        const std::optional<std::string> text = store().files().Read(saveFilePath());
        if (text && !text->empty() && text != store().lastSetAside)
            SetAside(*text);
    } catch (const std::exception& error) {
        Log::Error("VeskSave: the stored save could not be kept: {0}", error.what());
    }
}

void VeskSave::Request(std::function<std::string()> makeText) {
    Store& state = store();
    const int id = ++state.lastSaveRequestID;
    LogStep("SaveAsync request ID: {0}, at {1}.{2}ms", id);
    // Replaces a request that is still waiting, whose text is then never built. Ids start at 0 and
    // grow by one, so the newest request has the highest.
    state.pending = Pending{id, std::move(makeText)};
    WaitThenWrite(id);
}

void VeskSave::Flush() {
    // Looks for the store without going through store(), and does nothing when there is none.
    if (const Store* state = FindShared<Store>(); state && state->pending)
        WritePending(state->pending->id);
}

bool VeskSave::Delete() {
    SaveFiles& files = store().files();
    if (!files.Exists(saveFilePath()) || !files.Exists(hashCodePath())) {
        Log::Error("Delete save game fail! File not found!");
        return false;
    }
    try {
        files.Remove(saveFilePath());
        files.Remove(hashCodePath());
        // Side files left behind could form a matching pair, and the next Recover would bring the
        // deleted record back.
        files.Remove(WithSuffix(saveFilePath(), NewSuffix));
        files.Remove(WithSuffix(hashCodePath(), NewSuffix));
        // Walks up from 1, as SetAside numbers the copies, and ends at the first number without a
        // file.
        for (int number = 1; files.Exists(rejectedPath(number)); ++number)
            files.Remove(rejectedPath(number));
        files.SyncDirectory(Application::dataDirectory());
    } catch (const std::exception& error) {
        // Files removed before the failure stay removed, so false does not mean that nothing
        // changed.
        Log::Error("VeskSave: {0}", error.what());
        return false;
    }
    return true;
}

void VeskSave::SetFiles(std::unique_ptr<SaveFiles> files) {
    store().replacement = std::move(files);
}

} // namespace ostrabay
