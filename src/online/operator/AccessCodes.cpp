/*
 * Reads the two optional codes from the settings file and hands them to the game set-up. An empty
 * directory, or no file to read, leaves the set-up untouched, and an exception is logged instead
 * of reaching the caller.
 */
#include "online/operator/AccessCodes.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "platform/SettingsFile.h"

namespace ostrabay::AccessCodes {

void Load(const std::filesystem::path& directory) {
    if (directory.empty())
        return;
    try {
        const std::optional<SettingsFile> file = SettingsFile::Read(directory / FileName);
        if (!file)
            return;
        std::string operatorCode;
        std::string testerCode;
        if (const Json* value = file->Member("operatorCode", Json::Kind::String, "a text"))
            operatorCode = value->text;
        if (const Json* value = file->Member("testerCode", Json::Kind::String, "a text"))
            testerCode = value->text;
        // Both codes are set together after both were read, so an error in the second does not
        // leave the first one active alone.
        Shared<GameSetup>().SetAccessCodes(std::move(operatorCode), std::move(testerCode));
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

} // namespace ostrabay::AccessCodes
