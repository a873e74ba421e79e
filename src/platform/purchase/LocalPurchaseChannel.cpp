/*
 * Settles a purchase by putting a question through the asker and turning the answer into a receipt
 * or a null pointer. Without an asker the purchase ends at once with null.
 */
#include "platform/purchase/LocalPurchaseChannel.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace ostrabay {

void LocalPurchaseChannel::Init(std::function<void()> onInitDone) {
    if (onInitDone)
        onInitDone();
}

std::string LocalPurchaseChannel::GetLocalizedPrice(const Product& product) const {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(product.price));
    return text;
}

void LocalPurchaseChannel::Buy(const Product& product, std::function<void(const Receipt* receipt)> onDone) {
    // The answer may come more than once from a careless asker, or never from none: either way `onDone` runs once.
    auto pending = std::make_shared<std::function<void(const Receipt*)>>(std::move(onDone));
    if (!_asker) {
        if (auto done = std::exchange(*pending, {}))
            done(nullptr);
        return;
    }
    // Counted before the answer, so a refused purchase uses up a number: No, then Yes, gives
    // "local-2".
    const std::uint64_t number = ++_transactions;
    _asker(product, [pending, product, number](bool yes) {
        // Emptied before it is called, so a second answer finds nothing to run, even one given
        // from inside `done`.
        auto done = std::exchange(*pending, {});
        if (!done)
            return;
        if (!yes) {
            done(nullptr);
            return;
        }
        // Lives only for the call below: a receiver that needs it later must copy it.
        const Receipt receipt{product.id, "local-" + std::to_string(number), CurrencyCode, product.price};
        done(&receipt);
    });
}

} // namespace ostrabay
