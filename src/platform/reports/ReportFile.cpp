/*
 * Keeps reports as lines of JSON in a local file, measuring the file before each append so that it
 * stays within the cap.
 */
#include "engine/core/Log.h"
#include "platform/reports/ReportSink.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace ostrabay {

ReportFile::ReportFile(std::filesystem::path path, uintmax_t capBytes) : _path(std::move(path)), _cap(capBytes) {}

void ReportFile::Start() {
    if (_failing)
        throw std::runtime_error("the report service for " + _path.filename().string() + " is unreachable");
}

void ReportFile::Send(const Json& record) {
    if (_full || _path.empty())
        return;
    const std::string line = record.Dump() + "\n";
    std::error_code error;
    const uintmax_t size = std::filesystem::exists(_path, error) ? std::filesystem::file_size(_path, error) : 0;
    if (size + line.size() > _cap) {
        // Stays set for the life of the object: the warning comes once, and even a shorter record
        // that would still fit is dropped. An empty path drops records silently.
        _full = true;
        Log::Warning("{0} has reached {1} bytes: further reports are dropped", _path.string(), _cap);
        return;
    }
    std::ofstream(_path, std::ios::app) << line;
}

} // namespace ostrabay
