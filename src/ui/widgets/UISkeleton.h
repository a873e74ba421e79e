// Plays a sequence of a puppet's clips on the canvas one after another, each for its own length in real time,
// optionally looping the last, and passes on the puppet's events and completions.
#pragma once

#include "engine/core/Cancel.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/PuppetGraphic.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class UISkeleton : public Component {
public:
    std::function<void()> OnComplete;

    Task<> SetData(std::vector<std::string> anims, bool isLoopLastAnim,
                   std::function<void(const std::string&)> onEvent);
    Task<> SetData(std::string anim, bool isLoopLastAnim, std::function<void(const std::string&)> onEvent);
    // Seconds; 0 for a clip the puppet lacks.
    float GetTimeAnimation(const std::string& name) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> SetAnimation();
    void HandleEvent(const std::string& name);
    void HandleComplete();

    Ref<PuppetGraphic> skeletonGraphic;
    int _index = 0;
    std::vector<std::string> _anims;
    bool _isLoopLastAnim = true;
    CancelSource _cancellationTokenSource;
    std::function<void(const std::string&)> _onEvent;

    FIELDS(UISkeleton, skeletonGraphic)
};

} // namespace ostrabay
