// What one battle's stars are made of: won, every house standing, finished within the level's allowed time.
#pragma once

#include "engine/core/Object.h"

namespace ostrabay {

class StarRating : public Object {
public:
    // `allowPlayTime` in seconds of game time; 0 outside the campaign.
    void PrepareBattle(float allowPlayTime);
    void OnBattleStart();
    void OnHouseDestroyed();
    void OnBattleEnd(bool isWin);

    // Readable once the battle has ended; before that each logs an error and yields false.
    bool IsWin() const;
    bool AllHouseSurvived() const;
    // The limit itself is on time.
    bool CompleteOnTime() const;

    // Seconds of game time since the start: the battle clock. 0 until the battle has started.
    float GetTime() const;
    float GetTimeEnd() const;
    bool IsEndGame() const { return _isEndGame; }

private:
    bool Ended() const;

    bool _isEndGame = false;
    bool _isWin = false;
    bool _allHouseSurvive = true;
    bool _battleStarted = false;
    double _battleStartTime = 0; // Game time, in seconds.
    double _battleEndTime = 0;
    float _battleAllowPlayTime = 0;
};

} // namespace ostrabay
