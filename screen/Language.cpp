#include "screen/Language.h"

#include "screen/TextLayout.h"

namespace zorb::screen {

std::string_view languageCode(Language language) { return language == Language::Japanese ? "ja" : "en"; }

std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::optional<Language> languageFromLocale(std::string_view locale) {
    if (locale.empty()) return std::nullopt;
    // LANGUAGE may list several, "ja:en": the first one decides.
    locale = locale.substr(0, locale.find(':'));
    if (locale.empty()) return std::nullopt;
    return locale.substr(0, 2) == "ja" ? Language::Japanese : Language::English;
}

bool needsJapaneseFace(std::string_view text) {
    // The Latin face covers Latin, its punctuation and the currency signs;
    // from the arrows (U+2190) on, the game's characters are the Japanese face's.
    for (char32_t c : decodeUtf8(std::string(text))) {
        if (c >= 0x2190) return true;
    }
    return false;
}

}  // namespace zorb::screen
