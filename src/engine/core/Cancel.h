// A request to give up, shared between whoever may make it and the waits that heed it.
#pragma once

#include <memory>

namespace ostrabay {

// An empty token is never cancelled.
class CancelToken {
public:
    bool isCancelled() const { return _flag && *_flag; }

private:
    friend class CancelSource;
    std::shared_ptr<bool> _flag;
};

class CancelSource {
public:
    CancelSource() { _token._flag = std::make_shared<bool>(false); }

    CancelToken token() const { return _token; }
    bool isCancelled() const { return _token.isCancelled(); }
    void Cancel() { *_token._flag = true; }

    // Cancels the tokens given out so far and starts afresh.
    void Renew() {
        Cancel();
        *this = {};
    }

private:
    CancelToken _token;
};

} // namespace ostrabay
