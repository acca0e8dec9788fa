// Playing without the mouse, and the window's own comforts: the size the
// window opens at, the keyboard focus, walking with a held arrow, the
// gamepad, and screenshots where people keep their pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <filesystem>
#include <fstream>

#include "Windowed.h"
#include "screen/Keys.h"
#include "screen/Look.h"
#include "desktop/WindowSize.h"

namespace zorb::desktop {
using namespace zorb::screen;
namespace {

using namespace test;

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// --- the window's size ---------------------------------------------------

TEST(WindowSize, OpensAtTheLargestScaleThatFitsWhollyOnTheScreen) {
    struct Case {
        SDL_Rect usable;
        float scale;
    };
    const Case cases[] = {
        {{0, 40, 1920, 1040}, 1.25f},  // 1920 × 1080 with a panel
        {{0, 0, 1920, 1080}, 1.5f},    // no panel
        {{0, 0, 1280, 720}, 0.95f},
        {{0, 0, 3840, 2160}, 3.0f},
        {{0, 0, 800, 600}, 0.8f},
        {{0, 0, 640, 400}, 0.5f},      // never under a half: the player can move it
    };
    for (const Case& c : cases) {
        const float s = fittingScale(c.usable);
        EXPECT_FLOAT_EQ(s, c.scale) << c.usable.w << "x" << c.usable.h;
        const int w = static_cast<int>(kScreenWidth * s), h = static_cast<int>(kScreenHeight * s);
        const SDL_Point at = windowPlace(c.usable, w, h);
        EXPECT_GE(at.x, c.usable.x);
        EXPECT_GE(at.y - (kFrameAllowanceH - kFrameAllowanceW / 2), c.usable.y) << "the title bar is on the screen";
        if (s > 0.5f) {
            EXPECT_LE(at.x + w, c.usable.x + c.usable.w);
            EXPECT_LE(at.y + h, c.usable.y + c.usable.h);
        }
    }
}

// Under a window manager the whole frame, title bar and borders, sits in
// the usable area once the frame is known: centred, or when larger, with
// its top-left corner on the screen.
TEST(WindowSize, TheWholeFrameFitsTheUsableArea) {
    struct Case {
        SDL_Rect usable;
        int w, h;
        FrameExtents frame;
        SDL_Point client;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, 1200, 1020, {23, 1, 1, 1}, {360, 41}},    // openbox at 1080p, scale 1.5
        {{0, 40, 1920, 1040}, 1000, 850, {37, 4, 4, 4}, {460, 151}},   // a thicker frame, under a panel
        {{0, 0, 1280, 720}, 1300, 800, {30, 5, 5, 5}, {5, 30}},        // larger than the screen
        {{0, 0, 1920, 1080}, 1200, 1020, {}, {360, 30}},               // no frame: centred as it is
    };
    for (const Case& c : cases) {
        const SDL_Point at = framedPlace(c.usable, c.w, c.h, c.frame);
        EXPECT_EQ(at.x, c.client.x) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(at.y, c.client.y) << c.usable.w << "x" << c.usable.h;
        const int bottom = at.y + c.h + c.frame.bottom, right = at.x + c.w + c.frame.right;
        if (c.h + c.frame.top + c.frame.bottom <= c.usable.h) {
            EXPECT_LE(bottom, c.usable.y + c.usable.h) << "the frame's bottom edge is on the screen";
            EXPECT_LE(right, c.usable.x + c.usable.w);
        }
        EXPECT_GE(at.y - c.frame.top, c.usable.y) << "the title bar is on the screen";
    }
}

// --- the keyboard --------------------------------------------------------

// Space on the introduction turns its pages exactly as clicks on ▼ do.
TEST(Keyboard, SpaceTurnsTheIntroductionsPages) {
    DesktopOptions options;
    options.record = tempFile("zorb_space.rec");
    const Played s = playWindowed("Form2", options, [](TestClock& clock, Desktop&, Game&) {
        for (int i = 0; i < 3; ++i) clock.at(500 + 300 * i, [] { pressKey(SDLK_SPACE); });
        clock.finished = [&] { return clock.t >= 2000; };
    });
    EXPECT_EQ(count(s.recording, "click Form2.Command1\n"), 3) << s.recording;
    std::filesystem::remove(options.record);
}

// The tapping game's dialogue without the mouse: ▼ has the focus, Tab
// reaches YES, and the focus passes on to スタート when YES hides.
TEST(Keyboard, TabAndEnterPlayTheTappingGamesDialogue) {
    DesktopOptions options;
    options.record = tempFile("zorb_tab.rec");
    std::vector<std::string> focused;
    const Played s = playWindowed("Form8", options, [&](TestClock& clock, Desktop& d, Game&) {
        auto note = [&] { focused.push_back(d.session().focus().control() ? d.session().focus().control()->name() : "-"); };
        for (int i = 0; i < 3; ++i) clock.at(300 + 100 * i, [] { pressKey(SDLK_RETURN); });
        clock.at(650, note);                              // ▼, YES and NO are up
        clock.at(700, [] { pressKey(SDLK_TAB); });
        clock.at(750, note);
        clock.at(800, [] { pressKey(SDLK_TAB); });
        clock.at(850, note);
        clock.at(900, [] {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_TAB;
            e.key.keysym.mod = KMOD_LSHIFT;
            push(e);
        });
        clock.at(950, note);
        clock.at(1000, [] { pressKey(SDLK_RETURN); });  // YES
        clock.at(1050, note);
        clock.at(1100, [] { pressKey(SDLK_SPACE); });   // スタート
        clock.finished = [&] { return clock.t >= 1500; };
    });
    EXPECT_EQ(focused, (std::vector<std::string>{"Command1", "Command2", "Command3", "Command2", "Command4"}));
    std::string clicks;
    std::istringstream in(s.recording);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("click ", 0) == 0) clicks += line.substr(6) + " ";
    }
    EXPECT_EQ(clicks, "Form8.Command1 Form8.Command1 Form8.Command1 Form8.Command2 Form8.Command4 ");
    std::filesystem::remove(options.record);
}

// Tab wraps round the front window's visible buttons, both ways.
TEST(Keyboard, TabWrapsRoundTheFrontWindowsButtons) {
    std::vector<std::string> focused;
    playWindowed("Form3", {}, [&](TestClock& clock, Desktop& d, Game&) {
        auto note = [&] { focused.push_back(d.session().focus().control() ? d.session().focus().control()->name() : "-"); };
        clock.at(100, note);
        for (int i = 0; i < 5; ++i) {
            clock.at(200 + 100 * i, [] { pressKey(SDLK_TAB); });
            clock.at(250 + 100 * i, note);
        }
        clock.finished = [&] { return clock.t >= 800; };
    });
    EXPECT_EQ(focused, (std::vector<std::string>{"Command1", "Command2", "Command3", "Command4", "Command5",
                                                 "Command1"}));
}

std::string focusName(Desktop& d) {
    const Control* c = d.session().focus().control();
    return c ? c->scene().name() + "." + c->name() : "-";
}

std::string clicksIn(const std::string& recording) {
    std::string clicks;
    std::istringstream in(recording);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("click ", 0) == 0) clicks += line.substr(6) + " ";
    }
    return clicks;
}

// Pictures and labels that react to a click come after the buttons in the
// Tab order; a window whose only clickable thing is a picture starts on it;
// GAME OVER starts on nothing, and there the arrows move the focus.
TEST(Keyboard, EveryClickableControlIsInTheTabOrder) {
    struct Case {
        const char* scene;
        std::vector<SDL_Keycode> keys;  // pressed 100 ms apart from 300 ms
        std::vector<std::string> focus;  // before the keys, then after each
    };
    const Case cases[] = {
        {"Form6", {SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB},
         {"Form6.Command1", "Form6.Command2", "Form6.Command3", "Form6.Command4", "Form6.Image2", "Form6.Label1",
          "Form6.Command1"}},
        {"Form30", {SDLK_TAB}, {"Form30.Image1", "Form30.Image1"}},
        {"Form11", {SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT}, {"-", "Form11.Command1", "Form11.Image1", "Form11.Command1"}},
        {"Form11", {SDLK_UP}, {"-", "Form11.Image1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> focused;
        DesktopOptions options;
        options.gameOverScene = "Form11";
        playWindowed(c.scene, options, [&](TestClock& clock, Desktop& d, Game&) {
            clock.at(200, [&] { focused.push_back(focusName(d)); });
            for (std::size_t i = 0; i < c.keys.size(); ++i) {
                const SDL_Keycode key = c.keys[i];
                clock.at(300 + 100 * i, [key] { pressKey(key); });
                clock.at(350 + 100 * i, [&] { focused.push_back(focusName(d)); });
            }
            clock.finished = [&] { return clock.t >= 400 + 100 * c.keys.size(); };
        });
        EXPECT_EQ(focused, c.focus) << c.scene;
    }
}

// Space presses a picture exactly as a click does: the boss portrait takes
// its hundred presses, recorded as clicks, and the tapping game's fists take
// the focus when they appear.
TEST(Keyboard, SpacePressesPicturesAsAClickDoes) {
    DesktopOptions options;
    options.record = tempFile("zorb_pictures.rec");
    const Played s = playWindowed("Form30", options, [](TestClock& clock, Desktop&, Game&) {
        for (int i = 0; i < 5; ++i) clock.at(300 + 60 * i, [] { pressKey(SDLK_SPACE); });
        clock.finished = [&] { return clock.t >= 800; };
    });
    EXPECT_EQ(count(s.recording, "click Form30.Image1\n"), 5) << s.recording;
    EXPECT_EQ(playHeadless("Form30", s.recording), s.transcript);
    std::filesystem::remove(options.record);

    std::string fist;
    playWindowed("Form8", {}, [&](TestClock& clock, Desktop& d, Game&) {
        for (int i = 0; i < 3; ++i) clock.at(300 + 100 * i, [] { pressKey(SDLK_RETURN); });  // ▼ ▼ ▼
        clock.at(650, [] { pressKey(SDLK_TAB); });
        clock.at(700, [] { pressKey(SDLK_RETURN); });                                       // YES
        clock.at(900, [] { pressKey(SDLK_RETURN); });                                       // スタート
        clock.at(1000, [&] { fist = focusName(d); });
        clock.finished = [&] { return clock.t >= 1100; };
    });
    EXPECT_EQ(fist.rfind("Form8.Image", 0), 0u) << fist << " has the focus instead of a fist";
}

// Mashing Enter through the vending machine's four boxes buys once: after a
// key closed a box, Enter presses nothing until the keys have rested for
// half a second. A player who reads and then presses buys again.
TEST(Keyboard, MashingThroughBoxesPressesNothing) {
    DesktopOptions options;
    options.record = tempFile("zorb_mash.rec");
    std::vector<std::string> money;
    const Played s = playWindowed("Form6", options, [&](TestClock& clock, Desktop&, Game& game) {
        auto* store = static_cast<TextBox*>(game.findScene("Form4")->findControl("Text5"));
        clock.at(100, [store] { store->setText("1000"); });
        // Six presses 0.4 s apart, then three a second: 水 once, its four OKs.
        for (int i = 0; i < 6; ++i) clock.at(300 + 400 * i, [] { pressKey(SDLK_RETURN); });
        for (int i = 0; i < 4; ++i) clock.at(2600 + 330 * i, [] { pressKey(SDLK_SPACE); });
        clock.at(3900, [&, store] { money.push_back(store->text()); });
        clock.at(4700, [] { pressKey(SDLK_RETURN); });  // read, then chosen: 水 again
        clock.at(4800, [&, store] { money.push_back(store->text()); });
        clock.finished = [&] { return clock.t >= 5000; };
    });
    EXPECT_EQ(count(s.recording, "click Form6.Command1\n"), 2) << s.recording;
    EXPECT_EQ(money, (std::vector<std::string>{"900", "800"}));
    std::filesystem::remove(options.record);
}

// On the town's sign: the step hides the arrows behind its box. The focus
// stays on the arrow used and comes back to it; an Enter right after the
// box walks nowhere; Tab is intent, and the Enter after it counts at once.
TEST(Keyboard, TheFocusStaysOnTheArrowUsedAndMashingDoesNotWalk) {
    DesktopOptions options;
    options.record = tempFile("zorb_sign.rec");
    std::vector<std::string> focused;
    const Played s = playWindowed("Form3", options, [&](TestClock& clock, Desktop& d, Game&) {
        for (int i = 0; i < 3; ++i) clock.at(200 + 50 * i, [] { pressKey(SDLK_TAB); });  // ←
        clock.at(400, [] { pressKey(SDLK_RETURN); });  // onto the sign: its box
        clock.at(600, [&] { focused.push_back(focusName(d)); });
        clock.at(800, [] { pressKey(SDLK_RETURN); });  // OK
        clock.at(1100, [] { pressKey(SDLK_RETURN); });  // one too many
        clock.at(1300, [&] { focused.push_back(focusName(d)); });
        clock.at(1400, [] {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_TAB;
            e.key.keysym.mod = KMOD_LSHIFT;
            push(e);
        });
        clock.at(1450, [] { pressKey(SDLK_RETURN); });  // ↓
        clock.finished = [&] { return clock.t >= 2000; };
    });
    EXPECT_EQ(focused, (std::vector<std::string>{"-", "Form3.Command4"}));
    EXPECT_EQ(clicksIn(s.recording), "Form3.Command4 Form3.Command3 ") << s.recording;
    std::filesystem::remove(options.record);
}

// A player with no mouse, who reads every box before pressing Enter on it
// and then pauses as a person does: walks with arrow taps, reaches buttons,
// pictures and labels with Tab and presses them with Space.
class KeyboardPlayer {
public:
    struct Intent {
        enum Kind { Walk, Press, PressAny, Wait, Draw } kind;
        std::string what;  // U R D L steps, or Scene.Control[|Scene.Control]
        int times = 1;
    };
    std::deque<Intent> intents;
    std::string trouble;  // why the player stopped, if he did

    void walk(const std::string& steps) { intents.push_back({Intent::Walk, steps}); }
    void press(const std::string& control, int times = 1) { intents.push_back({Intent::Press, control, times}); }
    void pressAny(const std::string& a, const std::string& b, int times) {
        intents.push_back({Intent::PressAny, a + "|" + b, times});
    }
    void wait(int ms) { intents.push_back({Intent::Wait, "", ms}); }
    // The next random draw comes out `n`, as a script's draw makes it.
    void draw(int n) { intents.push_back({Intent::Draw, "", n}); }
    bool done() const { return intents.empty() || !trouble.empty(); }

    void start(TestClock& clock, Desktop& d, Game& game, std::uint64_t at) {
        clock_ = &clock;
        desktop_ = &d;
        game_ = &game;
        clock.at(at, [this] { step(); });
    }

private:
    TestClock* clock_ = nullptr;
    Desktop* desktop_ = nullptr;
    Game* game_ = nullptr;
    int tabs_ = 0;  // Tabs pressed looking for one control

    void next(std::uint64_t after) {
        if (done()) return;
        clock_->at(clock_->t + after, [this] { step(); });
    }
    Control* control(const std::string& path) const {
        const auto dot = path.find('.');
        return game_->findScene(path.substr(0, dot))->findControl(path.substr(dot + 1));
    }
    void step() {
        if (done()) return;
        if (desktop_->session().runtime().messageBoxOpen()) {
            pressKey(SDLK_RETURN);
            return next(600);
        }
        Intent& intent = intents.front();
        switch (intent.kind) {
            case Intent::Wait:
                intents.pop_front();
                return next(static_cast<std::uint64_t>(intent.times));
            case Intent::Draw:
                desktop_->session().runtime().fixNextDraw(intent.times);
                intents.pop_front();
                return next(0);
            case Intent::Walk: {
                const char c = intent.what.front();
                // As a player does, he waits until the arrows are back.
                const KeyAction arrow = c == 'U'   ? KeyAction::Up
                                        : c == 'R' ? KeyAction::Right
                                        : c == 'D' ? KeyAction::Down
                                                   : KeyAction::Left;
                Session& session = desktop_->session();
                if (!arrowButton(session.runtime(), session.layout(), arrow)) return next(50);
                pressKey(c == 'U' ? SDLK_UP : c == 'R' ? SDLK_RIGHT : c == 'D' ? SDLK_DOWN : SDLK_LEFT);
                intent.what.erase(0, 1);
                if (intent.what.empty()) intents.pop_front();
                return next(300);
            }
            case Intent::Press:
            case Intent::PressAny: {
                Control* target = nullptr;
                for (std::size_t from = 0; from != std::string::npos;) {
                    const auto bar = intent.what.find('|', from);
                    Control* c = control(intent.what.substr(from, bar == std::string::npos ? bar : bar - from));
                    if (c->scene().visible() && c->visible()) target = c;
                    from = bar == std::string::npos ? bar : bar + 1;
                    if (target) break;
                }
                if (!target) return next(50);  // not on the screen yet
                if (desktop_->session().focus().control() != target) {
                    if (++tabs_ > 40) {
                        trouble = "Tab never reaches " + intent.what;
                        return;
                    }
                    pressKey(SDLK_TAB);
                    return next(20);
                }
                tabs_ = 0;
                pressKey(SDLK_SPACE);
                if (--intent.times == 0) intents.pop_front();
                return next(intent.kind == Intent::PressAny ? 100 : 200);
            }
        }
    }
};

// The first half of the story with the keyboard alone, in the real window:
// the title, the introduction, the first town, the visitor in the hero's
// house, the father's tapping game (its fists are pictures), the vending
// machine (its 100円 is a label), the item box, the doctor, two ghost
// battles, the rival, the second town's maze, trash cans and wall, and the
// west vending machine (its spot beside the cola is an invisible picture),
// with the same outcome as played with the mouse.
TEST(KeyboardPlay, TheFirstHalfWithTheKeyboardAlone) {
    DesktopOptions options;
    options.record = tempFile("zorb_opening.rec");
    KeyboardPlayer p;
    p.wait(3500);
    p.press("Form2.Command1", 7);
    p.walk("ULLLL");               // into the hero's house
    p.walk("LLLLLLLUU");           // the visitor: the doctor has called
    p.walk("RRR");                 // the father
    p.press("Form8.Command1", 3);
    p.press("Form8.Command2");
    p.press("Form8.Command4");
    p.pressAny("Form8.Image3", "Form8.Image2", 20);
    p.wait(9000);
    p.walk("LLLLLLLUUU");          // out through the door
    p.walk("UUULL");               // the vending machine
    p.press("Form6.Command1", 4);  // four waters
    p.press("Form6.Label1", 4);    // four bottles from the bin
    p.press("Form6.Command4");
    p.press("Form3.Command5");     // the item box: four bombs
    p.press("Form5.Command1", 4);
    p.press("Form5.Command4");
    p.walk("UULLLLLLLD");          // the doctor's house
    p.walk("ULLLL");               // the note; the doctor comes
    p.wait(9000);
    for (int win = 1; win <= 2; ++win) {  // two ghosts on the grass
        p.walk("ULL");
        p.press("Form10.Command2");
        p.wait(3500);
    }
    p.walk("UULLLLLLLU");          // the rival's garage
    p.press("Form12.Command2");
    p.wait(8000);
    p.press("Form12.Command2");
    p.wait(3500);
    p.walk("UUU");                 // the second town, into the maze
    p.walk("UUURLLLU");            // the maze, key included
    p.walk("ULLUU");               // the trash cans
    p.draw(4);
    p.press("Form15.Command1");
    p.press("Form16.Command1");
    p.wait(200);
    p.walk("ULLL");                // over the wall
    p.walk("LUUL");                // the west vending machine
    p.press("Form6.Command1", 8);
    p.press("Form6.Image2", 8);    // the invisible spot beside the cola
    p.press("Form6.Command4");
    p.press("Form13.Command5");
    p.press("Form5.Command1", 8);
    p.press("Form5.Command4");
    std::map<int, std::string> store;
    std::string front;
    const Played s = playWindowed("", options, [&](TestClock& clock, Desktop& d, Game& game) {
        p.start(clock, d, game, 100);
        clock.limit = 5 * 60 * 1000;
        clock.finished = [&] {
            if (!p.done()) return false;
            front = d.session().layout().windows(game.runtime()).empty()
                        ? ""
                        : d.session().layout().windows(game.runtime()).front()->name();
            for (int field : {1, 5, 8, 9, 13}) {
                store[field] = static_cast<TextBox*>(game.findScene("Form4")->findControl("Text" + std::to_string(field)))->text();
            }
            return true;
        };
    });
    EXPECT_EQ(p.trouble, "");
    EXPECT_TRUE(p.intents.empty()) << p.intents.size() << " intents left; the game went:\n"
                                   << [&] {
                                          std::string tail;
                                          const std::size_t n = s.transcript.size();
                                          for (std::size_t i = n > 25 ? n - 25 : 0; i < n; ++i) tail += s.transcript[i] + "\n";
                                          return tail;
                                      }();
    EXPECT_EQ(store[9], "1") << "the visitor spoke";
    EXPECT_EQ(store[13], "1") << "over the wall";
    EXPECT_EQ(store[8], "8") << "eight bombs";
    EXPECT_EQ(store[5], "4400");
    EXPECT_EQ(store[1], "110");
    EXPECT_EQ(front, "Form13");
    EXPECT_EQ(count(s.recording, "click Form8.Image"), 20) << s.recording;
    EXPECT_EQ(count(s.recording, "click Form6.Label1\n"), 4);
    // The recording is an ordinary session: headless, it plays the same game.
    EXPECT_EQ(playHeadless("", s.recording), s.transcript);
    std::filesystem::remove(options.record);
}

// --- walking ---------------------------------------------------------------

void holdKey(TestClock& clock, SDL_Keycode key, std::uint64_t from, std::uint64_t to) {
    clock.at(from, [key] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        push(e);
    });
    clock.at(to, [key] {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        push(e);
    });
}

// A tap is one step however slowly it is made (a player's tap holds the
// key for well over 100 ms); held past the auto-repeat delay, the arrow
// walks on at its pace.
TEST(Walking, ATapIsOneStepAndAHeldArrowWalksAfterADelay) {
    struct Case {
        std::uint64_t heldMs;
        int steps;
        const char* y;
    };
    const Case cases[] = {
        {40, 1, "2160"}, {130, 1, "2160"}, {160, 1, "2160"}, {270, 1, "2160"},
        {300, 2, "1440"},  // the second step at 280 ms
        {540, 4, "720"},   // then one every 120 ms: 400, 520 (the fourth turned back by the border)
    };
    for (const Case& c : cases) {
        DesktopOptions options;
        options.record = tempFile("zorb_walk.rec");
        std::string y;
        const Played s = playWindowed("Form3", options, [&](TestClock& clock, Desktop&, Game& game) {
            holdKey(clock, SDLK_UP, 500, 500 + c.heldMs);
            clock.at(1500, [&] { y = static_cast<TextBox*>(game.findScene("Form3")->findControl("Text2"))->text(); });
            clock.finished = [&] { return clock.t >= 2000; };
        });
        EXPECT_EQ(count(s.recording, "click Form3.Command1\n"), c.steps) << c.heldMs << " ms\n" << s.recording;
        EXPECT_EQ(y, c.y) << c.heldMs << " ms";
        // Replayed headless, the walk is the same game.
        EXPECT_EQ(playHeadless("Form3", s.recording), s.transcript) << c.heldMs << " ms";
        std::filesystem::remove(options.record);
    }
}

TEST(Walking, AMessageBoxStopsTheWalkUntilTheArrowIsPressedAgain) {
    DesktopOptions options;
    options.record = tempFile("zorb_walk_box.rec");
    const Played s = playWindowed("Form3", options, [](TestClock& clock, Desktop&, Game&) {
        holdKey(clock, SDLK_LEFT, 500, 3000);  // onto the town's sign, and held on
        clock.at(1500, [] { pressKey(SDLK_RETURN); });
        clock.finished = [&] { return clock.t >= 3500; };
    });
    EXPECT_EQ(count(s.recording, "click Form3.Command4\n"), 1) << s.recording;
    EXPECT_EQ(count(s.recording, "ok\n"), 1) << s.recording;
    std::filesystem::remove(options.record);
}

// --- the gamepad -----------------------------------------------------------

// A virtual gamepad, plugged in once the window is open.
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    void plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        SDL_JoystickUpdate();
    }
    void tap(SDL_GameControllerButton b) {
        button(b, true);
        button(b, false);
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, a, value);
        SDL_JoystickUpdate();
    }
    ~VirtualPad() {
        if (joystick) SDL_JoystickClose(joystick);
    }
};

TEST(Gamepad, ButtonsPressLikeTheKeysAndTheStickWalks) {
    DesktopOptions options;
    options.record = tempFile("zorb_pad.rec");
    VirtualPad pad;
    std::string y;
    // The offscreen window never has the keyboard focus, without which SDL
    // keeps a pad's events from the game (as it should for a real window).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const Played s = playWindowed("Form3", options, [&](TestClock& clock, Desktop&, Game& game) {
        clock.at(100, [&] { pad.plug(); });
        clock.at(400, [&] { pad.tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT); });  // onto the sign: a box
        clock.at(800, [&] { pad.tap(SDL_CONTROLLER_BUTTON_B); });          // B closes it
        // The focus stayed on ↑ while the step hid the arrows; the right
        // shoulder moves it on to →, which A presses (moving the focus is
        // intent, so A counts at once after the box).
        clock.at(1000, [&] { pad.tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); });
        clock.at(1100, [&] { pad.tap(SDL_CONTROLLER_BUTTON_A); });
        clock.at(1500, [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000); });  // the stick leans up…
        clock.at(1800, [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0); });       // …and comes back
        clock.at(2500, [&] { y = static_cast<TextBox*>(game.findScene("Form3")->findControl("Text2"))->text(); });
        clock.finished = [&] { return clock.t >= 3000; };
    });
    std::string clicks;
    std::istringstream in(s.recording);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("click ", 0) == 0 || line == "ok") clicks += line + "; ";
    }
    const std::string first = "click Form3.Command4; ok; click Form3.Command2; ";
    EXPECT_EQ(clicks.substr(0, first.size()), first) << s.recording;
    EXPECT_EQ(count(s.recording, "click Form3.Command1\n"), 2) << "the stick walked: " << s.recording;
    EXPECT_EQ(y, "1440");
    std::filesystem::remove(options.record);
}

// --- screenshots -----------------------------------------------------------

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Screenshot, F12WritesIntoThePicturesDirectoryAndSaysSo) {
    const std::filesystem::path dir = tempFile("zorb_pictures");
    std::filesystem::remove_all(dir);
    ScopedEnv pictures("XDG_PICTURES_DIR", (dir / "new").string());  // made when missing
    std::string note;
    playWindowed("Form3", {}, [&](TestClock& clock, Desktop& d, Game&) {
        clock.at(300, [] { pressKey(SDLK_F12); });
        clock.at(400, [&] { note = d.session().note(); });
        clock.finished = [&] { return clock.t >= 3000 && d.session().note().empty(); };
    });
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "new")) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string().rfind("ZORBLAND-", 0), 0u);
    EXPECT_GT(std::filesystem::file_size(files[0]), 1000u);
    EXPECT_EQ(note, "スクリーンショットを保存しました: " + files[0].string());
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, F12IntoADirectoryThatCannotBeMadeSaysWhyAndPlaysOn) {
    // A directory under a plain file cannot be made, even by root.
    const std::filesystem::path file = tempFile("zorb_not_a_dir");
    std::ofstream(file) << "x";
    ScopedEnv pictures("XDG_PICTURES_DIR", (file / "shots").string());
    std::string note;
    bool clicked = false;
    playWindowed("Form3", {}, [&](TestClock& clock, Desktop& d, Game& game) {
        clock.at(300, [] { pressKey(SDLK_F12); });
        clock.at(400, [&] { note = d.session().note(); });
        clock.at(500, [] { pressKey(SDLK_UP); });
        clock.at(900, [&] {
            clicked = static_cast<TextBox*>(game.findScene("Form3")->findControl("Text2"))->text() != "2880";
        });
        clock.finished = [&] { return clock.t >= 1000; };
    });
    EXPECT_EQ(note.rfind("スクリーンショットを保存できませんでした: cannot make " + (file / "shots").string(), 0), 0u) << note;
    EXPECT_TRUE(clicked) << "the game plays on";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zorb::desktop
