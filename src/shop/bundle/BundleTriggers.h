// What makes a bundle go on offer: each trigger reads its parameter once, from the catalogue, and tests the save.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "data/ids/ModeID.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ostrabay {

struct BundleTriggerConfig;

class IBundleTrigger {
public:
    virtual ~IBundleTrigger() = default;
    virtual bool IsPassed() const = 0;
};

// "chapter;difficulty;level": that campaign level won at that difficulty or a harder one.
class CampaignBundleTrigger : public IBundleTrigger {
public:
    CampaignBundleTrigger(int chapterId, LevelDifficulty difficulty, int level)
        : _chapterId(chapterId), _difficulty(difficulty), _level(level) {}
    bool IsPassed() const override;

private:
    int _chapterId;
    LevelDifficulty _difficulty;
    int _level;
};

class LevelAccountBundleTrigger : public IBundleTrigger {
public:
    explicit LevelAccountBundleTrigger(int levelAccount) : _levelAccount(levelAccount) {}
    bool IsPassed() const override;

private:
    int _levelAccount;
};

// That package bought at least once.
class AfterBuyBundleTrigger : public IBundleTrigger {
public:
    explicit AfterBuyBundleTrigger(IAPPackageID id) : _iapPackageID(id) {}
    bool IsPassed() const override;

private:
    IAPPackageID _iapPackageID;
};

// "minimum;maximum": the catalogue price of the last seven days' purchases lies within both, inclusive.
class TotalPriceBoughtBundleTrigger : public IBundleTrigger {
public:
    static constexpr std::int64_t _timeCalculator = 604800;

    TotalPriceBoughtBundleTrigger(float priceMin, float priceMax) : _priceMin(priceMin), _priceMax(priceMax) {}
    bool IsPassed() const override;

private:
    float _priceMin;
    float _priceMax;
};

namespace BundleTriggers {

// The trigger of that config; none for None and NotTrigger. A parameter that does not read is a catalogue error: it
// is logged, `error` (when given) says what is wrong, and the trigger built never passes, so that a broken bundle is
// never offered.
std::unique_ptr<IBundleTrigger> Create(const BundleTriggerConfig& config, std::string* error = nullptr);

} // namespace BundleTriggers

} // namespace ostrabay
