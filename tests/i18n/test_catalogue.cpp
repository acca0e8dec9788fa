// The catalogue reader: what a compiled catalogue translates, and that a
// damaged one is refused with a reason instead of being read past its end.
#include "screen/Catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zorb::screen {
namespace {

// Writes .mo bytes the way msgfmt lays them out: header, the two tables,
// then the strings, each followed by a NUL.
struct Mo {
    std::vector<std::pair<std::string, std::string>> entries;
    bool bigEndian = false;
    std::uint32_t revision = 0;

    std::string bytes() const {
        const auto n = static_cast<std::uint32_t>(entries.size());
        const std::uint32_t originals = 28, translations = originals + 8 * n;
        std::string head, strings;
        std::uint32_t at = translations + 8 * n;
        std::vector<std::uint32_t> table;
        for (int side = 0; side < 2; ++side) {
            for (const auto& [original, translation] : entries) {
                const std::string& s = side == 0 ? original : translation;
                table.push_back(static_cast<std::uint32_t>(s.size()));
                table.push_back(at + static_cast<std::uint32_t>(strings.size()));
                strings += s;
                strings += '\0';
            }
        }
        for (std::uint32_t w : {0x950412deu, revision, n, originals, translations, 0u, 0u}) word(head, w);
        for (std::uint32_t w : table) word(head, w);
        return head + strings;
    }

    void word(std::string& out, std::uint32_t w) const {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out += static_cast<char>((w >> shift) & 0xFF);
        }
    }
};

const std::string kHeader = "Content-Type: text/plain; charset=UTF-8\n";

Mo sample(bool bigEndian = false) {
    Mo mo;
    mo.bigEndian = bigEndian;
    mo.entries = {
        {"", kHeader},
        {"セーブしました", "Saved"},
        {"水", "Water"},
        {"Form5\x04水", "H2O"},               // the same text within a context
        {std::string("りんご\0りんごたち", 25), std::string("apple\0apples", 12)},  // plural forms
    };
    return mo;
}

// Overwrites the 32-bit word at `offset` (little-endian).
std::string patched(std::string bytes, std::size_t offset, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((w >> (8 * i)) & 0xFF);
    return bytes;
}

TEST(Catalogue, TranslatesInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const Catalogue c = Catalogue::fromMo(sample(bigEndian).bytes());
        EXPECT_EQ(c.size(), 4u);
        EXPECT_EQ(c.translate("セーブしました"), "Saved");
        EXPECT_EQ(c.translate("水"), "Water");
        EXPECT_EQ(c.translate("Form5", "水"), "H2O");
        EXPECT_EQ(c.translate("りんご"), "apple");
    }
}

// A text with no translation is drawn as it stands: the very same
// characters, numbers and the header's empty key included.
TEST(Catalogue, GivesBackWhatItDoesNotHold) {
    const Catalogue c = Catalogue::fromMo(sample().bytes());
    const std::string texts[] = {"100", "", "水 ", "セーブ", "Form5\x04水", "Saved"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string_view got = c.translate(text);
        EXPECT_EQ(got.data(), text.data());
        EXPECT_EQ(got.size(), text.size());
    }
    EXPECT_EQ(c.translate("Form9", "水"), "水");
    EXPECT_EQ(Catalogue().translate("水"), "水");
    EXPECT_EQ(Catalogue().size(), 0u);
}

// A copy outlives the catalogue it was made from, and keeps its texts.
TEST(Catalogue, CopiesShareTheirTexts) {
    Catalogue copy;
    {
        const Catalogue original = Catalogue::fromMo(sample().bytes());
        copy = original;
    }
    EXPECT_EQ(copy.translate("セーブしました"), "Saved");
}

TEST(Catalogue, RefusesDamagedBytes) {
    const std::string good = sample().bytes();
    Mo latin1 = sample();
    latin1.entries[0].second = "Content-Type: text/plain; charset=ISO-8859-1\n";
    Mo badText = sample();
    badText.entries[2].second = "W\xE3\x81";  // a character cut off
    Mo overlong = sample();
    overlong.entries[2].second = "\xC0\xAF";
    Mo future = sample();
    future.revision = 2u << 16;

    const struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"no bytes", "", "cut short"},
        {"a header cut short", good.substr(0, 20), "cut short"},
        {"another file", "\x89PNG\r\n\x1a\n" + std::string(40, '\0'), "not a compiled gettext catalogue"},
        {"a revision to come", future.bytes(), "revision"},
        {"a count past the end", patched(good, 8, 1000), "past its end"},
        {"a count that wraps 32 bits", patched(good, 8, 0x20000000), "past its end"},
        {"a table offset past the end", patched(good, 12, 0xFFFFFFF0u), "past its end"},
        {"a string offset past the end", patched(good, 28 + 8 * 1 + 4, 0xFFFFFFFFu), "past its end"},
        {"a string length past the end", patched(good, 28 + 8 * 1, 0xFFFFFFFFu), "past its end"},
        {"a string without its NUL", patched(good, 28 + 8 * 1, 1), "past its end"},
        {"the strings cut off", good.substr(0, good.size() - 1), "past its end"},
        {"a header in another charset", latin1.bytes(), "not UTF-8"},
        {"a translation cut inside a character", badText.bytes(), "not UTF-8"},
        {"an overlong character", overlong.bytes(), "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Catalogue::fromMo(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const DamagedCatalogue& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

std::string englishMo() {
    std::ifstream in(ZORB_ENGLISH_MO, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The catalogue the build compiles from po/en.po reads whole.
TEST(Catalogue, ReadsTheGamesEnglish) {
    const std::string bytes = englishMo();
    ASSERT_FALSE(bytes.empty()) << "no " << ZORB_ENGLISH_MO;
    const Catalogue c = Catalogue::fromMo(bytes);
    EXPECT_GT(c.size(), 200u);
    EXPECT_EQ(c.translate("セーブしました"), "Saved");
    EXPECT_EQ(c.translate("English"), "日本語");  // the language button names the other language
    EXPECT_EQ(c.translate("100"), "100");
}

// Every way the real file can be cut short is refused, and bytes changed at
// random are refused or read, never read past the end (the sanitizer build
// catches that).
TEST(Catalogue, SurvivesTheGamesEnglishDamaged) {
    const std::string bytes = englishMo();
    ASSERT_FALSE(bytes.empty());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Catalogue::fromMo(std::string_view(bytes).substr(0, size)), DamagedCatalogue) << size;
    }
    std::mt19937 random(21);
    std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = bytes;
        for (int k = 0; k < 1 + round % 4; ++k) damaged[at(random)] = static_cast<char>(value(random));
        try {
            const Catalogue c = Catalogue::fromMo(damaged);
            (void)c.translate("セーブしました");
        } catch (const DamagedCatalogue&) {
        }
    }
}

}  // namespace
}  // namespace zorb::screen
