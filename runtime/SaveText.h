#pragma once

// The small pieces a save's lines are made of: escaped texts, strict UTF-8,
// keys and plain decimal numbers. Shared by the writer and the reader of a
// save so that what one writes the other reads back exactly.
#include <string>
#include <string_view>

namespace zorb::savetext {

// `\` as `\\`; newline, carriage return and tab as `\n`, `\r`, `\t`; every
// other control character as `\xHH`: a value never spills onto a second line.
std::string escape(std::string_view text);
// The reverse of escape. False on a raw control character or a broken escape.
bool unescape(std::string_view text, std::string& out);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
// Returns the offset of the first bad byte, or npos.
std::size_t firstInvalidUtf8(std::string_view s);
// The first control character (C0, DEL or C1) of valid UTF-8 text, or npos.
std::size_t firstControl(std::string_view s);

// Letters, digits, '.', '_' or '-'; at most 100 of them.
bool isKey(std::string_view key);

// Plain decimals only: no '+', no spaces, no hex, nothing after the number.
bool parseInteger(std::string_view text, long long lo, long long hi, long long& value);
bool parseFloat(std::string_view text, float& value);
// The fewest digits that read back as the same single-precision number.
std::string floatText(float value);

}  // namespace zorb::savetext
