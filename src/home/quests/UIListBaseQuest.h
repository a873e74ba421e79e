// The quest pages: a recycling list of quest rows, each with its progress and a go or claim button. The daily and
// weekly pages add the reset countdown and hand battle-pass points for each claim.
#pragma once

#include "data/ids/QuestType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "home/quests/QuestController.h"

#include <functional>

#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class QuestController;
class RecyclingList;
class UIListBaseItem;
class UIProcess;
class UITimeRemain;

class UIBaseQuest : public Component {
public:
    using OnClaimed = std::function<void(QuestController&)>;

    // Takes over the quest's redraw and claim callbacks, and gives up those of the quest it showed before.
    void SetData(QuestController* quest, OnClaimed onClaim);
    virtual void Refresh();
    void OnGo();
    void OnClaim();

    QuestController* quest() const { return _controller; }

protected:
    void OnCreate() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    // The listener a row leaves on its quest; a row knows its own by it.
    struct Listener {
        Ref<UIBaseQuest> row;
        void operator()(QuestController&) const {
            if (UIBaseQuest* quest = row.get())
                quest->Refresh();
        }
    };

    void Subscribe();
    void Unsubscribe();

    Ref<Label> textTitle;
    Ref<Label> textProcess;
    Ref<Image> process;
    Ref<Button> buttonGo;
    Ref<Button> buttonClaim;
    Ref<QuestController> _controller;
    OnClaimed _onClaim;

    FIELDS(UIBaseQuest, textTitle, textProcess, process, buttonGo, buttonClaim)
};

// A daily or weekly row: the amount of its first reward, the period's milestone points.
class UIQuest : public UIBaseQuest {
public:
    void Refresh() override;

private:
    Ref<Label> textRewardAmount;

    FIELDS(UIQuest, textRewardAmount)
};

// An achievement row, with all its rewards.
class UIAchievementItem : public UIBaseQuest {
public:
    void Refresh() override;

private:
    Ref<UIListBaseItem> uiItem;

    FIELDS(UIAchievementItem, uiItem)
};

class UIListBaseQuest : public Component {
public:
    virtual void Init() { _isInit = true; }
    virtual std::vector<QuestController*> GetData() { return {}; }
    // Reloads from the quest model; a jump of 0 or more scrolls to that row at once.
    virtual void Refresh(int jumpIndex);
    virtual void OnClaim(QuestController& quest);
    virtual float GetCellViewSize() const { return RowHeight; }

    int GetNumberOfCells() const { return static_cast<int>(_datas.size()); }
    const std::vector<Ref<QuestController>>& datas() const { return _datas; }

protected:
    static constexpr float RowHeight = 140;

    void OnCreate() override;
    // Null for a category the hub does not hold, or before there is a hub.
    static std::vector<QuestController*> ShownQuests(QuestCategoryType category);

private:
    void Bind(Node& row, int index);

    Ref<RecyclingList> scrollRect;
    std::vector<Ref<QuestController>> _datas;
    bool _isInit = false;

    FIELDS(UIListBaseQuest, scrollRect)
};

// The daily and weekly pages: their countdown to the reset and the battle-pass points of a claim.
class UIPeriodQuest : public UIListBaseQuest {
public:
    void Init() override;
    void Refresh(int jumpIndex) override;
    void OnClaim(QuestController& quest) override;

protected:
    virtual QuestCategoryType Category() const = 0;

private:
    OptionalRef<UIProcess> process;
    OptionalRef<UITimeRemain> timeRemain;
    OptionalRef<Node> effectTarget;

    FIELDS(UIPeriodQuest, process, timeRemain, effectTarget)
};

class UIDailyQuest : public UIPeriodQuest {
public:
    std::vector<QuestController*> GetData() override { return ShownQuests(QuestCategoryType::Daily); }

protected:
    QuestCategoryType Category() const override { return QuestCategoryType::Daily; }

    FIELDS(UIDailyQuest)
};

class UIWeeklyQuest : public UIPeriodQuest {
public:
    std::vector<QuestController*> GetData() override { return ShownQuests(QuestCategoryType::Weekly); }

protected:
    QuestCategoryType Category() const override { return QuestCategoryType::Weekly; }

    FIELDS(UIWeeklyQuest)
};

class UIAchievements : public UIListBaseQuest {
public:
    static constexpr float AchievementRowHeight = 252;

    std::vector<QuestController*> GetData() override { return ShownQuests(QuestCategoryType::Achievement); }
    float GetCellViewSize() const override { return AchievementRowHeight; }

    FIELDS(UIAchievements)
};

} // namespace ostrabay
