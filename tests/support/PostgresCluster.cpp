/*
 * Drives a private PostgreSQL server through shell commands. The constructor finds the binaries,
 * hands over the folder if it runs as root, picks a port, creates the cluster, starts it and has
 * the realm script fill it; a step that fails leaves its reason in `_error` and returns. `_ready`
 * is therefore set only after the last step, while `_started` alone decides whether the destructor
 * has a server to stop.
 */
#include "support/PostgresCluster.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <arpa/inet.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrabay {
namespace {

constexpr const char* ServerUser = "postgres";

// Binding to port 0 makes the kernel pick an unused port, and getsockname reads back which one.
// The socket is closed before returning so that the server can bind the same port.
int FreeTcpPort() {
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
    close(handle);
    return ntohs(address.sin_port);
}

// The newest server that Debian's packages installed.
std::string ServerBinaries() {
    std::vector<std::filesystem::path> found;
    // With an error code the iterator does not throw when the directory is missing; the loop then
    // runs zero times and the result is empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        if (std::filesystem::exists(entry.path() / "bin" / "initdb"))
            found.push_back(entry.path() / "bin");
    }
    if (found.empty())
        return {};
    // Versions are compared as numbers, since as text "9" would sort after "16". The number is the
    // name of the folder above "bin": ".../16/bin" gives 16.
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return std::stoi(a.parent_path().filename().string()) < std::stoi(b.parent_path().filename().string());
    });
    return found.back().string();
}

} // namespace

PostgresCluster::PostgresCluster() : _root(geteuid() == 0) {
    _binaries = ServerBinaries();
    if (_binaries.empty()) {
        _error = "no PostgreSQL server is installed (tools/packages.txt lists postgresql)";
        return;
    }
    // initdb and the server will run as another user, who must own the folder to create "data" in
    // it.
    if (_root) {
        const passwd* user = getpwnam(ServerUser);
        if (!user || chown(_folder.path().c_str(), user->pw_uid, user->pw_gid) != 0) {
            _error = "cannot hand the cluster's folder to the postgres user";
            return;
        }
    }
    _port = FreeTcpPort();
    const std::string data = (_folder.path() / "data").string();
    const std::string folder = _folder.path().string();
    if (!Run(_binaries + "/initdb --no-sync -A trust -E UTF8 -U " + Owner + " -D " + data + " >" + folder +
                 "/initdb.log 2>&1",
             true)) {
        _error = "initdb failed: see " + folder + "/initdb.log";
        return;
    }
    // -w makes pg_ctl return only once the server answers or 30 s have passed. The options are in
    // double quotes because Run may wrap the whole command in single quotes.
    _started = Run(_binaries + "/pg_ctl -w -t 30 -D " + data + " -l " + folder + "/server.log -o \"-p " +
                       std::to_string(_port) + " -k " + folder +
                       " -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off\" start >/dev/null",
                   true);
    if (!_started) {
        _error = "the server did not start";
        return;
    }
    if (!Realm("create")) {
        _error = "the realm script could not make the realm";
        return;
    }
    _ready = true;
}

PostgresCluster::~PostgresCluster() {
    // The data is thrown away, so an immediate stop is enough. `_folder` is destroyed after this
    // body, so the data folder still exists here.
    if (_started)
        Run(_binaries + "/pg_ctl -w -m immediate -D " + (_folder.path() / "data").string() + " stop >/dev/null", true);
}

std::string PostgresCluster::Connection(const std::string& role) const {
    return "host=127.0.0.1 port=" + std::to_string(_port) + " dbname=postgres user=" + role;
}

// The script wants --server between the action and its arguments: "player ana" splits into
// "player" and " ana", with the space kept. "create" has no space, so the rest is empty.
bool PostgresCluster::Realm(const std::string& arguments) {
    const std::string action = arguments.substr(0, arguments.find(' '));
    const std::string rest = arguments.size() > action.size() ? arguments.substr(action.size()) : "";
    return Run("REALM_PASSWORD= python3 " OSTRABAY_SOURCE_DIR "/tools/realm/realm.py " + action + " --server '" +
                   OwnerConnection() + "'" + rest + " </dev/null",
               false);
}

// As root, a command for the server's user is put between single quotes, so it must contain none
// itself.
bool PostgresCluster::Run(const std::string& command, bool asServerUser) {
    const std::string line =
        asServerUser && _root ? "runuser -u " + std::string(ServerUser) + " -- sh -c '" + command + "'" : command;
    return std::system(line.c_str()) == 0;
}

std::unique_ptr<PostgresCluster> PostgresCluster::WithTwoPlayersAndAnOperator() {
    auto cluster = std::make_unique<PostgresCluster>();
    if (cluster->ready()) {
        cluster->Realm("player ana");
        cluster->Realm("player ben");
        cluster->Realm("operator olga");
    }
    return cluster;
}

} // namespace ostrabay
