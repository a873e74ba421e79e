/*
 * Plays the claim effect as a chain of coroutines over two pools of nodes. PlayEffect scatters
 * icons around a start point, waits for their shakes to end, then sends them off with
 * MoveCoinTask, which shows a burst on landing and frees the icon. A node is free for reuse
 * exactly when it is inactive, so several effects can overlap without sharing icons.
 */
#include "ui/effects/UIEffectClaim.h"

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "state/shortcut/LiveOwners.h"
#include "ui/UIServices.h"

namespace ostrabay {
namespace {

// A free one of the pool, or a new one.
Node& Take(std::vector<Ref<Node>>& pool, const TemplateKey& key, Node& parent) {
    // The caller has to activate the node before the next call, or the same one is handed out
    // again.
    for (const Ref<Node>& each : pool)
        if (each && !each->activeSelf())
            return *each;
    Node& made = Instantiate(key, &parent, StartAs::Inactive);
    pool.push_back(&made);
    return made;
}

} // namespace

void UIEffectClaim::OnCreate() {
    // Paired with the Leave in OnDestroy, so that the shared entry does not outlive this
    // component.
    LiveOwners::Enter(&LiveOwners::effectClaim, this);
}

void UIEffectClaim::OnDestroy() {
    LiveOwners::Leave(&LiveOwners::effectClaim, this);
}

Node& UIEffectClaim::GetItem() {
    return Take(_itemsCache, _templates, node());
}

Node& UIEffectClaim::GetFx() {
    return Take(_fxCache, _fxTemplate, node());
}

// The arguments are taken by value because the coroutine suspends and may go on after the caller's
// own variables are gone.
Task<> UIEffectClaim::PlayEffect(Vec3 positionTarget, BaseItem item, Vec3 start, int amount) {
    const UIServices& services = Shared<UIServices>();
    services.PlaySound(&UISoundConfig::_rewardCurrencyBtn);
    const Sprite sprite = services.Icon(item);
    std::vector<Ref<Node>> spawned;
    std::vector<Task<>> punches;
    for (int index = 0; index < amount; ++index) {
        Node& icon = GetItem();
        icon.SetActive(true);
        if (Image* image = icon.GetComponentInChildren<Image>())
            image->SetSprite(sprite);
        icon.SetPosition({start.x + Random::Range(-1.f, 1.f), start.y + Random::Range(-1.f, 1.f), start.z});
        spawned.push_back(&icon);
        punches.push_back(Tween::PunchPosition(icon, {0, 15, 0}, Random::Range(0.f, LongestPunch), 10, 1)
                              .SetEase(Ease::InOutElastic)
                              .task());
        co_await Delay(SpawnGap);
    }
    // No icon sets off before the longest shake, at most half a second, is over.
    co_await WhenAll(punches).Finished();
    std::vector<Task<>> flights;
    // The last icon spawned leaves first. With five icons the fifth starts four gaps, or 0.2 s,
    // after the first and lands about 0.9 s after that first start.
    for (auto icon = spawned.rbegin(); icon != spawned.rend(); ++icon) {
        flights.push_back(MoveCoinTask(*icon, positionTarget));
        co_await Delay(FlightGap);
    }
    co_await WhenAll(flights).Finished();
}

Task<> UIEffectClaim::MoveCoinTask(Ref<Node> icon, Vec3 target) {
    if (!icon)
        co_return;
    co_await Tween::Move(*icon, target, FlightSeconds).SetEase(Ease::InBack).task().Finished();
    Node& burst = GetFx();
    burst.SetPosition(target);
    burst.SetActive(true);
    // Not awaited, so PlayEffect can finish while bursts are still showing.
    HideLater(&burst);
    // Tested again because the node may have gone during the flight.
    if (icon)
        icon->SetActive(false);
}

Routine UIEffectClaim::HideLater(Ref<Node> burst) {
    co_await Delay(BurstSeconds);
    if (burst)
        burst->SetActive(false);
}

REGISTER_COMPONENT(UIEffectClaim);

} // namespace ostrabay
