/*
 * Places a coin marker, picks its active or grey material and pops it up from nothing to its
 * template size with a sound. OnCreate must run before Show, because it keeps the scale and
 * material that Show restores.
 */
#include "battle/boats/CoinHead.h"

#include "battle/BattleWorldHooks.h"
#include "data/audio/BattleSoundConfig.h"
#include "data/battle/MaterialsConfig.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(CoinHead);

void CoinHead::OnCreate() {
    // Read before Show sets the scale to zero. Only x is kept, so the pop ends at the same scale
    // on every axis.
    _templateScale = node().localScale().x;
    if (_sprite)
        _activeMaterial = _sprite->material();
}

void CoinHead::Show(Vec3 position, bool isActive) {
    node().SetPosition(position);
    if (_sprite) {
        // A house that earns nothing shows its coin in the shared grey look.
        const MaterialsConfig* materials = Shared<BattleWorldHooks>().materials;
        Material material = _activeMaterial;
        if (!isActive) {
            if (materials)
                material = materials->UiGrayscale();
            else
                material.grey = true;
        }
        _sprite->SetMaterial(material);
    }
    // A pop still running from an earlier Show would go on writing the scale after the reset.
    _pop.Kill();
    node().SetLocalScale(Vec3(0));
    _pop = Tween::Scale(node(), _templateScale, PopSeconds);
    Shared<BattleWorldHooks>().PlaySound(&BattleSoundConfig::EndGameHouseCoinShow);
}

void CoinHead::OnLateUpdate() {
    const std::vector<Camera*> cameras = Camera::all();
    if (!cameras.empty())
        node().SetForward(cameras.front()->node().forward());
}

} // namespace ostrabay
