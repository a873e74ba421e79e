/*
 * Holds the one services table, built on first use.
 */
#include "state/wallet/WalletServices.h"

namespace ostrabay {

WalletServices& WalletServices::Get() {
    static WalletServices services;
    return services;
}

} // namespace ostrabay
