// Drawing the screen with no display: window frames and places, controls in
// their order and colours, the 2× pictures at scale 2, the message box, a
// missing picture, and every scene of the game with the real pictures.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "screen/Look.h"
#include "scenes/Game.h"
#include "tests/desktop/Fixtures.h"

namespace zorb::desktop {
using namespace zorb::screen;
namespace {

using test::Board;
using test::Canvas;
using test::QuietHost;

// Board's client area: 628 × 504 pixels, centred on the 800 × 680 desktop.
constexpr float kClientX = 86, kClientY = 98;

TEST(Screen, WindowIsCentredWithItsFrameAroundTheClientArea) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    const Box frame = layout.frame(board);
    EXPECT_EQ(frame.w, 628 + 2 * kBorder);
    EXPECT_EQ(frame.h, 504 + kFrameTop + kBorder);
    EXPECT_EQ(frame.x, 83);
    EXPECT_EQ(frame.y, 75);
    const Box client = layout.client(board);
    EXPECT_EQ(client.x, kClientX);
    EXPECT_EQ(client.y, kClientY);
    EXPECT_EQ(client.w, 628);
    EXPECT_EQ(client.h, 504);

    // Dragged, it stays put; unloaded and shown again, it is centred again.
    layout.moveTo(board, 10, 20);
    EXPECT_EQ(layout.frame(board).x, 10);
    EXPECT_EQ(layout.frame(board).y, 20);
    layout.forget(board);
    EXPECT_EQ(layout.frame(board).x, 83);
}

TEST(Screen, DrawsControlsInOrderWithTheirColours) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    Canvas canvas;
    canvas.paint(rt, layout);
    auto at = [&](float x, float y) { return canvas.atLogical(kClientX + x, kClientY + y); };

    EXPECT_EQ(canvas.atLogical(5, 5), palette::Desktop);
    EXPECT_EQ(at(600, 50), colors::Red) << "the scene's background";
    EXPECT_EQ(at(102, 102), 0xFF0000u) << "Image1 (block, 1x red)";
    EXPECT_EQ(at(115, 108), 0x00FF00u) << "Image2 (slab) lies over Image1";
    EXPECT_EQ(at(230, 215), colors::Red) << "an image with no picture draws nothing";
    EXPECT_EQ(at(310, 205), colors::Red) << "a hidden image draws nothing";
    EXPECT_EQ(at(101, 168), colors::Yellow) << "Label1's background";
    EXPECT_EQ(at(153, 153), colors::ButtonFace) << "Command1 lies over Label1";
    EXPECT_EQ(at(395, 117), palette::FieldBack) << "a visible text field is a white box";
    EXPECT_EQ(at(300, 100), palette::Shadow) << "with a sunken edge";
    EXPECT_EQ(at(395, 165), colors::Red) << "a hidden text field draws nothing";
    EXPECT_EQ(at(10, 400), colors::White) << "Line1";
    EXPECT_EQ(at(10, 401), colors::Red);
    // The title bar of the front window is the active colour at its left end.
    EXPECT_EQ(canvas.atLogical(86, 80), palette::ActiveTitleLeft);

    // Held down, the button's edges swap: dark at its top-left corner.
    Interaction held;
    held.pressed = &board.Command1;
    canvas.paint(rt, layout, held);
    EXPECT_EQ(at(150, 150), palette::DarkShadow);
    canvas.paint(rt, layout);
    EXPECT_EQ(at(150, 150), palette::Light);
}

TEST(Screen, TextIsDrawnInsideItsLabel) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    Canvas canvas;
    canvas.paint(rt, layout);
    // Black strokes of ラベル lie inside Label1's box (100..150 before the
    // button), none below it.
    auto isDark = [](Color c) { return ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60; };
    int dark = 0;
    for (int y = 150; y < 170; ++y) {
        for (int x = 100; x < 150; ++x) dark += isDark(canvas.atLogical(kClientX + x, kClientY + y)) ? 1 : 0;
    }
    EXPECT_GT(dark, 10);
    for (int x = 100; x < 200; ++x) EXPECT_EQ(canvas.atLogical(kClientX + x, kClientY + 172), colors::Red);
}

// However long a caption a save or a script puts in a label, laying it out
// takes bounded time and memory: what is set is cut to a bound far past
// what any box holds.
TEST(Screen, AVeryLongCaptionIsCutBeforeItIsLaidOut) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    std::string caption;
    for (int i = 0; i < 400000; ++i) caption += "あ";
    board.Label1.setCaption(caption);
    Layout layout;
    Canvas canvas;
    canvas.paint(rt, layout);
    const Painter::LabelText set = canvas.painter->labelText(board.Label1, layout.client(board));
    std::size_t bytes = 0;
    for (const std::string& line : set.lines) bytes += line.size();
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, 2048u);
    EXPECT_EQ(bytes % 3, 0u) << "cut inside a character";
}

TEST(Screen, ScaleTwoDrawsEverythingTwiceAsLargeFromTheTwoTimesPictures) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    Canvas canvas(2);
    EXPECT_EQ(canvas.painter->view().scale, 2);
    canvas.paint(rt, layout);
    EXPECT_EQ(canvas.at(2 * (86 + 102), 2 * (98 + 102)), 0x0000FFu) << "block's 2x raster";
    EXPECT_EQ(canvas.at(2 * (86 + 119) + 1, 2 * (98 + 109) + 1), 0x00FF00u)
        << "slab has no 2x raster: its 1x one, stretched to the same natural size";
    EXPECT_EQ(canvas.at(2 * 86 + 20, 2 * (98 + 400)), colors::White);
    EXPECT_EQ(canvas.at(2 * 86 + 20, 2 * (98 + 400) + 1), colors::White) << "lines are 2 pixels thick";
    EXPECT_EQ(canvas.at(2 * 86 + 20, 2 * (98 + 400) + 2), colors::Red);
    // Text is rendered at the final size: 9 points at scale 2 is a 24-pixel face.
    EXPECT_EQ(canvas.painter->pixelsFor(9), 24);
}

TEST(Screen, MessageBoxIsItsOwnWindowAboveEverything) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    Canvas canvas;
    bool painted = false;
    host.duringBox = [&] {
        canvas.paint(rt, layout);
        const MessageBoxShape shape = canvas.painter->messageBoxShape(rt.messageBoxText());
        // Centred on the desktop, the text wrapped to the box's width.
        EXPECT_NEAR(shape.frame.x + shape.frame.w / 2, kScreenWidth / 2, 1);
        EXPECT_NEAR(shape.frame.y + shape.frame.h / 2, kScreenHeight / 2, 1);
        EXPECT_LE(shape.text.w, kBoxTextMaxWidth + 1);
        EXPECT_GE(shape.text.h, 2 * 12) << "a long text takes several lines";
        EXPECT_EQ(canvas.atLogical(shape.title.x + 1, shape.title.y + 10), palette::ActiveTitleLeft);
        EXPECT_EQ(canvas.atLogical(shape.client.x + 2, shape.client.y + 2), palette::Face);
        EXPECT_EQ(canvas.atLogical(shape.ok.x + 4, shape.ok.y + 4), palette::Face);
        EXPECT_EQ(canvas.atLogical(shape.ok.x, shape.ok.y), 0u) << "OK, the default button, outlined";
        // The window under the box is no longer the active one.
        EXPECT_EQ(canvas.atLogical(86, 80), palette::InactiveTitleLeft);
        painted = true;
    };
    rt.msgbox("ポッチーはボトロンを投げた！幽霊に大ダメージ！幽霊はたおれた。ポッチーはレベルが上がった！"
              "回復の薬を手に入れた！");
    EXPECT_TRUE(painted);

    // A short text still gets a box wide enough for its title.
    Canvas small;
    const MessageBoxShape shape = small.painter->messageBoxShape("はい");
    EXPECT_GE(shape.text.w, kBoxMinTextWidth);
}

TEST(Screen, PictureMissingOnDiskIsNamed) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    board.Image1.setPicture("ghost");
    Layout layout;
    Canvas canvas;
    try {
        canvas.paint(rt, layout);
        FAIL() << "a missing picture was drawn";
    } catch (const MissingPicture& e) {
        EXPECT_EQ(e.name(), "ghost");
        EXPECT_NE(std::string(e.what()).find("1x/ghost.png"), std::string::npos) << e.what();
    }
}

TEST(Screen, OnlyLoadedVisibleWindowsOnTheDesktopAreDrawn) {
    QuietHost host;
    Runtime rt(host);
    Board a(rt, "A");
    test::OffScreen store(rt);
    Layout layout;
    EXPECT_TRUE(layout.windows(rt).empty());
    store.show();
    a.show();
    EXPECT_EQ(layout.windows(rt), (std::vector<Scene*>{&a})) << "the store stands off the screen";
    a.unload();
    EXPECT_TRUE(layout.windows(rt).empty());
}

// --- the game's own scenes -------------------------------------------------------

struct GameOnCanvas {
    QuietHost host;
    Runtime rt{host};
    Game game{rt};
    Layout layout;
    Canvas canvas{1, ZORB_ASSETS_DIR};
};

TEST(GameScreen, EveryScenesWindowDrawsAtItsSizeWithItsPictures) {
    std::vector<std::string> names;
    {
        GameOnCanvas g;
        for (Scene* s : g.rt.scenes()) names.push_back(s->name());
    }
    ASSERT_EQ(names.size(), 34u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameOnCanvas g;
        Scene& scene = *g.game.findScene(name);
        try {
            g.game.startAt(scene);
            g.canvas.paint(g.rt, g.layout);
            // A second look once its first timers have run.
            g.rt.advance(1500);
            g.canvas.paint(g.rt, g.layout);
        } catch (const Exit&) {
            continue;  // the scene ended the game
        } catch (const MissingPicture& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        if (name == "Form4") {
            EXPECT_TRUE(g.layout.windows(g.rt).empty()) << "the store is never drawn";
            continue;
        }
        if (!scene.loaded()) continue;  // it handed over at once
        const Box client = g.layout.client(scene);
        EXPECT_EQ(client.w, scene.client().width / 15.0f);
        EXPECT_EQ(client.h, scene.client().height / 15.0f);
    }
}

TEST(GameScreen, KnownColoursOfTheGhostBattleAndTheFirstTown) {
    {
        GameOnCanvas g;
        g.game.startAt(*g.game.findScene("Form10"));
        g.canvas.paint(g.rt, g.layout);
        const Box c = g.layout.client(*g.game.findScene("Form10"));
        EXPECT_EQ(g.canvas.atLogical(c.x + c.w - 3, c.y + 3), colors::Red);
    }
    {
        GameOnCanvas g;
        g.game.startAt(*g.game.findScene("Form3"));
        g.canvas.paint(g.rt, g.layout);
        const Box c = g.layout.client(*g.game.findScene("Form3"));
        // The status panel's corner, right of the arrow pad, is the map's black.
        EXPECT_EQ(g.canvas.atLogical(c.x + c.w - 8, c.y + c.h - 20), colors::Black);
    }
}

// Every map at the fractional scales a player meets (a small laptop, 1080p
// with a panel, 1080p, 1080p fullscreen): each picture whose raster has
// one plain opaque colour along an edge, a few pixels deep (the floor, the
// hero's ground) shows exactly that colour along that edge on the screen, where
// nothing drawn later covers it. Stretching while drawing blended the
// edges with what lay past them: thin grey lines across the floor.
TEST(GameScreen, MapPicturesLandOnWholePixelsWithNoSeamsAtEveryScale) {
    const char* maps[] = {"Form3", "Form7", "Form9", "Form13", "Form14", "Form19", "Form25"};
    for (const float wanted : {0.75f, 1.25f, 1.5f, 1.59f}) {
        for (const char* name : maps) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(wanted));
            QuietHost host;
            Runtime rt(host);
            Game game(rt);
            Layout layout;
            Canvas canvas(wanted, ZORB_ASSETS_DIR);
            canvas.painter->setView(View::fit(canvas.surface->w, canvas.surface->h));
            Scene& map = *game.findScene(name);
            game.startAt(map);
            canvas.paint(rt, layout);
            const View& v = canvas.painter->view();
            const bool hi = v.scale > 1;
            const Box client = layout.client(map);
            struct Drawn {
                Pixels at;
                const Image* image;
            };
            std::vector<Drawn> drawn;
            for (const Control* c : paintOrder(map)) {
                if (!c->visible() || c->kind() == ControlKind::Timer) continue;
                const Box box = controlBox(*c, canvas.painter->pictureSize());
                const auto* image = c->kind() == ControlKind::Image ? static_cast<const Image*>(c) : nullptr;
                if (image && image->picture().empty()) image = nullptr;
                // Anything drawn later may cover a picture's edge.
                const Size natural = image ? canvas.pictures.get(image->picture(), hi).natural
                                           : Size{static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
                auto px = [&](float logical, int offset) { return offset + static_cast<int>(std::lround(logical * v.scale)); };
                const int x0 = px(client.x + box.x, v.offsetX), y0 = px(client.y + box.y, v.offsetY);
                const int x1 = px(client.x + box.x + natural.width, v.offsetX);
                const int y1 = px(client.y + box.y + natural.height, v.offsetY);
                if (c->kind() == ControlKind::Line) {
                    // A line is drawn as thick as its width, about its box.
                    const int t = static_cast<int>(std::ceil(3 * v.scale));
                    drawn.push_back({{x0 - t, y0 - t, x1 - x0 + 2 * t, y1 - y0 + 2 * t}, nullptr});
                    continue;
                }
                drawn.push_back({{x0, y0, x1 - x0, y1 - y0}, image});
            }
            const Pixels clientPixels{v.offsetX + static_cast<int>(std::lround(client.x * v.scale)),
                                      v.offsetY + static_cast<int>(std::lround(client.y * v.scale)),
                                      static_cast<int>(client.w * v.scale), static_cast<int>(client.h * v.scale)};
            int checked = 0;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                if (!drawn[i].image) continue;
                const SDL_Surface* src = canvas.pictures.get(drawn[i].image->picture(), hi).surface;
                auto srcAt = [&](int x, int y) {
                    return static_cast<const Uint32*>(src->pixels)[y * (src->pitch / 4) + x];
                };
                // The four edges: a row or column of the raster and of the screen.
                struct Edge {
                    int sx0, sy0, sdx, sdy, n;  // the raster's edge
                    int dx0, dy0, ddx, ddy, m;  // the screen's
                };
                const Pixels& at = drawn[i].at;
                const Edge edges[] = {
                    {0, 0, 1, 0, src->w, at.x, at.y, 1, 0, at.w},
                    {0, src->h - 1, 1, 0, src->w, at.x, at.y + at.h - 1, 1, 0, at.w},
                    {0, 0, 0, 1, src->h, at.x, at.y, 0, 1, at.h},
                    {src->w - 1, 0, 0, 1, src->h, at.x + at.w - 1, at.y, 0, 1, at.h},
                };
                for (const Edge& e : edges) {
                    // Plain three pixels deep: an edge pixel on the screen may
                    // rightly take in the raster's pixels a little inside.
                    const Uint32 first = srcAt(e.sx0, e.sy0);
                    const int inX = e.sdx ? 0 : (e.sx0 == 0 ? 1 : -1), inY = e.sdy ? 0 : (e.sy0 == 0 ? 1 : -1);
                    bool plain = (first >> 24) == 0xFF;
                    for (int d = 0; d < 3; ++d) {
                        for (int k = 0; plain && k < e.n; ++k) {
                            plain = srcAt(e.sx0 + k * e.sdx + d * inX, e.sy0 + k * e.sdy + d * inY) == first;
                        }
                    }
                    if (!plain) continue;
                    for (int k = 0; k < e.m; ++k) {
                        const int x = e.dx0 + k * e.ddx, y = e.dy0 + k * e.ddy;
                        if (x < clientPixels.x || y < clientPixels.y || x >= clientPixels.x + clientPixels.w ||
                            y >= clientPixels.y + clientPixels.h) {
                            continue;
                        }
                        bool covered = false;
                        for (std::size_t j = i + 1; j < drawn.size() && !covered; ++j) {
                            const Pixels& o = drawn[j].at;
                            covered = x >= o.x && y >= o.y && x < o.x + o.w && y < o.y + o.h;
                        }
                        if (covered) continue;
                        ++checked;
                        ASSERT_EQ(canvas.at(x, y), first & 0xFFFFFF)
                            << drawn[i].image->name() << " (" << drawn[i].image->picture() << ") at " << x << ", " << y;
                    }
                }
            }
            EXPECT_GT(checked, 0) << "no picture with a plain edge on the map";

            // Where a picture's raster is one colour beside clear pixels (a
            // sprite drawn on its map's floor colour, clear below), the
            // screen shows a mix of that colour and what lies beneath, never
            // something darker: no fringe of the clear pixels' black.
            for (const Drawn& d : drawn) {
                if (!d.image) continue;
                const SDL_Surface* src = canvas.pictures.get(d.image->picture(), hi).surface;
                auto srcAt = [&](int x, int y) {
                    x = std::clamp(x, 0, src->w - 1);
                    y = std::clamp(y, 0, src->h - 1);
                    return static_cast<const Uint32*>(src->pixels)[y * (src->pitch / 4) + x];
                };
                bool anyClear = false;
                for (int y = 0; y < src->h && !anyClear; ++y) {
                    for (int x = 0; x < src->w && !anyClear; ++x) anyClear = (srcAt(x, y) >> 24) == 0;
                }
                // Only what shows in the window.
                const Pixels at = intersect(d.at, clientPixels);
                if (!anyClear || at.empty()) continue;
                canvas.paint(rt, layout);
                std::vector<Color> shown;
                for (int y = at.y; y < at.y + at.h; ++y) {
                    for (int x = at.x; x < at.x + at.w; ++x) shown.push_back(canvas.at(x, y));
                }
                auto* image = const_cast<Image*>(d.image);
                image->hide();
                canvas.paint(rt, layout);
                image->show();
                std::size_t k = 0;
                for (int y = at.y; y < at.y + at.h; ++y) {
                    for (int x = at.x; x < at.x + at.w; ++x, ++k) {
                        const float sx = (x - d.at.x + 0.5f) * src->w / d.at.w;
                        const float sy = (y - d.at.y + 0.5f) * src->h / d.at.h;
                        std::optional<Uint32> colour;
                        bool one = true, clearNear = false;
                        for (int j = static_cast<int>(sy) - 2; j <= static_cast<int>(sy) + 2 && one; ++j) {
                            for (int i = static_cast<int>(sx) - 2; i <= static_cast<int>(sx) + 2 && one; ++i) {
                                const Uint32 p = srcAt(i, j);
                                if ((p >> 24) == 0) {
                                    clearNear = true;
                                } else if ((p >> 24) != 0xFF || (colour && *colour != p)) {
                                    one = false;
                                } else {
                                    colour = p;
                                }
                            }
                        }
                        if (!one || !colour || !clearNear) continue;
                        const Color beneath = canvas.at(x, y);
                        for (int shift : {16, 8, 0}) {
                            const int c = static_cast<int>((*colour >> shift) & 0xFF);
                            const int b = static_cast<int>((beneath >> shift) & 0xFF);
                            const int v = static_cast<int>((shown[k] >> shift) & 0xFF);
                            ASSERT_GE(v, std::min(c, b) - 2) << d.image->picture() << " at " << x << ", " << y;
                            ASSERT_LE(v, std::max(c, b) + 2) << d.image->picture() << " at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zorb::desktop

namespace zorb::desktop {
namespace {

TEST(View, TheDesktopFillsTheWindowAtTheLargestScaleThatFitsAndStaysCentred) {
    struct Case {
        int w, h;
        float scale;
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {800, 680, 1, 0, 0},
        {1600, 1360, 2, 0, 0},
        {1000, 680, 1, 100, 0},      // wider: bars left and right
        {1920, 1080, 1080.0f / 680, 325, 0},  // fullscreen on a wide display
        {400, 340, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        const View v = View::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(v.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_EQ(v.offsetY, c.offsetY) << c.w << "x" << c.h;
        float x = 0, y = 0;
        v.toLogical(static_cast<float>(c.offsetX) + 400 * v.scale, static_cast<float>(c.offsetY) + 340 * v.scale, x, y);
        EXPECT_NEAR(x, 400, 0.01);
        EXPECT_NEAR(y, 340, 0.01);
    }
}

}  // namespace
}  // namespace zorb::desktop
