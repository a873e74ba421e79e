/*
 * Turns a table's key into a content path, so "items" gives "tables/items.csv", and reads it on
 * request.
 */
#include "foundation/csv/TextAsset.h"

#include "engine/core/Content.h"

namespace ostrabay {

std::string TextAsset::path() const {
    return std::string(Folder).append(key).append(Extension);
}

std::string TextAsset::text() const {
    return key.empty() ? std::string() : Content::Read(path());
}

} // namespace ostrabay
