// Sole ownership of one GL object's name.
#pragma once

#include <utility>

namespace ostrabay {

// The owned name is deleted exactly once, when the last handle that holds it is destroyed.
class GlHandle {
public:
    using Deleter = void (*)(unsigned);

    GlHandle() = default;
    GlHandle(unsigned id, Deleter deleter) : _id(id), _deleter(deleter) {}
    GlHandle(GlHandle&& other) noexcept : _id(std::exchange(other._id, 0)), _deleter(other._deleter) {}
    // Swaps instead of deleting, so the name held before is deleted when `other` is destroyed, and
    // self-assignment changes nothing.
    GlHandle& operator=(GlHandle&& other) noexcept {
        std::swap(_id, other._id);
        std::swap(_deleter, other._deleter);
        return *this;
    }
    ~GlHandle() {
        // 0 marks an empty or moved-from handle, whose deleter may be null.
        if (_id != 0)
            _deleter(_id);
    }

    unsigned id() const { return _id; }

private:
    unsigned _id = 0;
    Deleter _deleter = nullptr;
};

} // namespace ostrabay
