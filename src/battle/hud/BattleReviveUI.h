// The revive strip over the commander cards: it pauses the battle, shows the fallen commander's model turning on its
// own clock, and brings its whole team back for one revive item or one rewarded ad.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateKey.h"
#include "home/stage/HomeStageDefender.h"

#include <any>
#include <map>
#include <set>

namespace ostrabay {

class AdsController;
class BattleWindow;
class Button;
class DefenseTeam;
class Image;
class Label;
class Node;
class UIListBaseItem;

class BattleReviveUI : public Component {
public:
    // Hidden; once for each battle.
    void OnShow(BattleWindow& battleWindow);
    void ShowRevive(DefenseTeam& team);
    void Hide();
    void Refresh();

    void OnCancelBtnPressed() { Hide(); }
    void OnClickButtonRevive();
    void OnClickButtonAds();
    // Buys the pack of revive items; the strip redraws when the purchase is done.
    void OnClickIAP();
    void ShowAdsComplete();
    // The revive itself, whatever paid for it.
    void OnReviveTestBtnPressed();
    // Shows that commander's model, loading it the first time.
    Task<> LoadCommander(CommanderID commanderID);

    bool IsOpen() const;
    DefenseTeam* team() const;
    HomeStageDefender* activeCommander() const { return _activeCommander.get(); }
    Camera* commanderCamera() const { return _commanderCamera.get(); }

    // Where the models stand, far below the battle's sea and on a layer that only the strip's camera sees.
    static constexpr const char* StagePath = "battle/ReviveStage";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleOnBuyIAPDone(const std::any&) { Refresh(); }
    static AdsController* Ads();
    Node* EnsureStage();
    void FitCamera();
    void ShowModel(HomeStageDefender& model);
    void ReleaseModels();

    Ref<Button> buttonCancel;
    Ref<Button> buttonRevive;
    Ref<Button> buttonAds;
    Ref<Label> textLimitAds;
    Ref<Label> textRevive;
    // The pack of revive items, offered while none is held.
    Ref<Button> buttonIAP;
    Ref<Label> textPriceIAP;
    Ref<Label> textTitleIAP;
    Ref<UIListBaseItem> iapReward;
    Ref<Image> _commanderIcon;
    Ref<Image> _commanderFrame;
    Ref<Label> _commanderName;
    // Shows what the strip's camera draws.
    Ref<Image> _commanderView;

    Ref<BattleWindow> _battleWindow;
    Ref<DefenseTeam> _defenseTeam;
    bool _pauseByMe = false;

    Ref<Node> _stage;
    Ref<Node> _commanderHolder;
    Ref<Camera> _commanderCamera;
    bool _setupOnce = false;
    Ref<HomeStageDefender> _activeCommander;
    std::map<CommanderID, Ref<HomeStageDefender>> _commanderPools;
    std::set<TemplateKey> _loadedARs;

    FIELDS(BattleReviveUI, buttonCancel, buttonRevive, buttonAds, textLimitAds, textRevive, buttonIAP, textPriceIAP,
           textTitleIAP, iapReward, _commanderIcon, _commanderFrame, _commanderName, _commanderView)
};

} // namespace ostrabay
