// Text that the player copies and pastes. Use Shared<Clipboard>(); it stays inside the game until a host connects it.
#pragma once

#include <functional>
#include <string>

namespace ostrabay {

class Clipboard {
public:
    std::string text() const { return _read ? _read() : _text; }
    void SetText(const std::string& text) {
        _text = text;
        if (_write)
            _write(text);
    }

    void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write) {
        _read = std::move(read);
        _write = std::move(write);
    }

private:
    std::string _text;
    std::function<std::string()> _read;
    std::function<void(const std::string&)> _write;
};

} // namespace ostrabay
