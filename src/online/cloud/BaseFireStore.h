// The base of every cloud store: one collection of the realm, whose documents each hold one record as JSON text,
// compressed where the store says so. Every load and save ends in a response; the realm acts as the signed-in player
// whatever id a caller names, and an empty id is refused before any request.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Serialize.h"
#include "engine/core/Task.h"
#include "online/cloud/CloudResponse.h"

#include <string>

namespace ostrabay {

class BaseFireStore : public Object {
public:
    BaseFireStore(std::string collectionName, bool isCompress64);

    const std::string& CollectionName() const { return _collectionName; }
    bool IsCompress64() const { return _isCompress64; }

    // Replaces the document with the record's text.
    template <class T>
    Task<CloudResponse> SaveToCloud(std::string userId, std::string document, const T& value) {
        return SaveText(std::move(userId), std::move(document), ToJson(value));
    }
    Task<CloudResponse> SaveText(std::string userId, std::string document, std::string json);
    // The record's text in `data`. Code 8 for a document that is missing or cannot be decoded, 500 for a realm that
    // failed or refused, 4 for an empty id or nobody signed in.
    Task<CloudResponse> LoadFromCloud(std::string userId, std::string document);

    // The document's id as the log may show it: gift codes are secrets of a kind.
    std::string LoggedId(const std::string& document) const;

private:
    std::string _collectionName;
    bool _isCompress64;
};

} // namespace ostrabay
