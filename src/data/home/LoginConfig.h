#pragma once

#include "data/ids/ProcessType.h"
#include "data/items/RewardConfig.h"
#include "engine/core/OrderedMap.h"

#include <deque>

namespace ostrabay {

struct GroupProcessConfigCsv : ProcessConfigCsv {
    ProcessType processType{};
};

// A track of milestones, each reached once the track has its points.
struct GroupProcessConfig {
    ProcessType processType{};
    OrderedMap<int, ProcessConfig> processes;

    ProcessConfig& GetProcessConfig(int id);
    void Convert(const GroupProcessConfigCsv& row) { GetProcessConfig(row.id).Convert(row); }

    FIELDS(GroupProcessConfig, processType, processes)
};

// The daily login calendar, and the milestone tracks of the quests and events.
struct LoginConfig {
    std::deque<RewardConfig> dailyLogins; // By day, from 0.
    std::vector<RewardConfigCsv> dailyLoginsCsv;
    OrderedMap<ProcessType, GroupProcessConfig> groupProcess;
    std::vector<GroupProcessConfigCsv> groupProcessCsv;

    RewardConfig& GetDailyLogin(int id);
    GroupProcessConfig& GetGroupProcessConfig(ProcessType type);

    void ConvetDailyLogin();
    void ConvertGroupProcess();

    FIELDS(LoginConfig, dailyLogins, groupProcess)
};

} // namespace ostrabay
