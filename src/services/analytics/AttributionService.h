// The attribution services: a few milestones and all revenue. While a service is in test mode every report returns at
// once and nothing is sent. The two services differ only in how they word a report.
#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "platform/purchase/PurchaseChannel.h"
#include "services/ads/AdTypes.h"

#include <memory>
#include <string>
#include <utility>

namespace ostrabay {

class ReportSink;

class AttributionService : public Object {
public:
    bool IsTest() const { return _isTest; }
    void SetIsTest(bool isTest) { _isTest = isTest; }

    // Throws when the service cannot start; it then reports nothing.
    Task<> Setup(bool isTest);

    virtual void AdRevenue(const ImpressionData& impressionData) = 0;
    // A completed purchase, as the store reported it.
    virtual void IAPRevenue(const PurchaseChannel::Receipt& product) = 0;
    void TotalPlay(int number);
    void TotalResult(int number, bool isWin);
    // chapterId, mapId: the battle's chapter and level less one; difficulty from 0 (easy).
    void CompleteCampaign(int chapterId, int mapId, int difficulty);

protected:
    AttributionService(std::shared_ptr<ReportSink> sink, std::string name)
        : _sink(std::move(sink)), _name(std::move(name)) {}
    // A number-carrying event, worded as the service words it.
    virtual void SendCount(const std::string& event, int number) = 0;
    void Send(const std::string& kind, Json values);

private:
    std::shared_ptr<ReportSink> _sink;
    std::string _name;
    bool _isTest = false;
    bool _started = false;
};

class AppsflyerService : public AttributionService {
public:
    // The keys are the build's settings.
    AppsflyerService(std::shared_ptr<ReportSink> sink, std::string devKey, std::string appId,
                     std::string customerUserId);
    void AdRevenue(const ImpressionData& impressionData) override;
    void IAPRevenue(const PurchaseChannel::Receipt& product) override;

protected:
    void SendCount(const std::string& event, int number) override;

private:
    std::string _devKey, _appId, _customerUserId;
};

class SingularService : public AttributionService {
public:
    explicit SingularService(std::shared_ptr<ReportSink> sink) : AttributionService(std::move(sink), "singular") {}
    void AdRevenue(const ImpressionData& impressionData) override;
    void IAPRevenue(const PurchaseChannel::Receipt& product) override;

protected:
    void SendCount(const std::string& event, int number) override;
};

} // namespace ostrabay
