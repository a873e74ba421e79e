/*
 * Keeps documents as rows of one table on a PostgreSQL server, over a single libpq connection that
 * only the store's thread uses. Read and Store each begin with Connect, which returns the live
 * connection or makes a new one, so a lost server costs failed requests but needs no restart.
 * Server errors are sorted by their code into Refused and Failed. The role name is the one thing
 * other threads read, and it has its own mutex.
 */
#include "platform/documents/PostgresDocuments.h"

#include <libpq-fe.h>

#include <array>
#include <memory>

namespace ostrabay {
namespace {

// The server's codes for a right refused: insufficient_privilege, and check_violation from the realm's guards.
constexpr std::string_view InsufficientPrivilege = "42501";
constexpr std::string_view CheckViolation = "23514";
// Tells Store that the row already exists, which calls for another attempt rather than an error.
constexpr std::string_view UniqueViolation = "23505";

// Owns one libpq answer and clears it once, hence no copies. The handle may be null, which PQclear
// accepts.
struct Result {
    PGresult* handle = nullptr;
    explicit Result(PGresult* result) : handle(result) {}
    ~Result() { PQclear(handle); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    ExecStatusType status() const { return PQresultStatus(handle); }
    std::string_view code() const {
        // Null when the answer carries no code, as when the connection broke. The view points into
        // the answer and is good only while this Result lives.
        const char* state = PQresultErrorField(handle, PG_DIAG_SQLSTATE);
        return state ? std::string_view(state) : std::string_view();
    }
    std::string message() const {
        const char* text = PQresultErrorField(handle, PG_DIAG_MESSAGE_PRIMARY);
        return text ? text : "no answer";
    }
};

// The first line of libpq's message; the rest may repeat what it was asked.
std::string FirstLine(const char* text) {
    std::string line = text ? text : "";
    if (const std::size_t end = line.find('\n'); end != std::string::npos)
        line.resize(end);
    return line;
}

// Codes 42501 and 23514 become Refused; everything else, an empty code included, becomes Failed.
DocumentResult FromError(const Result& result, std::string_view what) {
    const std::string_view code = result.code();
    const bool refused = code == InsufficientPrivilege || code == CheckViolation;
    return {refused ? DocumentResult::Status::Refused : DocumentResult::Status::Failed,
            {},
            std::string(what) + " refused by the realm: " + result.message()};
}

// Sends the values apart from the SQL, so a quote in an id or text cannot change the statement.
// Only the first count pointers are followed: Read passes 2 and leaves the third null. With no
// formats given, libpq takes every value as zero-terminated text.
Result Execute(pg_conn* server, const char* sql, const std::array<const std::string*, 3>& values, int count) {
    std::array<const char*, 3> texts{};
    std::array<int, 3> lengths{};
    for (int index = 0; index < count; ++index) {
        texts[index] = values[index]->c_str();
        lengths[index] = static_cast<int>(values[index]->size());
    }
    return Result(PQexecParams(server, sql, count, nullptr, texts.data(), lengths.data(), nullptr, 0));
}

} // namespace

PostgresDocuments::PostgresDocuments(std::string connection) : _connection(std::move(connection)) {
    // The first job in the queue, so the role is asked for before any read or write. Its error can
    // be dropped because the next request calls Connect again and reports its own.
    Post([this] {
        std::string ignored;
        Connect(ignored);
    });
}

PostgresDocuments::~PostgresDocuments() {
    // Joins the thread while Read, Store and the connection still exist; only then may the
    // connection be closed.
    StopThread();
    PQfinish(_server);
}

std::string PostgresDocuments::Identity() const {
    // Connect may be writing the name on the store's thread, so the copy is made under the lock.
    std::lock_guard lock(_identityMutex);
    return _identity;
}

pg_conn* PostgresDocuments::Connect(std::string& error) {
    // PQstatus tells what libpq last noticed and does not ask the server. After an unnoticed loss
    // one statement fails, and the next request reconnects.
    if (_server && PQstatus(_server) == CONNECTION_OK)
        return _server;
    PQfinish(_server);
    // Cleared so that a failed attempt below leaves no freed pointer for the next call or the
    // destructor.
    _server = nullptr;
    // The last value of a repeated keyword wins, so the timeout, standing after dbname, overrides
    // one in the connection text.
    const std::array<const char*, 3> keys{"dbname", "connect_timeout", nullptr};
    const std::string timeout = std::to_string(ConnectSeconds);
    // The setting's text goes in as the database name, which libpq reads as a whole connection text.
    const std::array<const char*, 3> values{_connection.c_str(), timeout.c_str(), nullptr};
    pg_conn* server = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!server || PQstatus(server) != CONNECTION_OK) {
        // The message belongs to the connection and must be copied before PQfinish frees it.
        error = "cannot reach the realm: " + FirstLine(server ? PQerrorMessage(server) : "out of memory");
        PQfinish(server);
        return nullptr;
    }
    Result role(PQexec(server, "SELECT current_user"));
    if (role.status() != PGRES_TUPLES_OK || PQntuples(role.handle) != 1) {
        error = "the realm did not say who this is: " + role.message();
        PQfinish(server);
        return nullptr;
    }
    {
        std::lock_guard lock(_identityMutex);
        _identity = PQgetvalue(role.handle, 0, 0);
    }
    // Kept only once the role is known, so a connection in use always has its identity set.
    _server = server;
    return _server;
}

DocumentResult PostgresDocuments::Read(const std::string& collection, const std::string& id) {
    std::string error;
    pg_conn* server = Connect(error);
    if (!server)
        return {DocumentResult::Status::Failed, {}, error};
    const Result result = Execute(server, "SELECT json_data FROM documents WHERE collection = $1 AND id = $2",
                                  {&collection, &id, nullptr}, 2);
    if (result.status() != PGRES_TUPLES_OK)
        return FromError(result, "read");
    // Rows that the server's policies hide are simply not returned, so they too read as Missing.
    if (PQntuples(result.handle) == 0)
        return {DocumentResult::Status::Missing, {}, {}};
    return {DocumentResult::Status::Found,
            std::string(PQgetvalue(result.handle, 0, 0), static_cast<std::size_t>(PQgetlength(result.handle, 0, 0))),
            {}};
}

DocumentResult PostgresDocuments::Store(const std::string& collection, const std::string& id, const std::string& text,
                                        Write write) {
    std::string error;
    pg_conn* server = Connect(error);
    if (!server)
        return {DocumentResult::Status::Failed, {}, error};
    // An update first, since the policies let a player change boards that it may not create; then the insert. Each
    // statement is its own transaction, and a document made meanwhile by another player is written on the retry.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // RETURNING makes the update answer with one row per row changed. None means the document
        // is absent or hidden from this role's updates, and the insert below finds out which.
        if (write == Write::Replace) {
            const Result updated =
                Execute(server, "UPDATE documents SET json_data = $3 WHERE collection = $1 AND id = $2 RETURNING 1",
                        {&collection, &id, &text}, 3);
            if (updated.status() != PGRES_TUPLES_OK)
                return FromError(updated, "write");
            if (PQntuples(updated.handle) > 0)
                return {DocumentResult::Status::Found, {}, {}};
        }
        // For IfAbsent a conflict is no error: the command succeeds without writing, and the
        // answer is Found although the older text stays.
        const Result inserted = Execute(
            server,
            write == Write::Replace
                ? "INSERT INTO documents (collection, id, json_data) VALUES ($1, $2, $3)"
                : "INSERT INTO documents (collection, id, json_data) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
            {&collection, &id, &text}, 3);
        if (inserted.status() == PGRES_COMMAND_OK)
            return {DocumentResult::Status::Found, {}, {}};
        if (inserted.code() != UniqueViolation)
            return FromError(inserted, "write");
    }
    // Reached when both attempts ended in 23505: the insert says the row exists, yet the second
    // update could not touch it either.
    return {DocumentResult::Status::Refused, {}, "write refused by the realm: the document is not this player's"};
}

} // namespace ostrabay
