// A record's text as a compressed document holds it: UTF-8, one GZip stream, standard Base64 with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrabay::Compress64 {

std::string Compress(std::string_view json);
// None for text that is not Base64 or not one whole GZip stream.
std::optional<std::string> Decompress(std::string_view base64Compressed);

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace ostrabay::Compress64
