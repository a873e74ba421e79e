#include "battle/boats/CoinHead.h"

#include "battle/BattleWorldHooks.h"
#include "data/audio/BattleSoundConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(CoinHead);

void CoinHead::OnCreate() {
    _templateScale = node().localScale().x;
}

void CoinHead::Show(Vec3 position, bool isActive) {
    node().SetPosition(position);
    if (_sprite) {
        Material material = _sprite->material();
        material.grey = !isActive;
        _sprite->SetMaterial(material);
    }
    _pop.Kill();
    node().SetLocalScale(Vec3(0));
    _pop = Tween::Scale(node(), _templateScale, PopSeconds);
    BattleWorldHooks::Current().PlaySound(&BattleSoundConfig::EndGameHouseCoinShow);
}

void CoinHead::OnLateUpdate() {
    const std::vector<Camera*> cameras = Camera::all();
    if (!cameras.empty())
        node().SetForward(cameras.front()->node().forward());
}

} // namespace ostrabay
