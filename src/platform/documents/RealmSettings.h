// Which realm the game's online documents live in. Without a setting it is a SQLite file in the data folder, so cloud
// save, gift codes and the boards work at once on one machine. realm.json in the data folder names another file (that
// several profiles share) or a PostgreSQL server (see docs/online.md).
#pragma once

#include "platform/documents/DocumentStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ostrabay {

struct RealmSettings {
    static constexpr const char* FileName = "realm.json";
    static constexpr const char* LocalFile = "realm.sqlite";

    // A libpq connection text or address; when set, the server is the realm and `file` is not used.
    std::string server;
    // The local realm's database; relative paths count from the data folder.
    std::filesystem::path file = LocalFile;

    // The defaults when the file is not there. Throws `ContentError` naming the file and line of a bad one.
    static RealmSettings Load(const std::filesystem::path& directory);
    std::unique_ptr<DocumentStore> Open(const std::filesystem::path& directory) const;
};

} // namespace ostrabay
