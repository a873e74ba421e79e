// What a board of rankings costs: the part that runs on a frame (the board of 100 read from its text, one entry
// changed, sorted and written back to text) and the round trip to the realm (read and write of the document), which
// a real run does off the frame.
#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>

namespace ostrabay {

class Driver;
class DocumentStore;

struct BoardTimings {
    double frameMs = 0;     // Mean of the frame's share.
    double roundTripMs = 0; // Mean of a read and a write through the store.
};

// `rounds` boards of 100 on `store`, with the driver's frames carrying the answers.
BoardTimings MeasureBoards(Driver& driver, DocumentStore& store, int rounds);

} // namespace ostrabay
