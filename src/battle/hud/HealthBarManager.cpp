/*
 * Hands out troop bars from a pool, clones a bar for each house, and decides every frame which
 * troop bars have room. GetHealthBarFromPool puts a bar on the active list and PoolHealthBar takes
 * it back off. Bars place themselves through ToHolder in their own update, and GiveRoom works on
 * those positions afterwards.
 */
#include "battle/hud/HealthBarManager.h"

#include "battle/camera/CameraManager.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/hud/HealthBar.h"
#include "battle/hud/HouseHealthBar.h"
#include "battle/island/House.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "troops/troop/Troop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ostrabay {

void HealthBarManager::OnCreate() {
    // The samples are there to be cloned and measured, so they stay off themselves.
    _healthBarSample->node().SetActive(false);
    _houseHealthBarSample->node().SetActive(false);
}

void HealthBarManager::OnLateUpdate() {
    // Needs the late update: the bars write their positions in OnUpdate, which would overwrite a
    // lift made before it.
    GiveRoom();
}

void HealthBarManager::GiveRoom() {
    struct Shown {
        HealthBar* bar;
        int rank; // Lower first: bosses, commanders, then the rest.
        Vec2 at;
        size_t order; // Keeps the sort the same from frame to frame among equals.
    };
    std::vector<Shown> shown;
    for (const Ref<HealthBar>& bar : _activeHealthBars) {
        if (!bar || !bar->node().activeSelf() || !bar->troop())
            continue;
        const Troop& troop = *bar->troop();
        // A bar that is already crowded ranks behind its equals, so it can't push out the bar that
        // took its room and have the two swap from frame to frame.
        const int rank = troop.IsBoss() ? 0 : troop.IsCommander() ? 1 : bar->crowded() ? 3 : 2;
        shown.push_back(
            {bar.get(), rank, bar->node().RequireComponent<RectTransform>().anchoredPosition(), shown.size()});
    }
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        // Within a rank the latest change goes first, so the troop just hit gets the room.
        if (a.bar->shownAt() != b.bar->shownAt())
            return a.bar->shownAt() > b.bar->shownAt();
        return a.order < b.order;
    });
    const Vec2 room = _healthBarSample->node().RequireComponent<RectTransform>().sizeDelta();
    // A bar takes the room of itself and of the number that pops over it.
    const RectTransform& number = _healthBarSample->damageText().node().RequireComponent<RectTransform>();
    // The height from the bar's foot to the top of its number, but at least the bar's own height.
    // With a bar 20 high, an anchor at 1, an offset of 5 and a number 16 high with its pivot at
    // 0.5, it is 20 + 5 + 8 = 33.
    const float standing = std::max(room.y, room.y * number.anchorMin().y + number.anchoredPosition().y +
                                                number.sizeDelta().y * (1 - number.pivot().y));
    std::vector<Vec2> taken;
    const auto isFree = [&](Vec2 point) {
        return std::none_of(taken.begin(), taken.end(), [&](Vec2 at) {
            // Two bars collide only when they are close on both axes; side by side at a full bar's
            // width they both fit.
            return std::abs(at.x - point.x) < room.x && std::abs(at.y - point.y) < standing;
        });
    };
    for (const Shown& each : shown) {
        // Places are granted in sorted order, and those of bosses and commanders count towards the
        // limit too.
        const bool free = static_cast<int>(taken.size()) < MostShownBars && isFree(each.at);
        each.bar->SetCrowded(!free && each.rank >= 2);
        if (free) {
            taken.push_back(each.at);
        } else if (each.rank < 2) {
            // Bosses and commanders always show, however crowded: one in the way of another stands above it.
            Vec2 at = each.at;
            // With a standing height of 33 the tries are 33, 66 and so on above the bar's own
            // place. If no try is free the last one is used anyway, and a bar refused only because
            // of the limit stays where it is.
            for (int lift = 1; lift <= MostLifts && !isFree(at); ++lift)
                at = each.at + Vec2(0, standing * static_cast<float>(lift));
            // The lift lasts for this frame, as the bar's next update puts it back over its troop.
            each.bar->node().RequireComponent<RectTransform>().SetAnchoredPosition(at);
            taken.push_back(at);
        }
    }
}

void HealthBarManager::PrepareBattle() {
    _healthBarSample->node().SetActive(false);
    _houseHealthBarSample->node().SetActive(false);
    // Walks a copy, because PoolHealthBar erases from the active list. Entries whose bar is gone
    // are passed over here and dropped by the clear that follows.
    for (const Ref<HealthBar>& bar : std::vector(_activeHealthBars))
        if (bar)
            PoolHealthBar(*bar);
    _activeHealthBars.clear();
    for (const Ref<HouseHealthBar>& bar : _houseBars)
        if (bar)
            bar->node().Destroy();
    _houseBars.clear();
}

void HealthBarManager::SetupHealthBarForTroop(Troop& troop, float troopHeight) {
    GetHealthBarFromPool().Setup(*this, troop, troopHeight);
}

HouseHealthBar* HealthBarManager::SetupHealthBarForHouse(House& house, Vec3 topPoint) {
    HouseHealthBar& bar = Clone(*_houseHealthBarSample, _houseHealthBarHolder.get());
    bar.node().SetActive(true);
    bar.Setup(house, topPoint);
    _houseBars.emplace_back(&bar);
    return &bar;
}

HealthBar& HealthBarManager::GetHealthBarFromPool() {
    HealthBar* bar = nullptr;
    // The pool may hold references to bars that no longer exist; they are thrown away until a live
    // one turns up, and a new one is cloned if none does.
    while (!_pools.empty() && !bar) {
        bar = _pools.back().get();
        _pools.pop_back();
    }
    if (!bar)
        bar = &Clone(*_healthBarSample, _healthBarHolder.get());
    _activeHealthBars.emplace_back(bar);
    bar->node().SetActive(true);
    return *bar;
}

void HealthBarManager::PoolHealthBar(HealthBar& bar) {
    std::erase_if(_activeHealthBars, [&bar](const Ref<HealthBar>& active) { return active.get() == &bar; });
    bar.node().SetActive(false);
    // Pooling a bar twice must not list it twice, or two troops could be handed the same bar.
    if (std::none_of(_pools.begin(), _pools.end(), [&bar](const Ref<HealthBar>& pooled) { return pooled == &bar; }))
        _pools.emplace_back(&bar);
}

std::optional<Vec2> HealthBarManager::ToHolder(Vec3 world) const {
    const CameraManager* cameras = Shared<BattleHudLink>().camera;
    const Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    const Canvas* canvas = Canvas::Of(node());
    // The scale is a divisor below, so zero has to be ruled out as well as a missing camera or
    // canvas.
    if (!camera || !canvas || canvas->scaleFactor() <= 0)
        return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // A negative depth means the point lies behind the camera, where its x and y would still look
    // like a place on screen.
    if (screen.z < 0)
        return std::nullopt;
    // Goes from screen pixels to canvas units: 900 pixels at a scale of 1.5 are 600 units.
    return Vec2(screen.x, screen.y) / canvas->scaleFactor();
}

REGISTER_COMPONENT(HealthBarManager);

} // namespace ostrabay
