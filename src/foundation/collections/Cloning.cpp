/*
 * Wraps a text body in a small binary envelope and opens it again. The layout is the characters of
 * `Magic`, then the type name and the body, each preceded by its length in four bytes. `Unpack`
 * checks the parts in the order `Pack` writes them, so a change to one needs the matching change
 * in the other.
 */
#include "foundation/collections/Cloning.h"

#include <stdexcept>

namespace ostrabay::DataUtil::detail {

namespace {

constexpr std::string_view Magic = "OSB1";

void PutLength(std::vector<uint8_t>& bytes, size_t length) {
    const auto value = static_cast<uint32_t>(length);
    // Lowest byte first, whatever the machine's own order: a length of 300 is written as 44, 1, 0,
    // 0.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// Reads a length and the text it counts, and moves past both.
std::string_view TakeText(std::span<const uint8_t>& bytes) {
    if (bytes.size() < 4)
        throw std::runtime_error("the bytes end inside a length");
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= uint32_t{bytes[static_cast<size_t>(i)]} << (8 * i);
    bytes = bytes.subspan(4);
    if (length > bytes.size())
        throw std::runtime_error("a length runs past the end of the bytes");
    // A view into the caller's bytes, not a copy, so it lasts only as long as they do; `Unpack`
    // copies the body into a string before returning it.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), length);
    bytes = bytes.subspan(length);
    return text;
}

} // namespace

std::vector<uint8_t> Pack(std::string_view typeName, std::string_view body) {
    std::vector<uint8_t> bytes(Magic.begin(), Magic.end());
    PutLength(bytes, typeName.size());
    bytes.insert(bytes.end(), typeName.begin(), typeName.end());
    PutLength(bytes, body.size());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::string Unpack(std::span<const uint8_t> bytes, std::string_view typeName) {
    if (bytes.size() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
        throw std::runtime_error("the bytes are not a stored value");
    bytes = bytes.subspan(Magic.size());
    if (const std::string_view stored = TakeText(bytes); stored != typeName)
        throw std::runtime_error("the bytes hold a " + std::string(stored) + ", not a " + std::string(typeName));
    const std::string body(TakeText(bytes));
    if (!bytes.empty())
        throw std::runtime_error("the bytes go on past their value");
    return body;
}

} // namespace ostrabay::DataUtil::detail
