// The shared documents of a realm: one text a document, named by a collection and an id. Reads and writes run on the
// store's own thread and hand their results back on the frame loop, so no frame ever waits for the database.
#pragma once

#include "engine/core/Task.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace ostrabay {

struct DocumentResult {
    enum class Status {
        Found,   // A read that found the document (its text is in `text`), or a write that was stored.
        Missing, // A read of a document that is not there.
        Refused, // The realm's rights forbid it, or the id is not one a document may bear.
        Failed,  // The realm could not be reached, or the database failed.
    };

    Status status = Status::Failed;
    std::string text;
    // For the log: never holds a password or a document's text.
    std::string error;

    bool found() const { return status == Status::Found; }
};

// A document id or collection is one segment: 1 to 128 bytes, no control character, no '/' or '\', and not "." or
// "..", so that no typed text can name another document.
bool IsDocumentName(std::string_view name);

class DocumentStore {
public:
    static constexpr std::size_t LongestName = 128;

    DocumentStore();
    virtual ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    Task<DocumentResult> Get(std::string collection, std::string id);
    // Replaces the whole document in one transaction.
    Task<DocumentResult> Set(std::string collection, std::string id, std::string text);
    // Writes the document only when it is not there yet (a realm's first boards).
    Task<DocumentResult> Seed(std::string collection, std::string id, std::string text);

    // Who the realm knows this game as: the server's login role, or empty for a realm on this machine.
    virtual std::string Identity() const { return {}; }
    // "local" or "server", for the log.
    virtual std::string_view Kind() const = 0;

protected:
    enum class Write { Replace, IfAbsent };

    // Run on the store's thread, one at a time, in the order asked.
    virtual DocumentResult Read(const std::string& collection, const std::string& id) = 0;
    virtual DocumentResult Store(const std::string& collection, const std::string& id, const std::string& text,
                                 Write write) = 0;
    // The subclass's destructor calls this first, so that no job runs on a half-destroyed store.
    void StopThread();
    // Runs a job on the store's thread, before any read or write asked later.
    void Post(std::function<void()> job);

private:
    struct Pending;
    Task<DocumentResult> Run(std::function<DocumentResult()> job);
    static Task<DocumentResult> Await(std::shared_ptr<Pending> pending);
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace ostrabay
