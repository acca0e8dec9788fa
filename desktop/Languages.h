#pragma once

#include <optional>
#include <string>

#include "screen/Catalogue.h"
#include "screen/Language.h"

namespace zorb::desktop {

// The English catalogue the game was built with: locale/en/LC_MESSAGES/
// zorbland.mo beside the pictures' folder (in the build tree and in the
// installed data folder alike). Throws std::runtime_error saying why it
// cannot be had.
screen::Catalogue englishCatalogue(const std::string& picturesDirectory);

// The language the player's locale asks for: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set (Japanese for ja*, else English).
screen::Language localeLanguage();

// The language the player last chose with F2, kept in
// $XDG_CONFIG_HOME/zorbland/language (~/.config when unset); nothing when
// he never chose or the file says nothing the game knows.
std::optional<screen::Language> rememberedLanguage();
// Keeps the choice; throws std::runtime_error saying why it cannot.
void rememberLanguage(screen::Language language);

}  // namespace zorb::desktop
