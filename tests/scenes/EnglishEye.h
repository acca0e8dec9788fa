#pragma once

// The screen drawn in English with no backend: a face that measures every
// character as wide as it is high, and a canvas that draws nothing, so
// that what the painter is asked to write can be read back from its
// canvas log.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "screen/CanvasLog.h"
#include "screen/Catalogue.h"
#include "screen/Layout.h"
#include "screen/Painter.h"
#include "screen/TextLayout.h"

namespace zorb::test {

class EnglishEye {
public:
    EnglishEye() : log_(blank_), painter_(log_, face_) {
        std::ifstream in(ZORB_ENGLISH_MO, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        english_ = screen::Catalogue::fromMo(bytes.str());
        painter_.setLanguage(screen::Language::English, &english_);
    }

    // Draws the screen as it stands and notes every Japanese text on it.
    void look(const Runtime& runtime) {
        painter_.paint(runtime, layout_);
        ++frames_;
        std::istringstream lines(log_.frame());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("text ", 0) == 0 && isJapanese(line)) japanese_.insert(line.substr(line.find('|')));
        }
    }
    int frames() const { return frames_; }
    std::vector<std::string> japanese() const { return {japanese_.begin(), japanese_.end()}; }

private:
    // Kana, kanji, the Japanese punctuation and the full-width forms; not the
    // arrows and shapes the buttons carry in both languages.
    static bool isJapanese(const std::string& text) {
        for (char32_t c : screen::decodeUtf8(text)) {
            if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) {
                return true;
            }
        }
        return false;
    }

    struct Face : screen::TextFace {
        int width(const std::string& line, const screen::FaceSize& f) override {
            return static_cast<int>(screen::decodeUtf8(line).size()) * f.pixels * f.width72 / (72 * f.pixels);
        }
        int lineSkip(const screen::FaceSize& f) override { return f.pixels; }
        screen::Pixels ink(const screen::TextSetting& t) override {
            return {0, 0, 1, lineSkip(t.face) * static_cast<int>(t.lines.size())};
        }
    };
    struct Blank : screen::Canvas {
        void begin(Color) override {}
        void fill(const screen::Pixels&, Color) override {}
        void shade(const screen::Pixels&, int) override {}
        void gradient(const screen::Pixels&, Color, Color) override {}
        void line(float, float, float, float, Color) override {}
        void frame(const screen::Pixels&, Color) override {}
        void dots(const screen::Pixels&, Color) override {}
        void picture(const std::string&, bool, const screen::Pixels&) override {}
        Size pictureSize(const std::string&, bool) override { return {50, 50}; }
        void text(const screen::TextSetting&, int, int, Color) override {}
        void clip(const screen::Pixels*) override {}
    };

    Face face_;
    Blank blank_;
    screen::CanvasLog log_;
    screen::Painter painter_;
    screen::Catalogue english_;
    screen::Layout layout_;
    std::set<std::string> japanese_;
    int frames_ = 0;
};

}  // namespace zorb::test
