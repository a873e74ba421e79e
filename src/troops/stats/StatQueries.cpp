/*
 * Keeps one shared set of answers that is never null: installing null puts back a plain
 * StatQueries, whose defaults report no teams and no bonuses.
 */
#include "troops/stats/StatQueries.h"

#include "engine/core/Shared.h"

namespace ostrabay {

namespace {

struct Installed {
    std::unique_ptr<StatQueries> queries = std::make_unique<StatQueries>();
};

} // namespace

const StatQueries& StatQueries::Current() {
    return *Shared<Installed>().queries;
}

void StatQueries::Install(std::unique_ptr<StatQueries> queries) {
    Shared<Installed>().queries = queries ? std::move(queries) : std::make_unique<StatQueries>();
}

} // namespace ostrabay
