/*
 * Checks where the game's clock takes its time from: the device when the network is off, a time
 * server when one answers, and a web service after that. Both servers are real ones on loopback, a
 * chronyd child process and a thread that answers a single HTTP request. A test configures
 * `InternetTime`, calls `SyncTime` and steps frames until the task ends, while a listener counts
 * the success events. The configuration is shared by the whole process, so the fixture resets it
 * when it is destroyed. The last test reads the settings file on its own, without a clock.
 */
#include "online/time/InternetTime.h"

#include "engine/core/Application.h"
#include "engine/core/TemporaryDirectory.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/time/Sntp.h"
#include "state/clock/TimeManager.h"
#include "support/EngineTest.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of `environ` to the program; it hands this process's environment to
// the spawned server.
extern char** environ;

namespace ostrabay {
namespace {

// A full path, because `posix_spawn` does not search PATH.
constexpr const char* Chronyd = "/usr/sbin/chronyd";

// Port 0 lets the kernel choose a free port at `bind`. Address and port are stored in network byte
// order.
sockaddr_in Loopback(uint16_t port = 0) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Binds to port 0, reads back the number the kernel chose and closes the socket again. Nothing
// holds the port afterwards, so a server can bind it, or a test can use it as a port where nobody
// answers.
uint16_t FreePort(int type) {
    const int handle = socket(AF_INET, type, 0);
    sockaddr_in address = Loopback();
    bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
    close(handle);
    return ntohs(address.sin_port);
}

// A real time server on loopback, serving its own clock.
class TimeServer {
public:
    TimeServer() : port(FreePort(SOCK_DGRAM)) {
        const std::filesystem::path config = _folder.path() / "server.conf";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the server starts. `local stratum 8` lets chronyd serve its own clock without an
        // upstream source, and `cmdport 0` turns its command port off.
        std::ofstream(config) << "port " << port << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                              << "cmdport 0\npidfile " << (_folder.path() / "server.pid").string() << "\n";
        // Kept in a named string because `arguments` holds a pointer into it until the spawn.
        const std::string file = config.string();
        // `-d` keeps the server in the foreground, so the spawned pid is the one to stop later.
        // `-x` leaves the system clock alone and `-U` lets it start without root.
        const char* arguments[] = {Chronyd, "-f", file.c_str(), "-d", "-x", "-U", nullptr};
        // Its own log would mix with the test's.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // After a failed spawn the pid is 0, which `WaitReady` and the destructor take as no
        // server.
        if (posix_spawn(&_process, Chronyd, &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            _process = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~TimeServer() {
        if (_process > 0) {
            // Waiting after the signal reaps the child and makes sure that it is gone before
            // `_folder`, destroyed after this body, removes its files.
            kill(_process, SIGTERM);
            waitpid(_process, nullptr, 0);
        }
    }

    // Once it answers at all.
    bool WaitReady() const {
        // Makes up to 50 tries with 100 ms between them, about 5 seconds of pauses plus the time
        // of the queries. Without a process it gives up at once.
        for (int attempt = 0; _process > 0 && attempt < 50; ++attempt) {
            if (Sntp::Query("127.0.0.1", port, 200))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    const uint16_t port;

private:
    TemporaryDirectory _folder;
    pid_t _process = 0;
};

// A web server on loopback that answers one GET with `response`, a whole HTTP reply.
class OneShotWebServer {
public:
    explicit OneShotWebServer(std::string response) {
        sockaddr_in address = Loopback();
        bind(_handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_handle, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Listening starts before the thread does, so a client can connect as soon as the
        // constructor returns, even if `accept` has not been reached yet.
        listen(_handle, 1);
        _thread = std::thread([this, response = std::move(response)] {
            const int client = accept(_handle, nullptr, nullptr);
            std::string request;
            char buffer[512];
            // A request may arrive in pieces, so it is collected until the blank line that ends
            // its headers, or until the client closes or fails.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t count = recv(client, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(count));
            }
            send(client, response.data(), response.size(), 0);
            close(client);
        });
    }
    ~OneShotWebServer() {
        // The thread ends after serving one client, so the join waits until somebody has
        // connected: a test that creates this server must also send it a request. The socket stays
        // open until then because `accept` uses it.
        _thread.join();
        close(_handle);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/time"; }

    uint16_t port = 0;

private:
    int _handle = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _thread;
};

// The length is computed from the body, so a reply with "[1]" announces 3 bytes.
std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

struct SyncListener : Object {
    int posts = 0;
    void OnSynced() { ++posts; }
};

class InternetTimeTest : public EngineTest {
protected:
    // Registered before a test can start a sync, so `posts` counts from the first event on.
    InternetTimeTest() {
        EventDispatcher::RegisterListener(EventID::SyncTimeSuccess, &listener, &SyncListener::OnSynced);
    }
    ~InternetTimeTest() override { InternetTime::Configure({}); }

    // Runs frames until the task is over, for as long as the workers need in real time.
    template <class T>
    void Finish(const Task<T>& task) {
        // The limit is real time, since stepping moves only the game's own clock. The 1 ms sleep
        // leaves the worker threads time to finish their network calls.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.isDone());
    }

    // Network on, with a time server port where nobody listens.
    NetworkTimeSettings Networked(std::string service = "http://127.0.0.1:9/none") {
        NetworkTimeSettings settings;
        settings.network = true;
        settings.server = "127.0.0.1";
        settings.port = FreePort(SOCK_DGRAM);
        settings.service = std::move(service);
        return settings;
    }

    SyncListener listener;
    TimeManager clock;
};

TEST_F(InternetTimeTest, WithTheNetworkOffTheDeviceClockAnswers) {
    // Nothing is configured here, so the default settings apply, with the network off.
    const Task<> sync = clock.SyncTime();
    Finish(sync);
    EXPECT_TRUE(clock.IsSyncedTimeWithServer());
    EXPECT_EQ(clock.NowInSeconds(), static_cast<int64_t>(Application::utcNow()));
    EXPECT_EQ(listener.posts, 1);
}

TEST_F(InternetTimeTest, SyncsAgainstARealTimeServer) {
    TimeServer server;
    ASSERT_TRUE(server.WaitReady()) << "no time server at " << Chronyd << ": install chrony";
    NetworkTimeSettings settings = Networked();
    settings.port = server.port;
    InternetTime::Configure(settings);
    int refreshes = 0;
    clock.SetOnSynced([&] { ++refreshes; });

    const Task<> sync = clock.SyncTime();
    Finish(sync);
    ASSERT_TRUE(clock.IsSyncedTimeWithServer());
    // The server runs on this machine's clock, and the run's own clock is virtual.
    const auto machine =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Five seconds of slack cover the time between the server's answer and this comparison.
    EXPECT_NEAR(static_cast<double>(clock.NowInSeconds()), static_cast<double>(machine), 5);
    EXPECT_EQ(listener.posts, 1);
    // One sync reaches both the event's listeners and the clock's own callback, once each.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(InternetTimeTest, FallsBackToTheWebServiceAndReadsItsZone) {
    // 10:00 at +02:00 is 08:00 UTC, the hour expected below. The extra field must not disturb the
    // reading.
    OneShotWebServer web(Ok(R"({"datetime": "2024-05-01T10:00:00+02:00", "other": 1})"));
    InternetTime::Configure(Networked(web.url()));
    const Task<> sync = clock.SyncTime();
    Finish(sync);
    EXPECT_TRUE(clock.IsSyncedTimeWithServer());
    EXPECT_EQ(clock.Now(), DateTime::FromDate(2024, 5, 1, 8));
    EXPECT_EQ(listener.posts, 1);
}

TEST_F(InternetTimeTest, BadAnswersFailWithoutSettingTheClock) {
    // In turn: no JSON, a number instead of text, a time without a zone, an array instead of an
    // object, and an HTTP error. Each must end in code 500 without data.
    for (const std::string& response :
         {Ok("not json"), Ok(R"({"datetime": 5})"), Ok(R"({"datetime": "2024-05-01T10:00:00"})"), Ok("[1]"),
          std::string("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")}) {
        OneShotWebServer web(response);
        InternetTime::Configure(Networked(web.url()));
        // Asks the web service directly, past the time server and the clock. It also gives each
        // one-shot server the request that its destructor waits for.
        const Task<ServerResponse<DateTime>> query = InternetTime::GetTimeFromAPI();
        Finish(query);
        EXPECT_EQ(query.result().code, 500) << response;
        EXPECT_FALSE(query.result().data);
    }
    log.lines.clear();

    // Neither source answers: the clock stays on the device and nothing is announced.
    InternetTime::Configure(Networked());
    const Task<> sync = clock.SyncTime();
    Finish(sync);
    EXPECT_FALSE(clock.IsSyncedTimeWithServer());
    EXPECT_EQ(listener.posts, 0);
}

TEST(NetworkTimeSettingsTest, ReadsTheFileAndNamesTheLineOfABadOne) {
    TemporaryDirectory folder;
    // An empty folder is no error: the defaults apply.
    EXPECT_FALSE(NetworkTimeSettings::Load(folder.path()).network);
    std::ofstream(folder.path() / NetworkTimeSettings::FileName)
        << R"({"network": true, "server": "127.0.0.1", "port": 1123})";
    const NetworkTimeSettings settings = NetworkTimeSettings::Load(folder.path());
    EXPECT_TRUE(settings.network);
    EXPECT_EQ(settings.port, 1123);
    std::ofstream(folder.path() / NetworkTimeSettings::FileName) << "{\n\"port\": 70000}";
    EXPECT_THROW(
        {
            try {
                NetworkTimeSettings::Load(folder.path());
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("network-time.json:2"));
                // Thrown again so that the outer `EXPECT_THROW` sees it; the inner catch is there
                // to check the text.
                throw;
            }
        },
        std::exception);
}

} // namespace
} // namespace ostrabay
