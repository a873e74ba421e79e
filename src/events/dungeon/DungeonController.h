// One dungeon: a ladder of battles paying one resource, entered with a key of its kind (two a day) or, once the keys
// are gone, with a rewarded video (two a day). A win uses the entry up; a sweep pays the highest cleared level's
// reward at once for a key or a video. It reads the live save and config at each call; the hub makes one a kind.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/FeatureType.h"
#include "data/ids/ModeID.h"
#include "data/items/BaseItem.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class AdsController;
class BattleInfo;
class DungeonUserData;
struct DungeonRewardConfig;

class DungeonController {
public:
    explicit DungeonController(DungeonType type) : _dungeonType(type) {}

    // "dungeon/coin": the term of the kind's name; "dungeon/hint_coin" says what it pays.
    static std::string NameTerm(DungeonType type);
    static std::string HintTerm(DungeonType type);

    // A dungeon never played and holding no key gets the day's keys and videos.
    void Initialize();
    // Restores the day's videos and tops the keys up to the day's number. Saves.
    void NewDay();

    DungeonType Type() const { return _dungeonType; }
    DungeonUserData& UserData() const;
    // Null, logged, when the config has no curve for the kind.
    const DungeonRewardConfig* Config() const;
    FeatureType Feature() const;
    AdsController& Ads() const;
    BaseItem ItemSpent() const { return BaseItem(RewardID::DungeonKey, 1, static_cast<int>(_dungeonType)); }
    int Keys() const;

    // What level index `level` pays.
    BaseItem GetReward(int level) const;
    bool IsUnlock(int level) const;
    bool CanPlay(int level, bool showPopup) const;
    // Ad mode: no key left, but a video.
    bool CanShowAds() const;

    // Each refuses with a notice, or calls `onPlay` when the battle may start: with a key in hand, or after a video
    // watched to its end. Nothing is spent until the battle is won.
    void Play(int level, const std::function<void()>& onPlay) const;
    void PlayAds(int level, std::function<void()> onPlay) const;
    // Enters level `level` by a key, or in ad mode by a watched video; `start` then starts the battle, from home or
    // from the battle before.
    void Enter(int level, std::function<void()> start) const;
    // The battle of level index `level`, loaded from home, its start counted.
    void StartBattle(int level) const;
    // Level `thLevel` of this kind, to load from a battle.
    BattleInfo Battle(int thLevel) const;

    // The highest cleared level's reward, for a key or a watched video. True when it paid.
    bool Sweep(const std::function<void()>& onComplete);
    void SweepAds(std::function<void()> onComplete);

    // A won battle of that number: the ladder keeps its highest level, the entry is used up, and the reward of the
    // level played is granted. The rewards as granted.
    std::vector<BaseItem> RecordWin(int thLevel);
    void RecordLoss();

    // "Entries: 2/2", of the keys or of the videos.
    std::string NoOfEntries() const;
    std::string NoOfEntriesAds() const;

private:
    void PaySweep(const std::string& source);

    DungeonType _dungeonType;
};

} // namespace ostrabay
