/*
 * Turns save values into single-line text and back, and checks the pieces a save's lines are built
 * from. escape and unescape pair up so any byte string survives a round trip through one line.
 * firstInvalidUtf8 and firstControl vet decoded text. isKey, parseInteger and parseFloat refuse
 * signs, trailing text and out-of-range values, and floatText writes the shortest float form that
 * parseFloat reads back.
 */
#include "runtime/SaveText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zorb::savetext {

std::string escape(std::string_view text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Bytes at 0x80 and above pass through unchanged, so UTF-8 stays readable; only C0
                // bytes and DEL become \xHH, e.g. ESC (0x1B) is written \x1B.
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += digits[c >> 4];
                    out += digits[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // escape never leaves a raw control byte, so finding one means the line did not come from
        // escape; even a stray tab is refused.
        if (c < 0x20 || c == 0x7F) return false;
        if (c != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // i sits on the 'x', so both hex digits need i + 1 and i + 2 inside the text: for
                // "\x4" the size is 3, i is 1 and 3 >= 3 fails. Lowercase digits are accepted
                // although escape writes uppercase.
                if (i + 2 >= text.size()) return false;
                const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

std::size_t firstInvalidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        unsigned lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            // These second-byte bounds shut out overlong forms (E0 below A0, F0 below 90),
            // surrogates (ED above 9F) and code points past U+10FFFF (F4 above 8F); C0, C1 and
            // F5..FF never pass as leads.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return i;
        }
        // A sequence cut short by the end reports its lead byte: for "A\xE2\x82" i is 1, n is 2
        // and 3 >= 3, so 1 is returned.
        if (i + n >= s.size()) return i;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return i;
        }
        i += n + 1;
    }
    return std::string_view::npos;
}

std::size_t firstControl(std::string_view s) {
    // Relies on valid UTF-8 input: there, a C2 lead followed by a byte of at most 9F can only be
    // one of the C1 controls.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return i;
        // U+0080..U+009F: C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) <= 0x9F) return i;
    }
    return std::string_view::npos;
}

bool isKey(std::string_view key) {
    return !key.empty() && key.size() <= 100 && std::all_of(key.begin(), key.end(), isKeyChar);
}

bool parseInteger(std::string_view text, long long lo, long long hi, long long& value) {
    // from_chars reports overflow as an error, and end must reach the last byte, so "12abc" is
    // refused, as is any value outside lo..hi.
    if (text.empty() || text.size() > 19 || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= lo && value <= hi;
}

bool parseFloat(std::string_view text, float& value) {
    if (text.empty() || text.size() > 64 || text.front() == '+') return false;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Under the general format from_chars also reads "inf" and "nan", so isfinite is what keeps
    // them out; hex floats are not read at all.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

std::string floatText(float value) {
    char buffer[64];
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // float, well within the 64-byte buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace zorb::savetext
