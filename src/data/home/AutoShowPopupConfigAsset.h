#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Fields.h"

#include <vector>

namespace ostrabay {

// The windows that the home screen opens by itself.
struct AutoShowPopupConfigAsset {
    int countWindowShow = 2;
    std::vector<WindowID> sortWindowIDs; // In order of priority.
    std::vector<WindowID> flashSaleWindowIDs;
    std::vector<WindowID> eventWindowIDs; // Fill the places that the first list leaves.

    FIELDS(AutoShowPopupConfigAsset, countWindowShow, sortWindowIDs, flashSaleWindowIDs, eventWindowIDs)
};

} // namespace ostrabay
