/*
 * Settles the game's language and its English text: it reads the English message catalogue from
 * beside the pictures folder, derives a language from the locale variables, and reads and writes
 * the player's remembered choice in a one-word file under the XDG config folder.
 */
#include "desktop/Languages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorb::desktop {

namespace fs = std::filesystem;

namespace {

// A catalogue is a few tens of kilobytes; anything near this is not one.
constexpr std::uintmax_t kMaxCatalogueBytes = 4 << 20;

// An empty path means there is nowhere to keep the choice; both callers test for it before use.
fs::path configFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path dir;
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG rules say.
    if (config && *config == '/') {
        dir = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {};
        dir = fs::path(home) / ".config";
    }
    return dir / "zorbland" / "language";
}

}  // namespace

screen::Catalogue englishCatalogue(const std::string& picturesDirectory) {
    // The catalogue is found from the parent of the pictures folder, so "/x/zorbland/assets" leads
    // to "/x/zorbland/locale/en/LC_MESSAGES/zorbland.mo".
    const fs::path file = fs::path(picturesDirectory).parent_path() / "locale" / "en" / "LC_MESSAGES" / "zorbland.mo";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw std::runtime_error("cannot read " + file.string() + ": " + error.message());
    // The size is checked before reading, so an unexpectedly large file is never read into memory.
    if (size > kMaxCatalogueBytes) throw std::runtime_error(file.string() + " is too large to be a catalogue");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        return screen::Catalogue::fromMo(bytes.str());
    } catch (const screen::DamagedCatalogue& e) {
        // The catalogue's own fault is reported with the file's path added.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

screen::Language localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An unset variable is tried as an empty string, and the first variable whose value yields
        // a language wins; a set value that yields none passes on to the next.
        if (const auto language = screen::languageFromLocale(value ? value : "")) return *language;
    }
    return screen::Language::English;
}

std::optional<screen::Language> rememberedLanguage() {
    const fs::path file = configFile();
    if (file.empty()) return std::nullopt;
    std::ifstream in(file);
    std::string code;
    // Only the first whitespace-separated word is read; a missing or empty file gives nothing.
    if (!(in >> code)) return std::nullopt;
    return screen::languageFromCode(code);
}

void rememberLanguage(screen::Language language) {
    const fs::path file = configFile();
    if (file.empty()) throw std::runtime_error("no home folder to keep it in");
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) throw std::runtime_error("cannot make " + file.parent_path().string() + ": " + error.message());
    std::ofstream out(file, std::ios::trunc);
    out << screen::languageCode(language) << "\n";
    // The stream is closed before the check, so a write that fails only when the buffer is flushed
    // is still reported.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zorb::desktop
