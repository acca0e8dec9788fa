#include "screen/Language.h"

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
    // from the arrows (U+2190, E2 86 90 in UTF-8) on, the game's characters
    // are the Japanese face's. Asked for every text drawn, so read as bytes.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0xE2) continue;
        if (lead > 0xE2 || i + 2 >= text.size()) return true;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second > 0x86 || (second == 0x86 && static_cast<unsigned char>(text[i + 2]) >= 0x90)) return true;
    }
    return false;
}

}  // namespace zorb::screen
