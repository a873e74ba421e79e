/*
 * Gathers the keys from all registrations in one list, appending without a check for duplicates.
 */
#include "data/troops/SkillKeysRead.h"

namespace ostrabay::SkillKeysRead {

namespace {

std::vector<SkillKeyRead>& Registered() {
    // Built on first use, so a registration that runs during static initialisation finds the list
    // ready, whichever source file is initialised first.
    static std::vector<SkillKeyRead> keys;
    return keys;
}

} // namespace

bool Register(std::vector<SkillKeyRead> keys) {
    for (SkillKeyRead& key : keys)
        Registered().push_back(std::move(key));
    return true;
}

const std::vector<SkillKeyRead>& All() {
    return Registered();
}

} // namespace ostrabay::SkillKeysRead
