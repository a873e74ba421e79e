/*
 * Words the engine's exceptions, with readable type names, and logs caught ones by throwing them
 * again locally, so that catch clauses can tell their kinds apart.
 */
#include "engine/core/Error.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ostrabay {

ContentError::ContentError(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + problem), file(file), line(line),
      problem(problem) {}

void ThrowNullRef(const std::type_info& type) {
    throw NullRefError("used a " + TypeName(type) + " that is missing or destroyed");
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so `free` must release it. On failure it
    // gives null, and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    return Strings::Replace(Strings::Replace(name, "ostrabay::", ""), "(anonymous namespace)::", "");
}

void LogException(const std::exception_ptr& error, std::string_view place) {
    try {
        // `ContentError` must be caught before its base `std::exception`, or the game would not be
        // stopped.
        std::rethrow_exception(error);
    } catch (const ContentError& exception) {
        Log::Error("{0} | {1}", place, exception.what());
        Application::Stop(exception);
    } catch (const std::exception& exception) {
        Log::Error("{0} | {1}", place, exception.what());
    } catch (...) {
        Log::Error("{0} | unknown exception", place);
    }
}

} // namespace ostrabay
