#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorb::screen {

// A catalogue file that is not one the game can read: cut short, damaged,
// of an unknown revision or not in UTF-8. The message says what is wrong.
class DamagedCatalogue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The translations of the game's texts, read from the bytes of a compiled
// gettext catalogue (msgfmt's .mo, of either byte order). The game's own
// Japanese texts are the keys; a text the catalogue does not hold (a
// number, a value the player typed) is drawn as it stands.
//
// The bytes come from wherever the backend keeps them (a file beside the
// program, a file of the site); every offset and length in them is checked
// before it is used, so a damaged catalogue is refused, never read past.
// A catalogue is immutable; copies share one parsed table.
class Catalogue {
public:
    // The empty catalogue: every text as it stands (the game's own language).
    Catalogue() = default;

    // Throws DamagedCatalogue when the bytes are not a catalogue.
    static Catalogue fromMo(std::string_view bytes);

    // The translation of `text`, or `text` itself when there is none.
    std::string_view translate(std::string_view text) const;
    // The same within a gettext context (msgctxt), for a text that reads
    // differently in different places.
    std::string_view translate(std::string_view context, std::string_view text) const;

    // How many texts have a translation.
    std::size_t size() const { return table_ ? table_->translations.size() : 0; }

private:
    struct Table {
        std::string bytes;  // the file, which every view below points into
        std::unordered_map<std::string_view, std::string_view> translations;
    };
    std::shared_ptr<const Table> table_;
};

}  // namespace zorb::screen
