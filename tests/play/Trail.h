#pragma once

// The way a game went, event by event, to compare two runs of the same
// moves: one with idle ticks run in a jump, one with every tick delivered.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/SaveState.h"

namespace zorb::play {

// After every event, a digest of the transcript so far and of the whole game
// as a save holds it (the clock, windows, every control, every armed timer
// with its due time and arming order). Each digest goes on from the one
// before, so two trails differ from the first event where the games did.
class Trail {
public:
    // A trail that is not kept costs nothing.
    explicit Trail(bool kept) : kept_(kept) {}

    void line(GameTime time, const std::string& event) {
        if (kept_) mix(std::to_string(time) + " " + event);
    }

    void mark(const Runtime& runtime) {
        if (!kept_) return;
        // A handler waiting in a box cannot be saved; the clock stands still
        // and nothing changes until OK.
        mix(runtime.messageBoxOpen() ? "box " + runtime.messageBoxText() : SaveState::capture(runtime).text());
        marks_.push_back(digest_);
    }

    // The number of the first event after which the two differ (1 for the
    // first), or 0 when they went the same way.
    static std::size_t firstDifference(const Trail& a, const Trail& b) {
        for (std::size_t i = 0; i < std::max(a.marks_.size(), b.marks_.size()); ++i) {
            if (i >= a.marks_.size() || i >= b.marks_.size() || a.marks_[i] != b.marks_[i]) return i + 1;
        }
        return 0;
    }

private:
    void mix(const std::string& text) {
        for (const char c : text) digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        digest_ = (digest_ ^ 0xFF) * 1099511628211ull;
    }

    bool kept_;
    std::uint64_t digest_ = 1469598103934665603ull;
    std::vector<std::uint64_t> marks_;
};

}  // namespace zorb::play
