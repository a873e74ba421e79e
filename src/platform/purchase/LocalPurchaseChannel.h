// The store of a build that sells nothing: each purchase is a yes/no question to the player, who is told that no money
// is charged. Yes completes the purchase; No, or closing the question, completes nothing. Nothing leaves the machine.
#pragma once

#include "platform/purchase/PurchaseChannel.h"

#include <cstdint>

namespace ostrabay {

class LocalPurchaseChannel : public PurchaseChannel {
public:
    static constexpr const char* CurrencyCode = "USD";

    // Puts the question about a product and reports the answer once; false for No and for a question closed.
    using Asker = std::function<void(const Product& product, std::function<void(bool yes)> answer)>;

    explicit LocalPurchaseChannel(Asker asker) : _asker(std::move(asker)) {}

    void Init(std::function<void()> onInitDone) override;
    // The catalogue price in dollars, "$4.99".
    std::string GetLocalizedPrice(const Product& product) const override;
    void Buy(const Product& product, std::function<void(const Receipt* receipt)> onDone) override;

private:
    Asker _asker;
    std::uint64_t _transactions = 0;
};

} // namespace ostrabay
