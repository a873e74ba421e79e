/*
 * Registers the config of the self-opening windows and holds no other logic.
 */
#include "data/home/AutoShowPopupConfigAsset.h"

#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(AutoShowPopupConfigAsset, "AutoShowPopupConfigAsset");

} // namespace ostrabay
