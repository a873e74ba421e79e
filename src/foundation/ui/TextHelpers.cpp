/*
 * Retypes a label's text with a tween that runs over a character count, not over the text itself.
 * The tween and the full text are kept in shared state under the label's object id, which is how a
 * later call with the same label can cut the effect short and still show everything. The term
 * functions stand apart from this and use no state of their own.
 */
#include "foundation/ui/TextHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "foundation/format/EnumText.h"

#include <map>
#include <memory>

namespace ostrabay::NovikExtensions {

namespace {

constexpr float SecondsPerCharacter = 0.03f;

struct Typing {
    Tween tween;
    std::string target;
};

// The effect last started on each label, until it is forced to finish.
struct Typewriters {
    std::map<ObjectId, Typing> byLabel;
};

} // namespace

void NVTypeWritter(Label& label, std::function<void()> onDone, float sonicSpeed) {
    const std::string target = label.text();
    // Byte offsets to cut at, one more than there are characters: three characters give four
    // boundaries, so length is 3 and boundaries[3] ends the text. Cutting only here keeps a
    // multi-byte character whole.
    std::vector<size_t> boundaries = Unicode::CharacterBoundaries(target);
    const int length = static_cast<int>(boundaries.size()) - 1;
    label.SetText("");

    const Ref<Label> labelRef(&label);
    // Shared by the tween's getter, its setter and show, so all of them work on one counter.
    auto typed = std::make_shared<float>(0);
    const auto show = [labelRef, target, boundaries, typed] {
        const auto count = static_cast<size_t>(*typed);
        // Text is only ever lengthened, so updates that fall within the same character set
        // nothing.
        if (Label* live = labelRef; live && live->text().size() < boundaries[count])
            live->SetText(target.substr(0, boundaries[count]));
    };
    // At speed 2, 20 characters take 0.03 / 2 * 20 = 0.3 seconds.
    Tween tween = Tween::To<float>(
                      &label, [typed] { return *typed; }, [typed](float value) { *typed = value; },
                      static_cast<float>(length), SecondsPerCharacter / sonicSpeed * static_cast<float>(length))
                      .SetUnscaled()
                      .SetEase(Ease::Linear)
                      .OnUpdate(Callback<>::Unowned(show));
    tween.OnComplete(Callback<>::Unowned([show, onDone] {
        show();
        if (onDone)
            onDone();
    }));
    Shared<Typewriters>().byLabel.insert_or_assign(label.objectId(), Typing{tween, target});
}

void NVTypeWritterForceDone(Label& label) {
    auto& byLabel = Shared<Typewriters>().byLabel;
    const auto found = byLabel.find(label.objectId());
    if (found == byLabel.end())
        return;
    found->second.tween.Kill();
    label.SetText(found->second.target);
    byLabel.erase(found);
}

void NVSetTerm(Node& node, const std::string& termKey) {
    Label* label = node.GetComponent<Label>();
    if (!label) {
        Log::Error("NVSetTerm on {0} fail!", node.name());
        return;
    }
    label->SetTerm(termKey);
}

std::string NVTranslate(std::string_view termKey) {
    // Keys are looked up in lower case, so the caller's spelling may differ in case.
    const std::string key = detail::ToLowerAscii(std::string(termKey));
    const std::string& text = Shared<Localization>().Translate(key);
    return text.empty() ? key : text;
}

} // namespace ostrabay::NovikExtensions
