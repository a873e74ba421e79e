/*
 * Renders an impression as one line of text, with the revenue before its currency.
 */
#include "services/ads/AdTypes.h"

#include "engine/core/Format.h"

namespace ostrabay {

std::string ImpressionData::ToText() const {
    return Format("Impression Data: {0} {1} {2} {3} {4} {5} {6}", AdPlatform, AdNetwork, AdUnit, AdFormat, AdPlacement,
                  Revenue, Currency);
}

} // namespace ostrabay
