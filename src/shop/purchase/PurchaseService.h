// Where every package is bought and granted. A buy button asks for a package; when the store completes the purchase,
// or a reward item of kind IAP hands the package out, the common grant runs: the catalogue rewards and VIP coins, the
// package's own effect, the shop's purchase counts and record, the reward popup, the quest, a cloud save and the
// purchase events.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "engine/core/Object.h"

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ostrabay {

class PurchaseChannel;
struct BaseItem;
struct ShopItemConfig;

class PurchaseService : public Object {
public:
    static constexpr const char* notFoundPrice = "---";

    explicit PurchaseService(std::unique_ptr<PurchaseChannel> channel);
    ~PurchaseService() override;

    // Listens to BuyIAP and opens the channel.
    void Setup();
    bool InitDone() const { return _initDone; }

    // Shows the spinner and asks the channel; the grant follows a completed purchase, and the spinner hides either way.
    void RequestBuyProduct(IAPPackageID iapID);
    // The common grant. `isValidPurchase` is true for a completed purchase, false for a package handed out as a
    // reward. A package that is being granted is not granted again from within its own grant.
    void OnPurchaseSuccess(IAPPackageID iapID, bool isValidPurchase);
    std::string GetLocalizedPrice(IAPPackageID iapPackageID) const;

private:
    void HandleOnBuyIAP(const std::any& param);
    // The package's own effect; may add to `grant`.
    static void RunHook(IAPPackageID iapID, const ShopItemConfig* config, std::vector<BaseItem>& grant);
    static void CountShopType(IAPPackageID iapID, const ShopItemConfig& config);
    static void ShowBusy(bool busy);

    std::unique_ptr<PurchaseChannel> _channel;
    bool _initDone = false;
    bool _registered = false;
    std::set<IAPPackageID> _granting;
};

} // namespace ostrabay
