/*
 * Builds the daily rewards and the milestone tracks from import rows. A track row is placed in two
 * steps, first by its process type and then by its id within that track, so two tracks can use the
 * same id.
 */
#include "data/home/LoginConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(LoginConfig, "LoginConfig");

// Adds an entry for an unknown id, so even a look-up can change the track.
ProcessConfig& GroupProcessConfig::GetProcessConfig(int id) {
    return Lookup::GetOrCreate(processes, &ProcessConfig::id, id);
}

RewardConfig& LoginConfig::GetDailyLogin(int id) {
    return Lookup::GetOrCreate(dailyLogins, &RewardConfig::id, id);
}

GroupProcessConfig& LoginConfig::GetGroupProcessConfig(ProcessType type) {
    return Lookup::GetOrCreate(groupProcess, &GroupProcessConfig::processType, type);
}

void LoginConfig::ConvetDailyLogin() {
    Import::Rebuild(dailyLogins, dailyLoginsCsv, [this](const auto& row) { GetDailyLogin(row.id).Convert(row); });
}

void LoginConfig::ConvertGroupProcess() {
    Import::Rebuild(groupProcess, groupProcessCsv,
                    [this](const auto& row) { GetGroupProcessConfig(row.processType).Convert(row); });
}

} // namespace ostrabay
