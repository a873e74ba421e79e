// The long-lived owners that the game manager does not hold, each entered by itself when it is made and cleared when
// it goes; the newest of each kind is the live one. Only `Shortcut` reads them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

namespace ostrabay {

class Battlefield;
class HomeStage;
class UIEffectClaim;
class UIManager;

struct LiveOwners {
    Ref<UIManager> ui;
    Ref<UIEffectClaim> effectClaim;
    Ref<Battlefield> battlefield;
    Ref<HomeStage> homeStage;

    template <class T>
    static void Enter(Ref<T> LiveOwners::* slot, T* owner) {
        Shared<LiveOwners>().*slot = owner;
    }

    template <class T>
    static void Leave(Ref<T> LiveOwners::* slot, const T* owner) {
        if (LiveOwners* live = FindShared<LiveOwners>(); live && (live->*slot).get() == owner)
            live->*slot = nullptr;
    }
};

} // namespace ostrabay
