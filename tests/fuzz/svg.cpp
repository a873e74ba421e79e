// A picture as the artists draw it, content/art/NAME.svg: checked and flattened, then drawn small.
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/draw/SvgDocument.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ostrabay;
    try {
        const SvgDocument document(Markup::Parse(fuzz::Text(data, size), "art/fuzz.svg"));
        (void)RasterizeSvg(document.Enclose(TextOf(document.drawing()), document.viewBox()), 24, 24);
    } catch (const ContentError&) {
    }
    return 0;
}
