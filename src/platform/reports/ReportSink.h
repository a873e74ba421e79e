// Where a reporting service (analytics, attribution) sends what it reports. The desktop form keeps every record in a
// local file; nothing leaves the machine.
#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>

namespace ostrabay {

class ReportSink {
public:
    virtual ~ReportSink() = default;
    // Throws when the service cannot start.
    virtual void Start() = 0;
    virtual void Send(const Json& record) = 0;
};

// Appends one JSON object a line to a file; once the file would pass its cap, further records are dropped.
class ReportFile : public ReportSink {
public:
    static constexpr uintmax_t DefaultCap = 4 << 20;

    ReportFile(std::filesystem::path path, uintmax_t capBytes = DefaultCap);

    // For tests: makes `Start` fail as an unreachable service would.
    void SetFailing(bool failing) { _failing = failing; }

    void Start() override;
    void Send(const Json& record) override;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    uintmax_t _cap;
    bool _failing = false;
    bool _full = false;
};

} // namespace ostrabay
