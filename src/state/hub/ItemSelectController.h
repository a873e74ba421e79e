// One choice box: the rewards it offers and which of them the player has chosen, kept in the save by index.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Signal.h"

namespace ostrabay {

struct RewardConfig;
struct ValueUserData;

class ItemSelectController {
public:
    // The config's rewards of that box, and its choice in the live save record, read afresh at each use.
    explicit ItemSelectController(int id);

    // The chosen reward; null when the saved index lies outside the offer.
    const BaseItem* GetCurrentSelect() const;
    // Chooses the first reward that is the same item in the same amount; `onChange` runs only when the choice moved.
    // Nothing matching changes nothing. The next save writes it.
    void OnSelect(const BaseItem& select, const Callback<>& onChange = {});

    int Id() const { return _id; }
    ValueUserData& UserData() const;
    const RewardConfig& Config() const { return *_config; }

private:
    int _id = 0;
    const RewardConfig* _config = nullptr;
};

} // namespace ostrabay
