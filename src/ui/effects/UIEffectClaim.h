// The fly-in of a claimed currency: a few of its icons burst out of a point and fly one after another into its slot,
// with a small burst where each lands. Icons and bursts are pooled under the effect. `Shortcut::EffectClaim()` reaches
// the live one.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateKey.h"

#include <vector>

namespace ostrabay {

class UIEffectClaim : public Component {
public:
    // Seconds of game time.
    static constexpr double SpawnGap = 0.01;
    static constexpr double FlightGap = 0.05;
    static constexpr float FlightSeconds = 0.7f;
    static constexpr float LongestPunch = 0.5f;
    static constexpr double BurstSeconds = 2;

    // Done when every icon has landed.
    Task<> PlayEffect(Vec3 positionTarget, BaseItem item, Vec3 start, int amount);

    int pooledIcons() const { return static_cast<int>(_itemsCache.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Node& GetItem();
    Node& GetFx();
    Task<> MoveCoinTask(Ref<Node> icon, Vec3 target);
    // Stops, leaving the burst shown, when the effect is switched off.
    Routine HideLater(Ref<Node> burst);

    TemplateKey _templates;
    TemplateKey _fxTemplate;
    std::vector<Ref<Node>> _itemsCache;
    std::vector<Ref<Node>> _fxCache;

    FIELDS(UIEffectClaim, _templates, _fxTemplate)
};

} // namespace ostrabay
