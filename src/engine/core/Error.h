// The engine's exceptions, and the guard that keeps one from ending the game.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ostrabay {

// Something is wrong in a file. The message reads "file:line: problem".
class ContentError : public std::runtime_error {
public:
    // A line of 0 stands for the file as a whole.
    ContentError(const std::string& file, int line, const std::string& problem);

    std::string file;
    int line;
    std::string problem;
};

class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

// The type's name as it is written in code, without the namespace.
std::string TypeName(const std::type_info& type);

// A ContentError also stops the game (Application::Stop): what follows a broken file cannot be trusted.
void LogException(const std::exception_ptr& error, std::string_view place);

// Runs `call`; an exception is logged as coming from `action` of `type` and goes no further.
template <class Call>
void Guarded(const std::type_info& type, const char* action, Call&& call) {
    try {
        call();
    } catch (...) {
        LogException(std::current_exception(), TypeName(type) + "::" + action);
    }
}

} // namespace ostrabay
