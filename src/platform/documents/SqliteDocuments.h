// The realm of one machine: a SQLite database file, one row a document. Profiles whose settings name the same file
// share its boards. The database has no logins: every profile may read and write every document.
#pragma once

#include "platform/documents/DocumentStore.h"

#include <filesystem>

struct sqlite3;

namespace ostrabay {

class SqliteDocuments final : public DocumentStore {
public:
    // Opens (or makes) the file on the store's thread; a file that cannot be opened fails every read and write.
    explicit SqliteDocuments(std::filesystem::path file);
    ~SqliteDocuments() override;

    std::string_view Kind() const override { return "local"; }

private:
    DocumentResult Read(const std::string& collection, const std::string& id) override;
    DocumentResult Store(const std::string& collection, const std::string& id, const std::string& text,
                         Write write) override;
    bool Open();

    std::filesystem::path _file;
    sqlite3* _database = nullptr;
    std::string _openError;
};

} // namespace ostrabay
