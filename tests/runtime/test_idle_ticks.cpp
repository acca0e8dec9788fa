// Idle ticks: a timer whose tick changed nothing is not run again until
// something changes, and the game it leaves is exactly the game that running
// every tick would have left (the clock, the values, the due times, the arming
// order, the order of ties), which the save text holds whole.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/SaveState.h"

namespace zorb {
namespace {

// Six timers. Each either does nothing or counts its field up to a limit
// and from then on does nothing, as the game's watchers do; the last one
// also beeps on each count, and the first one, given a `draw` field of 1,
// draws and stops itself.
class Idler : public Scene {
public:
    explicit Idler(Runtime& rt) : Scene(rt, "Idler", {1000, 1000}, {}) {}
    TextBox Text1{this, 1, {0, 0, 100, 100}, "0"};  // the limit the counters run to
    TextBox Text2{this, 2, {0, 0, 100, 100}, "0"};
    TextBox Text3{this, 3, {0, 0, 100, 100}, "0"};
    TextBox Text4{this, 4, {0, 0, 100, 100}, "0"};  // 1: Timer1 draws once
    Timer Timer1{this, 1, 0, &Idler::Timer1_Timer};
    Timer Timer2{this, 2, 0, &Idler::Timer2_Timer};
    Timer Timer3{this, 3, 0, &Idler::Timer3_Timer};
    Timer Timer4{this, 4, 0, &Idler::Timer4_Timer};
    Timer Timer5{this, 5, 0, &Idler::Timer5_Timer};
    Timer Timer6{this, 6, 0, &Idler::Timer6_Timer};
    Timer* timers[6] = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6};

private:
    void countUp(TextBox& field) {
        if (field.value() < Text1.value()) field.setValue(field.value() + 1);
    }
    void Timer1_Timer() {
        if (Text4.text() == "1") {
            Text4.setText("0");
            draw();
        }
    }
    void Timer2_Timer() { countUp(Text2); }
    void Timer3_Timer() { countUp(Text3); }
    void Timer4_Timer() {}
    void Timer5_Timer() { Text2.setText(Text2.text()); }  // the same value: no change
    void Timer6_Timer() {
        if (Text3.value() < Text1.value()) {
            countUp(Text3);
            beep();
        }
    }
};

struct Game {
    explicit Game(bool skip) { rt.setSkipIdleTicks(skip); }
    test::RecordingHost host;
    Runtime rt{host};
    Idler idler{rt};
    std::string state() const { return SaveState::capture(rt).text(); }
};

TEST(IdleTicks, JumpingLeavesTheGameExactlyAsEveryTickWould) {
    // Random intervals, phases and arming orders (ties and all), random
    // waits, and inputs that wake the counters again, played both ways.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Game fast(true), slow(false);
        fast.idler.show();
        slow.idler.show();
        for (int event = 0; event < 60; ++event) {
            const int roll = pick(0, 9);
            std::string what;
            if (roll < 3) {
                const int timer = pick(0, 5);
                const int intervals[] = {0, 1, 1, 2, 3, 5, 7, 10, 16, 60};
                const int interval = intervals[pick(0, 9)];
                what = "Timer" + std::to_string(timer + 1) + " = " + std::to_string(interval);
                fast.idler.timers[timer]->setInterval(interval);
                slow.idler.timers[timer]->setInterval(interval);
            } else if (roll < 5) {
                const std::string limit = std::to_string(pick(0, 40));
                const std::string field = pick(0, 3) == 0 ? "1" : limit;
                TextBox* fastBox = field == "1" ? &fast.idler.Text4 : &fast.idler.Text1;
                TextBox* slowBox = field == "1" ? &slow.idler.Text4 : &slow.idler.Text1;
                what = fastBox->name() + " = " + field;
                fastBox->setText(field);
                slowBox->setText(field);
            } else {
                const int ms = pick(0, 1) ? pick(0, 20) : pick(0, 5000);
                what = "wait " + std::to_string(ms);
                fast.rt.advance(ms);
                slow.rt.advance(ms);
            }
            ASSERT_EQ(fast.host.log_, slow.host.log_) << "seed " << seed << " after " << what;
            ASSERT_EQ(fast.state(), slow.state()) << "seed " << seed << " after " << what;
        }
    }
}

TEST(IdleTicks, NextWakeLeavesOutTheTimersThatChangedNothing) {
    Game g(true);
    g.idler.show();
    EXPECT_EQ(g.rt.nextWake(), std::nullopt);  // nothing runs
    g.idler.Timer4.setInterval(1);              // does nothing, but has not shown it yet
    g.idler.Timer2.setInterval(1000);
    EXPECT_EQ(g.rt.nextWake(), 1);
    g.rt.advance(1);
    EXPECT_EQ(g.rt.nextWake(), 1000);  // Timer4 is idle; Timer2 has not ticked
    g.rt.advance(999);                 // Timer2 found nothing to count
    EXPECT_EQ(g.rt.nextWake(), std::nullopt);
    EXPECT_EQ(g.rt.nextDue(), 1001);

    // Any change wakes every timer again, until each has shown it does nothing.
    g.idler.Text1.setText("1");
    EXPECT_EQ(g.rt.nextWake(), 1001);
    g.rt.advance(2000);  // Timer2 counts at 2000, then finds its limit at 3000
    EXPECT_EQ(g.idler.Text2.text(), "1");
    EXPECT_EQ(g.rt.nextWake(), std::nullopt);

    // A tick that writes a value it already holds changes nothing; starting
    // it did, so Timer2 has to show again that it does nothing.
    g.idler.Timer5.setInterval(1);
    g.rt.advance(1);
    EXPECT_EQ(g.rt.nextWake(), 4000);

    // With every tick delivered, the next wake is the next tick.
    g.rt.setSkipIdleTicks(false);
    EXPECT_EQ(g.rt.nextWake(), g.rt.nextDue());
}

TEST(IdleTicks, AnHourIdleIsOneJumpThatCountsEveryTick) {
    Game fast(true), slow(false);
    for (Game* g : {&fast, &slow}) {
        g->idler.show();
        g->idler.Timer4.setInterval(1);
        g->idler.Timer5.setInterval(1);
        g->idler.Timer2.setInterval(7);
        g->rt.advance(3'600'000);
    }
    EXPECT_EQ(fast.state(), slow.state());
}

}  // namespace
}  // namespace zorb
