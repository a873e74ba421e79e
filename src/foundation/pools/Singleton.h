// Makes a component the one registered instance of its type; a second one destroys its own node when it is created.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace ostrabay {

// T is the concrete class. A subclass that overrides `OnCreate` or `OnDestroy` calls these first.
template <class T>
class Singleton : public Component {
public:
    // Null when there is none, or it has been destroyed.
    static T* Ins() { return s_instance.get(); }
    static bool instanceExists() { return bool(s_instance); }

protected:
    void OnCreate() override {
        if (s_instance && s_instance.get() != this) {
            node().Destroy();
            return;
        }
        s_instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (s_instance.get() == this)
            s_instance = nullptr;
    }

private:
    static inline Ref<T> s_instance;
};

} // namespace ostrabay
