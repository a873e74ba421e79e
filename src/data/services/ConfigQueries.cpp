/*
 * Keeps one installed query table, which Current hands out and Install replaces.
 */
#include "data/services/ConfigQueries.h"

#include "engine/core/Shared.h"

namespace ostrabay {

namespace {

struct Installed {
    std::unique_ptr<ConfigQueries> queries = std::make_unique<ConfigQueries>();
};

} // namespace

const ConfigQueries& ConfigQueries::Current() {
    return *Shared<Installed>().queries;
}

void ConfigQueries::Install(std::unique_ptr<ConfigQueries> queries) {
    // Null installs an empty table, so Current can dereference unchecked. The old table is
    // destroyed here, which ends references taken from Current.
    Shared<Installed>().queries = queries ? std::move(queries) : std::make_unique<ConfigQueries>();
}

} // namespace ostrabay
