#pragma once

#include <optional>
#include <string>

#include "screen/Session.h"

namespace zorb::desktop {

// The window's save states, one file each in the save folder:
// quick.save for F5/F9 and checkpoint.save for the last map entered.
class SaveSlots {
public:
    // `directory` empty: the player's save directory.
    explicit SaveSlots(std::string directory) : directory_(std::move(directory)) {}

    // The slot's file, its folder made if need be. Throws when it cannot be.
    std::string path(screen::Slot slot) const;
    // Writes atomically. Throws with the reason.
    void write(screen::Slot slot, const std::string& text) const;
    // Nothing when the file is not there; throws when it cannot be read.
    std::optional<std::string> read(screen::Slot slot) const;

private:
    std::string directory_;
};

}  // namespace zorb::desktop
