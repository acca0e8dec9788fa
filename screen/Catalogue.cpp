#include "screen/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorb::screen {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderSize = 28;  // magic, revision, count, two tables, hash size and offset
constexpr char kContextEnd = '\x04';     // msgctxt and msgid are joined by EOT

// Reads 32-bit words in the file's own byte order.
class Words {
public:
    Words(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::uint32_t at(std::uint64_t offset) const {
        if (offset + 4 > bytes_.size()) throw DamagedCatalogue("the catalogue is cut short");
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = static_cast<unsigned char>(bytes_[offset + (bigEndian_ ? i : 3 - i)]);
            v = (v << 8) | b;
        }
        return v;
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;  // cut off inside a character
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's end.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// The charset the header names, lower case, or empty when it names none.
std::string charsetOf(std::string_view header) {
    const std::string_view key = "charset=";
    const auto at = header.find(key);
    if (at == std::string_view::npos) return {};
    std::string charset;
    for (std::size_t i = at + key.size(); i < header.size(); ++i) {
        const char c = header[i];
        if (c == '\n' || c == ';' || c == ' ') break;
        charset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return charset;
}

}  // namespace

Catalogue Catalogue::fromMo(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) throw DamagedCatalogue("the catalogue is cut short");
    // The magic number tells the byte order it was written in.
    const std::uint32_t magic = Words(bytes, false).at(0);
    bool bigEndian = false;
    if (magic == kMagicSwapped) {
        bigEndian = true;
    } else if (magic != kMagic) {
        throw DamagedCatalogue("this is not a compiled gettext catalogue");
    }

    const Words words(bytes, bigEndian);

    // Revision 1 adds tables of system-dependent strings after the ordinary
    // ones, which stay complete; later revisions may change the layout.
    const std::uint32_t major = words.at(4) >> 16;
    if (major > 1) throw DamagedCatalogue("the catalogue is of a revision this game cannot read");
    const std::uint64_t count = words.at(8);
    const std::uint64_t originals = words.at(12);
    const std::uint64_t translations = words.at(16);
    if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
        throw DamagedCatalogue("the catalogue's tables run past its end");
    }

    // Each entry is a length and an offset; the string ends in a NUL that
    // the length leaves out. The whole file is checked before anything is
    // kept, so a refused one costs no copy.
    struct Span {
        std::size_t offset, length;
    };
    auto string = [&](std::uint64_t entry) {
        const std::uint64_t length = words.at(entry);
        const std::uint64_t offset = words.at(entry + 4);
        if (offset + length >= bytes.size() || bytes[offset + length] != '\0') {
            throw DamagedCatalogue("a text of the catalogue runs past its end");
        }
        if (!validUtf8(bytes.substr(offset, length))) {
            throw DamagedCatalogue("a text of the catalogue is not UTF-8");
        }
        return Span{static_cast<std::size_t>(offset), static_cast<std::size_t>(length)};
    };
    std::vector<std::pair<Span, Span>> entries;
    entries.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        Span original = string(originals + i * 8);
        Span translation = string(translations + i * 8);
        if (original.length == 0) {
            // The header: the game's texts are UTF-8 and so must these be.
            const std::string charset = charsetOf(bytes.substr(translation.offset, translation.length));
            if (!charset.empty() && charset != "utf-8" && charset != "utf8") {
                throw DamagedCatalogue("the catalogue is in " + charset + ", not UTF-8");
            }
            continue;
        }
        // A text with plural forms: its singular is the key, and the first
        // form stands for it (the game's texts are never counted).
        auto singular = [&](Span& s) {
            s.length = std::min(s.length, bytes.substr(s.offset, s.length).find('\0'));
        };
        singular(original);
        singular(translation);
        if (translation.length > 0) entries.emplace_back(original, translation);
    }

    auto table = std::make_shared<Table>();
    table->bytes.assign(bytes);
    const std::string_view kept = table->bytes;
    table->translations.reserve(entries.size());
    for (const auto& [original, translation] : entries) {
        table->translations.emplace(kept.substr(original.offset, original.length),
                                    kept.substr(translation.offset, translation.length));
    }
    Catalogue catalogue;
    catalogue.table_ = std::move(table);
    return catalogue;
}

std::string_view Catalogue::translate(std::string_view text) const {
    // A key with EOT in it belongs to a context; no text of the game has one.
    if (!table_ || text.empty() || text.find(kContextEnd) != std::string_view::npos) return text;
    const auto it = table_->translations.find(text);
    return it == table_->translations.end() ? text : it->second;
}

std::string_view Catalogue::translate(std::string_view context, std::string_view text) const {
    if (!table_ || text.empty()) return text;
    std::string key;
    key.reserve(context.size() + 1 + text.size());
    key.append(context).append(1, kContextEnd).append(text);
    const auto it = table_->translations.find(key);
    return it == table_->translations.end() ? text : it->second;
}

}  // namespace zorb::screen
