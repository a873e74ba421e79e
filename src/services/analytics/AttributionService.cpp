/*
 * Turns game milestones and revenue into JSON records for a report sink. The base class wraps a
 * report with the service name and a kind, while the subclasses choose field names and value
 * types. A milestone passes from the public method through the subclass's SendCount and back to
 * the base Send. Setup has to succeed first, because Send drops whatever comes before it and keeps
 * nothing for later.
 */
#include "services/analytics/AttributionService.h"

#include "engine/core/Enum.h"
#include "platform/reports/ReportSink.h"

namespace ostrabay {
namespace {

constexpr int MapsPerChapter = 1000;
constexpr int MapsPerDifficulty = 1000000;

} // namespace

Task<> AttributionService::Setup(bool isTest) {
    _isTest = isTest;
    // Start comes before the flag: if it throws, _started stays false and Send goes on dropping
    // reports.
    _sink->Start();
    _started = true;
    co_return;
}

void AttributionService::Send(const std::string& kind, Json values) {
    if (!_started)
        return;
    Json record = Json::MakeObject({{"service", _name}, {"kind", kind}});
    record.Set("values", std::move(values));
    _sink->Send(record);
}

void AttributionService::TotalPlay(int number) {
    if (!_isTest)
        SendCount("total_play", number);
}

void AttributionService::TotalResult(int number, bool isWin) {
    if (!_isTest)
        SendCount(isWin ? "total_win" : "total_lose", number);
}

void AttributionService::CompleteCampaign(int chapterId, int mapId, int difficulty) {
    if (_isTest)
        return;
    // Packs three values into one number: chapterId 2, mapId 4 and difficulty 1 give 4 + 2000 +
    // 1000000 = 1002004. The parts stay distinct only while mapId and chapterId each lie between 0
    // and 999.
    const int map = mapId + chapterId * MapsPerChapter + difficulty * MapsPerDifficulty;
    SendCount("map_complete", map);
    // Goes straight to Send and not through SendCount, so both services word it alike; the number
    // becomes part of the event name, as in map_complete_1002004.
    Send("event", Json::MakeObject({{"name", "map_complete_" + std::to_string(map)}}));
}

AppsflyerService::AppsflyerService(std::shared_ptr<ReportSink> sink, std::string devKey, std::string appId,
                                   std::string customerUserId)
    : AttributionService(std::move(sink), "appsflyer"), _devKey(std::move(devKey)), _appId(std::move(appId)),
      _customerUserId(std::move(customerUserId)) {}

void AppsflyerService::AdRevenue(const ImpressionData& impressionData) {
    if (IsTest())
        return;
    Send("ad_revenue", Json::MakeObject({{"monetization_network", impressionData.AdNetwork},
                                         {"mediation_network", "ostrabay"},
                                         {"currency", impressionData.Currency},
                                         {"revenue", impressionData.Revenue},
                                         {"country", "USA"},
                                         {"ad_unit", impressionData.AdUnit},
                                         {"ad_type", std::string(EnumName(impressionData.AdFormat))},
                                         {"placement", impressionData.AdPlacement}}));
}

void AppsflyerService::IAPRevenue(const PurchaseChannel::Receipt& product) {
    if (IsTest())
        return;
    Send("iap_revenue", Json::MakeObject({{"revenue", product.price},
                                          {"currency", product.currencyCode},
                                          {"af_content_id", product.productId},
                                          {"af_quantity", "1"}}));
}

// The count travels as text under "number", whereas SingularService sends an integer under
// "argument".
void AppsflyerService::SendCount(const std::string& event, int number) {
    Send("event", Json::MakeObject({{"name", event}, {"number", std::to_string(number)}}));
}

void SingularService::AdRevenue(const ImpressionData& impressionData) {
    if (IsTest())
        return;
    Send("ad_revenue",
         Json::MakeObject(
             {{"ad_platform", impressionData.AdNetwork}, {"currency", "USD"}, {"revenue", impressionData.Revenue}}));
}

void SingularService::IAPRevenue(const PurchaseChannel::Receipt& product) {
    if (IsTest())
        return;
    // The restored field is fixed at false, so a purchase passed here is always reported as a new
    // one.
    Send("iap_revenue", Json::MakeObject({{"product_id", product.productId},
                                          {"transaction_id", product.transactionId},
                                          {"currency", product.currencyCode},
                                          {"revenue", product.price},
                                          {"restored", false}}));
}

void SingularService::SendCount(const std::string& event, int number) {
    Send("event", Json::MakeObject({{"name", event}, {"argument", number}}));
}

} // namespace ostrabay
