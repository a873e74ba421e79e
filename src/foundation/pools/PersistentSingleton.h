// A singleton whose node survives scene changes: it moves to the persistent scene.
#pragma once

#include "engine/scene/Scene.h"
#include "foundation/pools/Singleton.h"

namespace ostrabay {

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        Node& node = this->node();
        if (node.parent() != &Scene::persistent())
            node.SetParent(&Scene::persistent());
    }
};

} // namespace ostrabay
