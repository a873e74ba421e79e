#include "data/home/AccountConfig.h"

#include "data/Lookup.h"

#include <stdexcept>

namespace ostrabay {

const AccountData& AccountConfig::GetAccountData(int level) const {
    if (account.empty()) {
        throw std::out_of_range("AccountConfig | there is no account level");
    }
    return *Lookup::Nearest(account, level);
}

} // namespace ostrabay
