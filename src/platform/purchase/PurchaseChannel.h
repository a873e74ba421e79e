// The outside store that sells the game's packages. A channel answers on the main thread.
#pragma once

#include <functional>
#include <string>

namespace ostrabay {

class PurchaseChannel {
public:
    struct Product {
        std::string id;    // The package's name.
        std::string title; // As the player reads it.
        float price = 0;   // In the catalogue's currency.
    };

    // What a completed purchase reports to the purchase and revenue records.
    struct Receipt {
        std::string productId;
        std::string transactionId;
        std::string currencyCode;
        double price = 0;
    };

    virtual ~PurchaseChannel() = default;

    // `onInitDone` runs once the channel can sell.
    virtual void Init(std::function<void()> onInitDone) = 0;
    // The price as the player's store writes it; empty while the store has none.
    virtual std::string GetLocalizedPrice(const Product& product) const = 0;
    // Asks the store for the product. `onDone` runs exactly once: with the receipt of a completed purchase, or with
    // none when the purchase did not complete.
    virtual void Buy(const Product& product, std::function<void(const Receipt* receipt)> onDone) = 0;
};

} // namespace ostrabay
