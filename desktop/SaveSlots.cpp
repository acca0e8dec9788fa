#include "desktop/SaveSlots.h"

#include <filesystem>

#include "runtime/SaveFile.h"
#include "runtime/SaveState.h"

namespace zorb::desktop {

namespace {

// No save the game writes comes near this; anything larger is not a save.
constexpr std::size_t kMaxSaveBytes = 16 << 20;

}  // namespace

std::string SaveSlots::path(screen::Slot slot) const {
    const std::string dir = directory_.empty() ? saveDirectory() : directory_;
    std::filesystem::create_directories(dir);
    return (std::filesystem::path(dir) / (slot == screen::Slot::Quick ? "quick.save" : "checkpoint.save")).string();
}

void SaveSlots::write(screen::Slot slot, const std::string& text) const { writeSaveFile(path(slot), text); }

std::optional<std::string> SaveSlots::read(screen::Slot slot) const {
    const std::string file = path(slot);
    if (!std::filesystem::exists(file)) return std::nullopt;
    return readSave(file);
}

std::string readSave(const std::string& path) { return readSaveFile(path, kMaxSaveBytes); }

}  // namespace zorb::desktop
