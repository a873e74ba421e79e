// How a countdown shows the time left.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

ENUM(TimeRemainFormatType, SS = 0, MMSS = 1, HHMM = 2, HHMMFull = 3, DDHH = 4, DDHHFull = 5, Auto = 6, AutoFull = 7,
     DD = 8, DDHHMMFull = 9, DDHHMMSSFull = 10, AutoFullLong = 11, DDHHMM = 12, Auto2 = 13);

} // namespace ostrabay
