// The terms: every file reads, every language folder is one the game knows, every key that code names has its
// English text, and so has every kind of item, which its tooltip names and explains. A translation fills the same
// places {0}, {1}... as its English text, so that no value drops out of a message in one language.

#include "content_check/ContentRule.h"
#include "data/ids/BattlePassType.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "data/ids/LanguageID.h"
#include "data/ids/ProcessType.h"
#include "data/items/BaseItem.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"

#include <regex>
#include <set>

namespace ostrabay {

namespace {

template <class E>
std::vector<int> Ids() {
    std::vector<int> ids;
    for (const E value : EnumValues<E>()) {
        ids.push_back(static_cast<int>(value));
    }
    return ids;
}

// The ids of a kind whose texts differ by id; one id stands for the others. Commanders and gear pieces have their
// names checked with their own tables, and a dungeon key with its dungeon.
std::vector<int> TextIds(RewardID kind) {
    switch (kind) {
    case RewardID::Blueprints: return Ids<GearClassID>();
    case RewardID::GachaKey: return Ids<GachaType>();
    case RewardID::ProcessPoint: return Ids<ProcessType>();
    case RewardID::BattlePassPoint: return Ids<BattlePassType>();
    case RewardID::DungeonKey: return {};
    default: return {0};
    }
}

void CheckItemTerms(Localization& localization, ContentReport& report) {
    for (const RewardID kind : EnumValues<RewardID>()) {
        for (const int id : TextIds(kind)) {
            BaseItem item(kind, 1, id);
            if (kind == RewardID::Gear) {
                item.IdString = "";
            }
            for (const std::optional<std::string>& key :
                 {TermHelper::NameKey(item), TermHelper::DescriptionKey(item)}) {
                if (key && (kind != RewardID::Gear || key->ends_with("_desc")) && !localization.HasTerm(*key)) {
                    report.Add("terms/en", 0, "no term " + *key);
                }
            }
        }
    }
}

std::set<std::string> Places(const std::string& text) {
    static const std::regex place(R"(\{\d+\})");
    std::set<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it) {
        places.insert(it->str());
    }
    return places;
}

std::string Joined(const std::set<std::string>& places) {
    std::string joined;
    for (const std::string& place : places) {
        joined += (joined.empty() ? "" : " ") + place;
    }
    return joined.empty() ? "none" : joined;
}

void CheckPlaces(Localization& localization, ContentReport& report) {
    const Localization::Terms& english = localization.TermsOf(EnumName(LanguageID::English));
    for (const LanguageID language : EnumValues<LanguageID>()) {
        if (language == LanguageID::English) {
            continue;
        }
        const Localization::Terms* terms = nullptr;
        try {
            terms = &localization.TermsOf(EnumName(language));
        } catch (const ContentError&) {
            continue; // reported with its line above
        }
        localization.SetLanguage(EnumName(language));
        const std::string folder = "terms/" + std::string(localization.currentCode());
        for (const auto& [key, text] : *terms) {
            const auto source = english.find(key);
            if (source == english.end() || Places(source->second) == Places(text)) {
                continue;
            }
            report.Add(folder, 0,
                       Format("{0} fills {1}, where its English text fills {2}", key, Joined(Places(text)),
                              Joined(Places(source->second))));
        }
    }
    localization.SetLanguage("English");
}

void CheckTermFiles(ContentReport& report) {
    Localization& localization = Shared<Localization>();
    std::set<std::string> read;
    bool isEnglishRead = true;
    for (const LanguageID language : EnumValues<LanguageID>()) {
        try {
            localization.TermsOf(EnumName(language));
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
            isEnglishRead = isEnglishRead && language != LanguageID::English;
        }
    }
    for (const LanguageID language : EnumValues<LanguageID>()) {
        localization.SetLanguage(EnumName(language));
        read.insert("terms/" + std::string(localization.currentCode()) + "/");
    }
    localization.SetLanguage("English");
    for (const std::string& file : Content::List("terms", ".txt")) {
        const std::string folder = file.substr(0, file.find('/', 6) + 1);
        if (!read.contains(folder)) {
            report.Add(file, 0, "is in no folder of a language that the game has");
        }
    }
    for (const std::string_view key : isEnglishRead ? TermKey::All() : std::span<const std::string_view>()) {
        if (!localization.HasTerm(key)) {
            report.Add("terms/en", 0, "no term " + std::string(key));
        }
    }
    if (isEnglishRead) {
        CheckItemTerms(localization, report);
        CheckPlaces(localization, report);
    }
}

} // namespace

REGISTER_CONTENT_RULE("terms", CheckTermFiles);

} // namespace ostrabay
