// The realm that players share: a PostgreSQL server, where each player is a login role and the server's row-level
// policies decide what that role may read and write (tools/realm/schema.sql). The connection text is a setting and
// is never logged, since it may carry a password.
#pragma once

#include "platform/documents/DocumentStore.h"

#include <mutex>

struct pg_conn;

namespace ostrabay {

class PostgresDocuments final : public DocumentStore {
public:
    static constexpr int ConnectSeconds = 5;

    // Connects on the store's thread, at once, and again after a lost connection.
    explicit PostgresDocuments(std::string connection);
    ~PostgresDocuments() override;

    // The login role once connected; empty before, or when the server cannot be reached.
    std::string Identity() const override;
    std::string_view Kind() const override { return "server"; }

private:
    DocumentResult Read(const std::string& collection, const std::string& id) override;
    DocumentResult Store(const std::string& collection, const std::string& id, const std::string& text,
                         Write write) override;
    // The connection, or the reason there is none.
    pg_conn* Connect(std::string& error);

    std::string _connection;
    pg_conn* _server = nullptr;
    mutable std::mutex _identityMutex;
    std::string _identity;
};

} // namespace ostrabay
