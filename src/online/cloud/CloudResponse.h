// The outcome of a cloud document operation, by code: a failure comes back as a response, never as an exception.
#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace ostrabay {

ENUM(ServerResponseCode, Success = 0, InvalidCode = 1, ExpiredCode = 2, AlreadyUsed = 3, Unauthorized = 4,
     Forbidden = 5, BadRequest = 6, Conflict = 7, NotFound = 8, ServerError = 500, ServiceUnavailable = 503);

struct CloudResponse {
    ServerResponseCode code = ServerResponseCode::ServerError;
    std::string message;
    // A load's record text, decoded.
    std::string data;

    bool IsSuccess() const { return code == ServerResponseCode::Success; }
    // "Error: {0} - {1}" with the code's name and the message, for the player.
    std::string ErrorText() const;
};

} // namespace ostrabay
