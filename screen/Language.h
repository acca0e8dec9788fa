#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorb::screen {

// The language the screen is drawn in. The game's own texts are Japanese;
// English is drawn over them from the catalogue.
enum class Language { Japanese, English };

// "ja" or "en", as --lang, ?lang= and the remembered choice spell it.
std::string_view languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);

// The language a locale name asks for ("ja_JP.UTF-8", "en_GB", "C"):
// Japanese for ja*, English for anything else; nothing for an empty name.
std::optional<Language> languageFromLocale(std::string_view locale);

// Whether a text holds a character the Latin face lacks (arrows, shapes,
// kana, kanji, full-width forms): such a text is set in the Japanese face
// whatever the language.
bool needsJapaneseFace(std::string_view text);

}  // namespace zorb::screen
