/*
 * Records the outcome and timing of one battle and answers the star questions from them. The calls
 * go in order: PrepareBattle, OnBattleStart, OnHouseDestroyed for a loss, then OnBattleEnd. The
 * results pass through Ended, which blocks them until the last call.
 */
#include "battle/rating/StarRating.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ostrabay {

void StarRating::PrepareBattle(float allowPlayTime) {
    _isEndGame = false;
    _battleStarted = false; // The clock reads 0 until this battle starts.
    _allHouseSurvive = true;
    _battleAllowPlayTime = allowPlayTime;
}

void StarRating::OnBattleStart() {
    _battleStartTime = Time::preciseStageTime();
    _battleStarted = true;
    Log::Info("StarRating | OnBattleStart _battleStartTime {0} _battleAllowPlayTime {1}", _battleStartTime,
              _battleAllowPlayTime);
}

void StarRating::OnHouseDestroyed() {
    _allHouseSurvive = false;
}

void StarRating::OnBattleEnd(bool isWin) {
    // Set before the log line below, whose getters would otherwise report errors and yield false.
    _isEndGame = true;
    _isWin = isWin;
    _battleEndTime = Time::preciseStageTime();
    Log::Info("StarRating | IsWin {0} AllHouseSurvived {1} CompleteOnTime {2} after {3} s", IsWin(), AllHouseSurvived(),
              CompleteOnTime(), _battleEndTime - _battleStartTime);
}

bool StarRating::Ended() const {
    if (!_isEndGame)
        Log::Error("Game doesn't end yet!");
    return _isEndGame;
}

bool StarRating::IsWin() const {
    return Ended() && _isWin;
}

bool StarRating::AllHouseSurvived() const {
    return Ended() && _allHouseSurvive;
}

bool StarRating::CompleteOnTime() const {
    // With 60 s allowed, 60 s passes and 60.5 s fails.
    return Ended() && _battleAllowPlayTime >= GetTimeEnd();
}

float StarRating::GetTime() const {
    if (!_battleStarted)
        return 0;
    // Subtracting in double before narrowing keeps short times precise even when the stage clock
    // is large.
    return static_cast<float>(Time::preciseStageTime() - _battleStartTime);
}

float StarRating::GetTimeEnd() const {
    return static_cast<float>(_battleEndTime - _battleStartTime);
}

} // namespace ostrabay
