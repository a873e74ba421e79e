// One pending order of a team or side to a brain, with its parameter.
#pragma once

#include <utility>

namespace ostrabay {

template <class T>
class Command {
public:
    bool Active() const { return _active; }
    const T& Param() const { return _param; }

    void Activate(T param) {
        _param = std::move(param);
        _active = true;
    }

    void Deactivate() {
        _active = false;
        _param = T{};
    }

private:
    bool _active = false;
    T _param{};
};

} // namespace ostrabay
