/*
 * Maps each save slot to a fixed file name in one folder, and reads or writes that file through
 * the save-file functions. Every call goes through path(), which picks the folder and creates it
 * before any access.
 */
#include "desktop/SaveSlots.h"

#include <filesystem>

#include "desktop/files/SaveFile.h"

namespace zorb::desktop {

namespace {

const char* fileName(screen::Slot slot) {
    switch (slot) {
        case screen::Slot::Quick: return "quick.save";
        case screen::Slot::Checkpoint: return "checkpoint.save";
        case screen::Slot::Auto: return "auto.save";
    }
    // Reached only for a value outside the three slots named above, which then uses the quick-save
    // file.
    return "quick.save";
}

}  // namespace

// This runs on every read and write, so a folder removed while the game runs is made again.
std::string SaveSlots::path(screen::Slot slot) const {
    const std::string dir = directory_.empty() ? files::saveDirectory() : directory_;
    std::filesystem::create_directories(dir);
    return (std::filesystem::path(dir) / fileName(slot)).string();
}

void SaveSlots::write(screen::Slot slot, const std::string& text) const { files::writeSaveFile(path(slot), text); }

std::optional<std::string> SaveSlots::read(screen::Slot slot) const {
    const std::string file = path(slot);
    if (!std::filesystem::exists(file)) return std::nullopt;
    return files::readSaveFile(file);
}

}  // namespace zorb::desktop
