/*
 * Keeps documents as rows of one table in a SQLite file, which is opened by the first request
 * rather than by the constructor. Read and Store both go through Open, run one SQL statement with
 * bound values, and turn SQLite's code into a DocumentResult. The connection is touched only on
 * the store's thread until the destructor has joined it, so it has no lock.
 */
#include "platform/documents/SqliteDocuments.h"

#include <sqlite3.h>

#include <memory>

namespace ostrabay {
namespace {

// How long a statement waits for another connection's lock before it gives up and the request ends
// as Failed.
constexpr int BusyMilliseconds = 2000;

// A write-ahead log makes each write one short transaction that other profiles' reads do not block.
constexpr const char* Settings = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
// Run at every opening, so it must accept a table that is already there. The primary key is what
// the ON CONFLICT clauses in Store rely on.
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS documents ("
                               "collection TEXT NOT NULL, id TEXT NOT NULL, json_data TEXT NOT NULL, "
                               "PRIMARY KEY (collection, id))";

// Finalizes the statement on every way out of a method. After a failed prepare the handle is null,
// which SQLite ignores.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

DocumentResult Failure(sqlite3* database, std::string_view what) {
    return {DocumentResult::Status::Failed, {}, std::string(what) + ": " + sqlite3_errmsg(database)};
}

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not
// outlive the call.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

} // namespace

SqliteDocuments::SqliteDocuments(std::filesystem::path file) : _file(std::move(file)) {}

SqliteDocuments::~SqliteDocuments() {
    // A running job may still be using the database, so the thread is joined before the close.
    StopThread();
    sqlite3_close(_database);
}

// Leaves _database null on failure, so each later request tries again and a folder that becomes
// writable is picked up without a restart.
bool SqliteDocuments::Open() {
    if (_database)
        return true;
    // A folder that cannot be made is not reported here; opening the file then fails and gives the
    // reason.
    std::error_code ignored;
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path(), ignored);
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the message, so the
        // text is built first, and it still has to be closed.
        _openError = std::string("cannot open ") + _file.filename().string() + ": " +
                     (database ? sqlite3_errmsg(database) : "out of memory");
        sqlite3_close(database);
        return false;
    }
    // Set before the first statements, since another profile may hold the file while the journal
    // mode and table are set up.
    sqlite3_busy_timeout(database, BusyMilliseconds);
    sqlite3_exec(database, Settings, nullptr, nullptr, nullptr);
    if (sqlite3_exec(database, Schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        _openError = std::string("cannot set up ") + _file.filename().string() + ": " + sqlite3_errmsg(database);
        sqlite3_close(database);
        return false;
    }
    // Stored only when the table exists, so the early return above means ready for use.
    _database = database;
    return true;
}

DocumentResult SqliteDocuments::Read(const std::string& collection, const std::string& id) {
    if (!Open())
        return {DocumentResult::Status::Failed, {}, _openError};
    Statement statement;
    if (sqlite3_prepare_v2(_database, "SELECT json_data FROM documents WHERE collection = ?1 AND id = ?2", -1,
                           &statement.handle, nullptr) != SQLITE_OK)
        return Failure(_database, "read");
    Bind(statement.handle, 1, collection);
    Bind(statement.handle, 2, id);
    const int step = sqlite3_step(statement.handle);
    // The key is unique, so the first step gives either the one row or the end; no second step is
    // needed.
    if (step == SQLITE_DONE)
        return {DocumentResult::Status::Missing, {}, {}};
    if (step != SQLITE_ROW)
        return Failure(_database, "read");
    // The text is fetched before its byte count, so that the count is of the UTF-8 form. The
    // pointer dies with the statement, hence the copy into the result.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
    return {DocumentResult::Status::Found,
            text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement.handle, 0))) : "",
            {}};
}

DocumentResult SqliteDocuments::Store(const std::string& collection, const std::string& id, const std::string& text,
                                      Write write) {
    if (!Open())
        return {DocumentResult::Status::Failed, {}, _openError};
    // Both forms end in SQLITE_DONE, so a Seed that changed nothing also answers Found. Seeding
    // "a" and then "b" leaves "a"; setting them in turn leaves "b".
    const char* sql = write == Write::Replace
                          ? "INSERT INTO documents (collection, id, json_data) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (collection, id) DO UPDATE SET json_data = excluded.json_data"
                          : "INSERT INTO documents (collection, id, json_data) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (collection, id) DO NOTHING";
    Statement statement;
    if (sqlite3_prepare_v2(_database, sql, -1, &statement.handle, nullptr) != SQLITE_OK)
        return Failure(_database, "write");
    Bind(statement.handle, 1, collection);
    Bind(statement.handle, 2, id);
    Bind(statement.handle, 3, text);
    // One statement outside a transaction is a transaction of its own.
    if (sqlite3_step(statement.handle) != SQLITE_DONE)
        return Failure(_database, "write");
    return {DocumentResult::Status::Found, {}, {}};
}

} // namespace ostrabay
