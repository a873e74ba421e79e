// Keeps the player's one record on the device: its JSON text in data.sav and, beside it, the hash of that text in
// hashcode.sav, both in the data folder. A text whose hash differs was edited outside the game and is not loaded.
//
// Saving waits 250 ms of real time, and only the newest request still waiting then writes, so a burst of changes costs
// one write. A request still waiting when the game quits is written then. A write goes through synced side files and
// is finished by the next load if the process stops half way, so a load always gives the old record or the new one.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "foundation/save/SaveFiles.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

class VeskSave {
public:
    // Of real time, whatever the time scale.
    static constexpr int saveDelayMs = 250;

    // Creates missing files. None for a new player, and for a record that was edited outside the game or cannot be
    // read; such a text is first copied aside, where no save overwrites it. A record that reads only once some of its
    // values were mended (of the wrong type, null, out of their field's range) loads mended, each mend logged as an
    // error, and its text is copied aside as well.
    template <class TData>
    static std::optional<TData> Load() {
        const std::optional<std::string> text = LoadText();
        if (!text || text->empty())
            return std::nullopt;
        try {
            const Json json = ParseRecord(*text);
            TData data{};
            const std::vector<ContentError> mended = ReadJsonMending(json, TypedOf(data), "data.sav");
            for (const ContentError& each : mended)
                Log::Error("VeskSave: {0}", each.what());
            if (!mended.empty())
                SetAside(*text);
            return data;
        } catch (const ContentError& error) {
            Log::Error("VeskSave: the save cannot be read, starting afresh: {0}", error.what());
            SetAside(*text);
            return std::nullopt;
        }
    }

    // Writes the record as it is when the wait ends. The store keeps it alive until then.
    template <class TData>
    static void SaveAsync(std::shared_ptr<TData> data) {
        Request([data = std::move(data)] { return ToJson(*data); });
    }

    // Both files and the store's side files; false, changing nothing, when either file is missing.
    static bool Delete();

    // The signed decimal text of a 32-bit hash of the text's UTF-16 code units, the same on every run and device.
    static std::string GetHashCodeString(std::string_view sourceString);

    static std::filesystem::path saveFilePath();
    static std::filesystem::path hashCodePath();
    // The copies of rejected texts, from 1 on.
    static std::filesystem::path rejectedPath(int number);

    // Copies the stored text to the next rejected copy, before the next save writes over it: for a record that loaded
    // only once values out of range were set back. A text that is already kept aside is not copied again.
    static void KeepStoredAside();

    // Writes the waiting request, if any, now. Quitting does this by itself.
    static void Flush();

    // Replaces the file operations, for tests; null restores the device's files.
    static void SetFiles(std::unique_ptr<SaveFiles> files);

private:
    static std::optional<std::string> LoadText();
    // The record's JSON, which must be an object. Throws `ContentError`.
    static Json ParseRecord(const std::string& text);
    static void SetAside(const std::string& text);
    static void Request(std::function<std::string()> makeText);
};

} // namespace ostrabay
