// A throwaway PostgreSQL server for one test suite: a new cluster in a temporary folder on a free loopback port, made
// into a realm by the realm script, and stopped and removed at the end. Run as root, the server runs as the
// "postgres" user, since PostgreSQL refuses to run as root.
#pragma once

#include "engine/core/TemporaryDirectory.h"

#include <memory>
#include <string>

namespace ostrabay {

class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;

    // False, with the reason in `error`, when no server could be started.
    bool ready() const { return _ready; }
    const std::string& error() const { return _error; }

    // The connection text of a player's login role, and of the realm's owner.
    std::string Connection(const std::string& role) const;
    std::string OwnerConnection() const { return Connection(Owner); }

    // The realm script's commands, as the owner: "player NAME", "operator NAME".
    bool Realm(const std::string& arguments);

    static constexpr const char* Owner = "realm_owner";

    // The realm the store tests share: players "ana" and "ben" and the operator "olga".
    static std::unique_ptr<PostgresCluster> WithTwoPlayersAndAnOperator();

private:
    bool Run(const std::string& command, bool asServerUser);

    TemporaryDirectory _folder;
    std::string _binaries;
    int _port = 0;
    bool _root = false;
    bool _started = false;
    bool _ready = false;
    std::string _error;
};

} // namespace ostrabay
