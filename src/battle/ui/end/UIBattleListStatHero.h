// The damage panel of the end windows: the commanders of the battle ranked by the damage they dealt, each with a bar
// of its share of the whole.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Button;
class Label;
class Node;
class UIBaseItem;

class UIBattleStatHero : public Component {
public:
    // The bar's length is the share of `totalDamage`; none when nothing was dealt.
    void SetData(CommanderID commanderID, float damage, float totalDamage);

private:
    Ref<UIBaseItem> uiCommander;
    Ref<Node> process;
    Ref<Label> textDamage;

    FIELDS(UIBattleStatHero, uiCommander, process, textDamage)
};

class UIBattleListStatHero : public Component {
public:
    // Each time the panel is shown.
    void Refresh();
    void OnClose();

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    std::vector<Ref<UIBattleStatHero>> heroes;
    Ref<Button> buttonClose;

    FIELDS(UIBattleListStatHero, heroes, buttonClose)
};

} // namespace ostrabay
