// The revive countdown of one dead troop.
#pragma once

namespace ostrabay {

struct CommonConfig;

class ReviveInfo {
public:
    // From now, for the common config's commander or troop revive time.
    ReviveInfo(bool isCommander, const CommonConfig& common);

    bool IsCommander() const { return _isCommander; }
    bool CanRevive() const;
    void SetReviveImmediately();

private:
    float _dieTime = 0;    // Game time.
    float _reviveTime = 0; // Game time from which a revive is allowed.
    bool _isCommander = false;
};

} // namespace ostrabay
