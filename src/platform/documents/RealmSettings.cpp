/*
 * Reads which realm to use from the data folder and builds the matching store; Load checks the
 * settings, and Open chooses between server and file.
 */
#include "platform/documents/RealmSettings.h"

#include "platform/SettingsFile.h"
#include "platform/documents/PostgresDocuments.h"
#include "platform/documents/SqliteDocuments.h"

namespace ostrabay {

RealmSettings RealmSettings::Load(const std::filesystem::path& directory) {
    RealmSettings settings;
    const std::optional<SettingsFile> file = SettingsFile::Read(directory / FileName);
    if (!file)
        return settings;
    if (const Json* value = file->Member("server", Json::Kind::String, "a text"))
        settings.server = value->text;
    if (const Json* value = file->Member("file", Json::Kind::String, "a text")) {
        // Joined to the data folder, an empty path would name the folder itself, so it is refused
        // here with its line.
        if (value->text.empty())
            file->Fail(*value, "'file' must name a database file");
        settings.file = value->text;
    }
    return settings;
}

std::unique_ptr<DocumentStore> RealmSettings::Open(const std::filesystem::path& directory) const {
    if (!server.empty())
        return std::make_unique<PostgresDocuments>(server);
    // With the folder "data", realm.sqlite becomes data/realm.sqlite, while /srv/shared.sqlite
    // stays as it is.
    return std::make_unique<SqliteDocuments>(file.is_absolute() || directory.empty() ? file : directory / file);
}

} // namespace ostrabay
