#include "runtime/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "runtime/Controls.h"
#include "runtime/Scene.h"

namespace zorb {

namespace {

bool everyTickAsked() {
    const char* every = std::getenv("ZORBLAND_EVERY_TICK");
    return every && *every && std::string_view(every) != "0";
}

}  // namespace

Runtime::Runtime(Host& host) : host_(&host), skipIdle_(!everyTickAsked()) {}

// --- timers ----------------------------------------------------------------

void Runtime::arm(Timer& timer) {
    if (!timer.armed_) armed_.push_back(&timer);
    timer.armed_ = true;
    timer.due_ = now_ + timer.interval_;
    timer.armOrder_ = ++armCounter_;
    ++timer.generation_;
}

void Runtime::disarm(Timer& timer) {
    ++timer.generation_;
    if (!timer.armed_) return;
    timer.armed_ = false;
    armed_.erase(std::find(armed_.begin(), armed_.end(), &timer));
}

std::optional<GameTime> Runtime::nextDue() const {
    if (armed_.empty()) return std::nullopt;
    GameTime due = armed_.front()->due_;
    for (const Timer* t : armed_) due = std::min(due, t->due_);
    return due;
}

// Ticks due at the same time run in the order their timers were armed.
bool Runtime::ticksBefore(const Timer& a, const Timer& b) {
    return a.due_ < b.due_ || (a.due_ == b.due_ && a.armOrder_ < b.armOrder_);
}

Timer* Runtime::nextTimer() const {
    Timer* next = nullptr;
    for (Timer* t : armed_) {
        if (!next || ticksBefore(*t, *next)) next = t;
    }
    return next;
}

void Runtime::advanceTo(GameTime time) {
    if (boxOpen_) return;  // the clock stands still while a box is open
    for (;;) {
        Timer* next = nextTimer();
        if (!next || next->due_ > time) break;
        if (skipIdle_ && idle(*next)) {
            skipIdleTicks(time);
        } else {
            tick(*next);
        }
    }
    now_ = std::max(now_, time);
}

void Runtime::tick(Timer& timer) {
    now_ = timer.due_;
    disarm(timer);
    const long long generation = timer.generation_;
    const std::uint64_t before = changes_;
    if (timer.onTimer_) timer.onTimer_();
    // A running timer is due again one interval after this tick, unless
    // its handler set the interval itself (or its scene went away).
    if (timer.generation_ == generation && timer.interval_ > 0 && timer.scene().loaded()) {
        arm(timer);
        if (changes_ == before) timer.quietAt_ = changes_;
    }
}

// --- idling ------------------------------------------------------------------
//
// A handler sees only the game: control values, scenes, timer intervals.
// None of that moves while nothing changes (the clock and the due times it
// cannot read), so a tick that changed nothing would change nothing again.

bool Runtime::idle(const Timer& timer) const { return timer.armed_ && timer.quietAt_ == changes_; }

std::optional<GameTime> Runtime::nextWake() const {
    if (!skipIdle_) return nextDue();
    std::optional<GameTime> due;
    for (const Timer* t : armed_) {
        if (!idle(*t) && (!due || t->due_ < *due)) due = t->due_;
    }
    return due;
}

namespace {

// One idle timer's ticks in a jump: at first, first + interval, … , last.
struct Run {
    Timer* timer;
    GameTime first;
    GameTime interval;
    long long order;  // its arming order before the jump
    long long count = 0;

    GameTime last() const { return first + (count - 1) * interval; }
    // Ticks strictly before `time`.
    long long before(GameTime time) const {
        return time <= first ? 0 : std::min(count, (time - 1 - first) / interval + 1);
    }
    bool ticksAt(GameTime time) const {
        return time >= first && (time - first) % interval == 0 && (time - first) / interval < count;
    }
    // Where its tick at `time` falls among the other ticks at that time. The
    // first tick of the jump keeps the arming order it had, older than any
    // given in the jump. A later one was armed at its previous tick: the
    // longer the interval, the earlier that was; of two with the same
    // interval (and so in step since the later one's first tick) the later
    // starter went first then and ever since.
    std::tuple<int, long long, GameTime, long long> rankAt(GameTime time) const {
        if (time == first) return {0, order, 0, 0};
        return {1, -interval, -first, order};
    }
};

}  // namespace

// Runs every idle tick that comes before the next tick that may change
// something (or up to `time`) in one step: the idle timers end due and
// ordered exactly as if each tick had been delivered, and the arm counter
// has counted every one of them.
void Runtime::skipIdleTicks(GameTime time) {
    const Timer* busy = nullptr;
    for (const Timer* t : armed_) {
        if (!idle(*t) && (!busy || ticksBefore(*t, *busy))) busy = t;
    }
    // Up to and including `end`; at `end` itself only a first tick armed
    // before the busy timer comes before it (any later one was armed after).
    const GameTime end = busy && busy->due_ <= time ? busy->due_ : time;
    std::vector<Run> runs;
    for (Timer* t : armed_) {
        if (!idle(*t) || t->due_ > end) continue;
        Run run{t, t->due_, t->interval_, t->armOrder_};
        run.count = (end - run.first) / run.interval + 1;
        if (busy && end == busy->due_ && run.last() == end && !(end == run.first && run.order < busy->armOrder_)) {
            --run.count;
        }
        if (run.count > 0) runs.push_back(run);
    }
    for (const Run& run : runs) {
        const GameTime last = run.last();
        const auto rank = run.rankAt(last);
        long long place = 0;  // ticks of the jump up to and including this one
        for (const Run& other : runs) {
            place += other.before(last);
            if (other.ticksAt(last) && other.rankAt(last) <= rank) ++place;
        }
        Timer& t = *run.timer;
        t.due_ = last + run.interval;
        t.armOrder_ = armCounter_ + place;
        now_ = std::max(now_, last);
    }
    for (const Run& run : runs) armCounter_ += run.count;
}

// --- scenes ----------------------------------------------------------------

Scene* Runtime::findScene(std::string_view name) const {
    for (Scene* s : scenes_) {
        if (s->name() == name) return s;
    }
    return nullptr;
}

void Runtime::bringToFront(Scene& scene) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &scene);
    if (it == zOrder_.begin()) return;
    const bool wasBehind = it != zOrder_.end();
    if (wasBehind) zOrder_.erase(it);
    zOrder_.insert(zOrder_.begin(), &scene);
    changed();
    touch();
    if (wasBehind) scene.Form_Activate();
}

void Runtime::sceneLoaded(Scene& scene) {
    if (std::find(zOrder_.begin(), zOrder_.end(), &scene) == zOrder_.end()) {
        zOrder_.insert(zOrder_.begin(), &scene);
    }
    touch();
}

void Runtime::sceneUnloaded(Scene& scene) {
    for (Control* c : scene.controls()) {
        if (c->kind() == ControlKind::Timer) disarm(static_cast<Timer&>(*c));
    }
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &scene), zOrder_.end());
    touch();
    // What it called goes with it, in the order the scenes were made.
    for (Scene* s : scenes_) {
        if (s->caller_ == &scene) s->unload();
    }
}

ClickResult Runtime::click(Control& control) {
    if (boxOpen_) return ClickResult::MessageBoxOpen;
    Scene& scene = control.scene();
    if (!scene.loaded()) return ClickResult::NotLoaded;
    if (!scene.visible() || !control.visible()) return ClickResult::Hidden;
    bringToFront(scene);
    control.click();
    return ClickResult::Delivered;
}

// --- what a scene may do ---------------------------------------------------

void Runtime::msgbox(const std::string& text) {
    log("msgbox " + text);
    // Reset on every way out, Exit included.
    struct Open {
        Runtime& rt;
        Open(Runtime& r, const std::string& text) : rt(r) {
            rt.boxOpen_ = true;
            rt.boxText_ = text;
            rt.touch();
        }
        ~Open() {
            rt.boxOpen_ = false;
            rt.boxText_.clear();
            rt.touch();
        }
    } open(*this, text);
    host_->messageBox(text);
}

void Runtime::beep() {
    log("beep");
    host_->beep();
}

namespace {

std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

int Runtime::draw() {
    int outcome;
    if (!fixedDraws_.empty()) {
        outcome = fixedDraws_.front();
        fixedDraws_.pop_front();
    } else {
        // Reseeded from the clock right before the draw, as the game always
        // did; on the game clock this also makes a headless run repeatable.
        const double r =
            static_cast<double>(splitmix64(static_cast<std::uint64_t>(now_)) >> 11) * 0x1.0p-53;
        outcome = static_cast<int>(r * 4 + 1);
    }
    log("draw " + std::to_string(outcome));
    host_->drawMade(outcome);
    return outcome;
}

void Runtime::end() {
    log("end");
    host_->gameEnded();
    for (Scene* s : scenes_) {
        s->loaded_ = false;
        s->visible_ = false;
        s->caller_ = nullptr;
    }
    for (Timer* t : std::vector<Timer*>(armed_)) disarm(*t);
    zOrder_.clear();
    touch();
    throw Exit{0};
}

}  // namespace zorb
