// The terms: every file reads, every language folder is one the game knows, every key that code names has its
// English text, and so has every kind of item, which its tooltip names and explains. Every language holds to its
// English text (CheckTranslations).

#include "content_check/ContentRule.h"
#include "data/ids/BattlePassType.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "data/ids/LanguageID.h"
#include "data/ids/ProcessType.h"
#include "data/items/BaseItem.h"
#include "data/terms/FontConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/Strings.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"

#include <fmt/format.h>

#include <optional>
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

// What a translation must carry over from its English text as it stands: its places {0}, {1}... and its rich-text
// tags, each tag as many times.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

// Whether two texts carry the same, in any order: a translation may move a place or a tag.
bool SameItems(std::vector<std::string> some, std::vector<std::string> others) {
    std::ranges::sort(some);
    std::ranges::sort(others);
    return some == others;
}

// Each place once, in order: a language may need a value twice where English names it once.
std::vector<std::string> Places(const std::string& text) {
    static const std::regex place(R"(\{\d+\})");
    std::vector<std::string> places = Matches(text, place);
    std::ranges::sort(places);
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

std::vector<std::string> Tags(const std::string& text) {
    static const std::regex tag(R"(</?(color|size|b|sprite)(=[^<>]*)?>)");
    return Matches(text, tag);
}

std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        joined += (joined.empty() ? "" : " ") + item;
    }
    return joined.empty() ? "none" : joined;
}

// Whether a text says something in words: two letters in a row outside its places and tags.
bool HasWords(const std::string& text) {
    static const std::regex markup(R"(\{\d+\}|<[^<>]*>)");
    static const std::regex word("[A-Za-z][A-Za-z]");
    return std::regex_search(std::regex_replace(text, markup, ""), word);
}

// The keys that a language's glossary lists under "Kept as in English", each in backquotes: the words that the
// language takes as they are (a commander's name, "VIP", "OK"...).
std::set<std::string> KeptAsInEnglish(const std::string& folder) {
    std::set<std::string> kept;
    const std::string glossary = folder + "/glossary.md";
    if (!Content::Exists(glossary)) {
        return kept;
    }
    static const std::regex key("`([^`]+)`");
    bool isInList = false;
    const std::string text = Content::Read(glossary);
    for (const std::string_view line : Strings::Split(text, '\n')) {
        if (line.starts_with("#")) {
            isInList = line.find("Kept as in English") != std::string_view::npos;
        } else if (isInList) {
            const std::string written(line);
            for (auto it = std::sregex_iterator(written.begin(), written.end(), key); it != std::sregex_iterator();
                 ++it) {
                kept.insert((*it)[1]);
            }
        }
    }
    return kept;
}

// The file and line of a key in a language's folder.
std::pair<std::string, int> PlaceOf(const std::string& folder, const std::string& key) {
    for (const std::string& file : Content::List(folder, ".txt")) {
        const std::string text = Content::Read(file);
        int number = 0;
        for (const std::string_view line : Strings::Split(text, '\n')) {
            ++number;
            if (line.starts_with(key) && Strings::Trim(line.substr(key.size())).starts_with('=')) {
                return {file, number};
            }
        }
    }
    return {folder, 0};
}

std::optional<char32_t> FirstUnshown(const std::string& text, std::string_view code) {
    for (const size_t start : Unicode::CharacterBoundaries(text)) {
        if (start < text.size()) {
            const char32_t codePoint = Unicode::CodePointAt(text, start);
            if (codePoint >= U' ' && codePoint != U'\uFFFC' &&
                !FontLibrary::Instance().Covers(codePoint, false, code)) {
                return codePoint;
            }
        }
    }
    return std::nullopt;
}

void UseLanguageFonts(ContentReport& report) {
    const std::string file = "config/FontConfigAsset.json";
    try {
        for (const auto& [language, font] : LoadJson<FontConfigAsset>(file).fonts) {
            if (!FontLibrary::IsInstalled(font.fontAsset)) {
                report.AddAt(file, font.fontAsset, "the font " + font.fontAsset + " is not installed");
            }
            FontLibrary::Instance().SetLanguageFamily(Localization::CodeOf(EnumName(language)), font.fontAsset);
        }
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

// Every language says what English says: each key and no other, never empty, with the same places and tags, in
// characters that a font of its own shows, and in its own words unless its glossary keeps the English ones. A term
// arrives in every language at once, so a key that English has and a language lacks is a fault too (the game would
// show its English text there).
void CheckTranslations(Localization& localization, ContentReport& report) {
    UseLanguageFonts(report);
    const Localization::Terms& english = localization.TermsOf(EnumName(LanguageID::English));
    for (const LanguageID language : EnumValues<LanguageID>()) {
        const std::string name(EnumName(language));
        const std::string code(Localization::CodeOf(name));
        const std::string folder = "terms/" + code;
        const Localization::Terms* terms = nullptr;
        try {
            terms = &localization.TermsOf(name);
        } catch (const ContentError&) {
            continue; // reported with its line above
        }
        const std::set<std::string> kept = KeptAsInEnglish(folder);
        const auto add = [&](const std::string& key, const std::string& problem) {
            const auto [file, line] = PlaceOf(folder, key);
            report.Add(file, line, key + " " + problem);
        };
        for (const auto& [key, text] : *terms) {
            const auto source = english.find(key);
            if (text.empty()) {
                add(key, "has no text");
            } else if (const std::optional<char32_t> unshown = FirstUnshown(text, code)) {
                add(key, fmt::format("has a character that no font shows, U+{:04X}", static_cast<uint32_t>(*unshown)));
            }
            if (language == LanguageID::English) {
                continue;
            }
            if (source == english.end()) {
                add(key, "has no English text");
                continue;
            }
            if (!SameItems(Places(source->second), Places(text))) {
                add(key, Format("fills {0}, where its English text fills {1}", Joined(Places(text)),
                                Joined(Places(source->second))));
            }
            if (!SameItems(Tags(source->second), Tags(text))) {
                add(key, Format("has the tags {0}, where its English text has {1}", Joined(Tags(text)),
                                Joined(Tags(source->second))));
            }
            if (text == source->second && HasWords(text) && !key.starts_with("commander/commander_") &&
                !kept.contains(key)) {
                add(key, "is still in English (or list it under \"Kept as in English\" in the glossary)");
            }
        }
        if (language == LanguageID::English) {
            continue;
        }
        constexpr int MostNamed = 12;
        std::string untranslated;
        int count = 0;
        for (const auto& [key, text] : english) {
            if (!terms->contains(key) && ++count <= MostNamed) {
                untranslated += (count == 1 ? "" : ", ") + key;
            }
        }
        if (count > MostNamed) {
            untranslated += Format(" and {0} more", count - MostNamed);
        }
        if (count > 0) {
            report.Add(folder, 0,
                       Format("{0} {1} no translation into {2}: {3}", count, count == 1 ? "term has" : "terms have",
                              name, untranslated));
        }
    }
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
        CheckTranslations(localization, report);
    }
}

} // namespace

REGISTER_CONTENT_RULE("terms", CheckTermFiles);

} // namespace ostrabay
