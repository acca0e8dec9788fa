// What the pointer and the keys reach: the front-most window under the
// pointer, the front-most visible control in it; the arrow keys press the
// arrow button of the front-most window that has one.
#include <gtest/gtest.h>

#include "screen/Keys.h"
#include "screen/Look.h"
#include "screen/Painter.h"
#include "tests/desktop/Fixtures.h"

namespace zorb::desktop {
using namespace zorb::screen;
namespace {

using test::Board;
using test::QuietHost;

constexpr float kClientX = 86, kClientY = 98;

Size naturalSize(const std::string&) { return {20, 10}; }  // block and slab

std::string hitName(const Runtime& rt, const Layout& layout, float x, float y, float reach = 0) {
    const Hit hit = hitTest(rt, layout, naturalSize, kClientX + x, kClientY + y, reach);
    std::string s = hit.scene ? hit.scene->name() : "-";
    switch (hit.where) {
        case Hit::Where::Desktop: return "desktop";
        case Hit::Where::Frame: return s + " frame";
        case Hit::Where::Title: return s + " title";
        case Hit::Where::Client: return s + " client";
        case Hit::Where::Control: return s + "." + hit.control->name();
    }
    return "?";
}

TEST(HitTest, FrontMostControlUnderThePointer) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    struct Case {
        float x, y;
        const char* hit;
    };
    const Case cases[] = {
        {102, 102, "Board.Image1"},
        {115, 107, "Board.Image2"},   // Image2 lies over Image1
        {125, 107, "Board.Image2"},
        {125, 117, "Board client"},   // below both pictures: their natural size, not the design rect
        {230, 215, "Board.Image3"},   // no picture: a click area of its design size
        {310, 205, "Board client"},   // hidden
        {120, 160, "Board.Label1"},
        {160, 160, "Board.Command1"}, // the button lies over the label
        {320, 310, "Board.Command2"},
        {320, 110, "Board.Text1"},
        {320, 160, "Board client"},   // hidden text field
        {10, 400, "Board client"},    // lines take no clicks
        {10, -10, "Board title"},
        {-2, 10, "Board frame"},
        {-20, 10, "desktop"},
    };
    for (const Case& c : cases) EXPECT_EQ(hitName(rt, layout, c.x, c.y), c.hit) << c.x << "," << c.y;
}

// A finger (a reach of 24 pixels) hits the nearest control that does
// something when it lands on none; a mouse (no reach) hits exactly.
TEST(HitTest, AFingerHitsTheNearestControlWithinItsReach) {
    QuietHost host;
    Runtime rt(host);
    Board board(rt);
    board.show();
    Layout layout;
    struct Case {
        float x, y;
        const char* mouse;
        const char* finger;
    };
    const Case cases[] = {
        {125, 117, "Board client", "Board.Image2"},      // 2 pixels below the slab
        {210, 160, "Board client", "Board.Command1"},    // 10 pixels right of the button
        {205, 160, "Board client", "Board.Command1"},    // as near the label: the front-most wins
        {325, 345, "Board client", "Board.Command2"},    // 15 below the arrow
        {325, 356, "Board client", "Board client"},      // 26 below: out of reach
        {310, 205, "Board client", "Board client"},      // a hidden picture is never hit
        {320, 110, "Board.Text1", "Board.Text1"},        // on a field that does nothing, nothing near
        {160, 160, "Board.Command1", "Board.Command1"},  // on a control: that control
        {10, -10, "Board title", "Board title"},         // the title bar still drags
        {-20, 10, "desktop", "desktop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitName(rt, layout, c.x, c.y), c.mouse) << c.x << "," << c.y;
        EXPECT_EQ(hitName(rt, layout, c.x, c.y, 24), c.finger) << c.x << "," << c.y;
    }
}

// A finger beside a window's control, where another window covers it,
// does not reach through that window.
TEST(HitTest, AFingerDoesNotReachUnderAnotherWindow) {
    QuietHost host;
    Runtime rt(host);
    Board a(rt, "A");
    Board b(rt, "B");
    a.show();
    b.show();
    Layout layout;
    // B's frame from 95 pixels into A's client area: over A's label, which
    // starts 15 pixels right of the point.
    layout.moveTo(b, kClientX + 95, 0);
    rt.bringToFront(a);
    EXPECT_EQ(hitName(rt, layout, 85, 160, 24), "A.Label1");
    rt.bringToFront(b);
    EXPECT_EQ(hitName(rt, layout, 85, 160, 24), "A client");
}

// The view of the whole desktop, and of one window filling a phone's screen.
TEST(View, FitsTheDesktopOrOneWindow) {
    const View whole = View::fit(1600, 1360);
    EXPECT_FLOAT_EQ(whole.scale, 2);
    EXPECT_EQ(whole.offsetX, 0);
    const View same = View::fitBox(1600, 1360, {0, 0, kScreenWidth, kScreenHeight});
    EXPECT_EQ(same.scale, whole.scale);
    EXPECT_EQ(same.offsetY, whole.offsetY);

    // A 489 × 540 window at (155, 70) on a portrait screen of 1082 × 2129.
    const View window = View::fitBox(1082, 2129, {155, 70, 489, 540});
    EXPECT_NEAR(window.scale, 1082.0f / 489, 1e-4);
    float x = 0, y = 0;
    window.toLogical(0, 2129 / 2.0f, x, y);
    EXPECT_NEAR(x, 155, 0.5);   // the window's left edge at the screen's
    EXPECT_NEAR(y, 70 + 270, 1);  // centred top to bottom
    const Box shown = window.shown();
    EXPECT_NEAR(shown.x, 155, 0.5);
    EXPECT_NEAR(shown.w, 489, 0.5);
}

TEST(HitTest, FrontMostWindowFirstAndDraggedWindowsMoveTheirControls) {
    QuietHost host;
    Runtime rt(host);
    Board a(rt, "A");
    Board b(rt, "B");
    test::OffScreen store(rt);
    store.show();
    a.show();
    b.show();  // both centred: B covers A
    Layout layout;
    EXPECT_EQ(hitName(rt, layout, 102, 102), "B.Image1");
    rt.bringToFront(a);
    EXPECT_EQ(hitName(rt, layout, 102, 102), "A.Image1");

    // A dragged 200 pixels right: B's picture is uncovered there.
    layout.moveTo(a, 83 + 200, 75);
    EXPECT_EQ(hitName(rt, layout, 102, 102), "B.Image1");
    EXPECT_EQ(hitName(rt, layout, 302, 102), "A.Image1");

    // A window shown after being unloaded opens centred again.
    a.unload();
    layout.forget(a);
    a.show();
    EXPECT_EQ(hitName(rt, layout, 102, 102), "A.Image1");

    // The store, off the screen, is never under the pointer.
    const Hit off = hitTest(rt, layout, naturalSize, -380, -140);
    EXPECT_EQ(off.scene, nullptr);
}

TEST(Keys, TheArrowsTheFocusKeysOkAndTheDesktopKeys) {
    struct Case {
        Key key;
        int mod;
        bool box;
        KeyAction action;
    };
    const Case cases[] = {
        {Key::Up, 0, false, KeyAction::Up},
        {Key::Right, 0, false, KeyAction::Right},
        {Key::Down, 0, false, KeyAction::Down},
        {Key::Left, 0, false, KeyAction::Left},
        {Key::Up, 0, true, KeyAction::None},  // nothing but the box reacts while it is open
        {Key::Enter, 0, true, KeyAction::Ok},
        {Key::Space, 0, true, KeyAction::Ok},
        {Key::Escape, 0, true, KeyAction::Ok},
        {Key::Enter, 0, false, KeyAction::Press},  // the focused button
        {Key::Space, 0, false, KeyAction::Press},
        {Key::Escape, 0, false, KeyAction::None},
        {Key::Tab, 0, false, KeyAction::NextFocus},
        {Key::Tab, Shift, false, KeyAction::PreviousFocus},
        {Key::Enter, Alt, true, KeyAction::Fullscreen},  // Alt+Enter is not OK
        {Key::Enter, Alt, false, KeyAction::Fullscreen},
        {Key::F11, 0, false, KeyAction::Fullscreen},
        {Key::F11, 0, true, KeyAction::Fullscreen},
        {Key::F12, 0, false, KeyAction::Screenshot},
        {Key::F12, 0, true, KeyAction::Screenshot},
        {Key::F5, 0, false, KeyAction::QuickSave},
        {Key::F5, 0, true, KeyAction::QuickSave},  // refused with a note while the box is open
        {Key::F9, 0, false, KeyAction::QuickLoad},
        {Key::F9, Shift, false, KeyAction::CheckpointLoad},
        {Key::None, 0, false, KeyAction::None},
        {Key::Tab, 0, true, KeyAction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyAction(c.key, c.mod, c.box), c.action) << static_cast<int>(c.key) << " box " << c.box;
    }
}

TEST(Keys, ArrowPressesOnlyTheFrontWindowsVisibleArrowButton) {
    QuietHost host;
    Runtime rt(host);
    Board a(rt, "A");
    Board b(rt, "B");
    test::OffScreen store(rt);
    Layout layout;
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Up), nullptr);
    store.show();
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Up), nullptr) << "not the off-screen store's";
    a.show();
    b.show();
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Up), &b.Command2);
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Down), nullptr) << "nobody has ↓";
    b.Command2.hide();  // the arrows are hidden during a step
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Up), nullptr) << "the window beneath never walks";
    rt.bringToFront(a);
    b.Command2.show();
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Up), &a.Command2);
    EXPECT_EQ(arrowButton(rt, layout, KeyAction::Ok), nullptr);
}

}  // namespace
}  // namespace zorb::desktop
