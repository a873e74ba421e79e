/*
 * Turns each document request into a job on one queue, which a single thread empties in order, and
 * gives the caller a task that ends on the frame loop once the job has filled its result. Get, Set
 * and Seed check the names first; the subclass's Read and Store do the actual work on the thread.
 * The job and the waiting task share only a Pending. A subclass must stop the thread before its
 * own members go.
 */
#include "platform/documents/DocumentStore.h"

#include "engine/core/Application.h"

#include <atomic>

namespace ostrabay {

// Shared by the job and the awaiting task, so it outlives whichever ends first. The result may be
// read only after done is seen true; the release store and acquire load make the finished text
// visible.
struct DocumentStore::Pending {
    std::atomic<bool> done = false;
    DocumentResult result;
    std::mutex mutex;
    std::condition_variable finished;
};

bool IsDocumentName(std::string_view name) {
    if (name.empty() || name.size() > DocumentStore::LongestName || name == "." || name == "..")
        return false;
    for (const char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters. With it, the UTF-8 bytes 0xC3 0xA9 pass.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '/' || c == '\\')
            return false;
    }
    return true;
}

// Loop starts at once, which works because _thread is the last member declared: the mutex, queue
// and flag already exist.
DocumentStore::DocumentStore() : _thread([this] { Loop(); }) {}

DocumentStore::~DocumentStore() {
    StopThread();
}

void DocumentStore::StopThread() {
    {
        std::lock_guard lock(_mutex);
        // A subclass's destructor and then the base's both come here; the second call finds the
        // work done.
        if (_stopping)
            return;
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void DocumentStore::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void DocumentStore::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // What is still queued at the end is left undone: its awaiters go with the game.
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run with the lock released, so that Post never waits for the database.
        job();
    }
}

Task<DocumentResult> DocumentStore::Run(std::function<DocumentResult()> job) {
    auto pending = std::make_shared<Pending>();
    Post([pending, job = std::move(job)] {
        try {
            pending->result = job();
        } catch (const std::exception& error) {
            pending->result = {DocumentResult::Status::Failed, {}, error.what()};
        }
        {
            // The lock closes the gap between a waiter's check of done and its sleep; without it
            // the notification could fall in between and be missed.
            std::lock_guard lock(pending->mutex);
            pending->done.store(true, std::memory_order_release);
        }
        pending->finished.notify_all();
    });
    // Run is no coroutine itself: the job is already queued by now, so jobs keep the order of the
    // calls, not of the awaits.
    return Await(std::move(pending));
}

Task<DocumentResult> DocumentStore::Await(std::shared_ptr<Pending> pending) {
    // On the virtual clock the answer lands on the next frame whatever the database's speed; frames are not shown.
    const bool sameFrameEveryRun = Application::isClockVirtual();
    co_await WaitUntil([pending, sameFrameEveryRun] {
        if (sameFrameEveryRun) {
            std::unique_lock lock(pending->mutex);
            pending->finished.wait(lock, [&pending] { return pending->done.load(std::memory_order_acquire); });
        }
        return pending->done.load(std::memory_order_acquire);
    });
    co_return std::move(pending->result);
}

namespace {

DocumentResult BadName(std::string_view collection, std::string_view id) {
    // Only the id's length is told, not its text.
    return {DocumentResult::Status::Refused,
            {},
            IsDocumentName(collection) ? "not a document id (" + std::to_string(id.size()) + " bytes)"
                                       : "not a collection name"};
}

} // namespace

Task<DocumentResult> DocumentStore::Get(std::string collection, std::string id) {
    // Even a refusal passes through the queue, so it reaches the caller in the same way and order
    // as a real answer.
    if (!IsDocumentName(collection) || !IsDocumentName(id))
        return Run([result = BadName(collection, id)] { return result; });
    return Run([this, collection = std::move(collection), id = std::move(id)] { return Read(collection, id); });
}

Task<DocumentResult> DocumentStore::Set(std::string collection, std::string id, std::string text) {
    if (!IsDocumentName(collection) || !IsDocumentName(id))
        return Run([result = BadName(collection, id)] { return result; });
    return Run([this, collection = std::move(collection), id = std::move(id), text = std::move(text)] {
        return Store(collection, id, text, Write::Replace);
    });
}

Task<DocumentResult> DocumentStore::Seed(std::string collection, std::string id, std::string text) {
    if (!IsDocumentName(collection) || !IsDocumentName(id))
        return Run([result = BadName(collection, id)] { return result; });
    return Run([this, collection = std::move(collection), id = std::move(id), text = std::move(text)] {
        return Store(collection, id, text, Write::IfAbsent);
    });
}

} // namespace ostrabay
