// The time server's reply: any datagram of any length.
#include "platform/time/Sntp.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)ostrabay::Sntp::ReadReply({data, size});
    return 0;
}
