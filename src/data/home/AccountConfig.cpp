/*
 * Looks up an account level by its position in the list.
 */
#include "data/home/AccountConfig.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"
#include "engine/core/Error.h"

namespace ostrabay {

REGISTER_CONFIG(AccountConfig, "Account");

const AccountData& AccountConfig::GetAccountData(int level) const {
    // Must come first: the result of Nearest is dereferenced unchecked.
    if (account.empty())
        throw ContentError("config/Account.json", 0, "there is no account level");
    return *Lookup::Nearest(account, level);
}

} // namespace ostrabay
