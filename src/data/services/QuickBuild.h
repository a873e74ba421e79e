#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace ostrabay {

// What a build knows about itself.
struct QuickBuild {
    std::string _packageName = "com.vrn.ostrabay";
    std::string _version = "0.0.1";
    int _bundleVersionCode = 0;
    bool _isDebug = false;
    std::string _buildTime;
    bool _onEnableTracking = false; // Analytics start live even in a debug or test set-up.

    int BundleVersionCode() const { return _bundleVersionCode; }
    bool IsDebug() const { return _isDebug; }
    const std::string& BuildTime() const { return _buildTime; }
    bool OnEnableTracking() const { return _onEnableTracking; }

    FIELDS(QuickBuild, _packageName, _version, _bundleVersionCode, _isDebug, _buildTime, _onEnableTracking)
};

} // namespace ostrabay
