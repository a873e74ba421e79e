// The celebration of a feature that a campaign win has just opened. Each real opening announces the first feature
// still queued and takes it off the queue; shown again by uncovering, it keeps the feature it had.
#pragma once

#include "data/campaign/ChapterRequipment.h"
#include "data/ids/FeatureType.h"
#include "engine/core/Task.h"
#include "ui/window/WindowOf.h"

#include <optional>

namespace ostrabay {

class Image;
class Label;

// The show parameter of a real opening.
struct UnlockedFeatureAnnounce {};

template <>
struct WindowParam<WindowID::UnlockedFeature> {
    using Type = UnlockedFeatureAnnounce;
};

class UnlockedFeatureWindow : public WindowOf<WindowID::UnlockedFeature> {
public:
    using Announce = UnlockedFeatureAnnounce;

    // Queues, oldest first, every active feature with a popup whose rule names exactly that won position, once; the
    // hero events' feature only while one of them has time left.
    static void QueueFeaturesOfFirstWin(const ChapterRequipment& won);

    std::optional<FeatureType> shown() const { return _feature; }

protected:
    void OnShow(const std::any& showParam) override;
    void OnHide() override { _play.Stop(); }

private:
    Routine PlayUnlock();

    Ref<Image> iconUnlock;
    Ref<Image> iconLock;
    Ref<Label> textUnlocked;
    Ref<Node> goAnim;
    OptionalRef<Node> goFx;
    float timeDelay = 1.2f;
    std::optional<FeatureType> _feature;
    Routine _play;

    FIELDS(UnlockedFeatureWindow, iconUnlock, iconLock, textUnlocked, goAnim, goFx, timeDelay)
};

} // namespace ostrabay
