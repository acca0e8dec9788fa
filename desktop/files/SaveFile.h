#pragma once

#include <string>
#include <string_view>

namespace zorb::files {

// The file side of a save: the runtime turns the game into text and back,
// these put the text on the disk and get it again. Every failure throws
// SaveError with the reason in a few words ("no such file or directory",
// "a directory, not a save").

// Reads a whole save. Only a regular file is opened at all (a FIFO or a
// device is refused unread), and only up to the largest a save can be.
// A temporary file of an unfinished save is refused: it is never loaded.
std::string readSaveFile(const std::string& path);

// Puts `contents` in the file `path` names, so that at every moment, a
// crash, a kill or a full disk included, it holds either the old save whole
// or the new one whole.
//
// A symbolic link is written through: its target gets the save and the
// link stays. An existing file keeps its permissions (and, where the system
// allows, its owner); a read-only one is refused. A directory, device, FIFO
// or socket is refused and left untouched.
//
// The text goes to a temporary file with a short name (kTempPrefix and six
// letters, so a target of any legal name works) in the target's folder, is
// flushed to the disk and renamed over the target. Temporary files that an
// interrupted save left behind in that folder are removed first; one that
// another running save still writes is locked and stays.
void writeSaveFile(const std::string& path, std::string_view contents);

inline constexpr std::string_view kTempPrefix = ".zorbsave-";
// A name kTempPrefix + six letters or digits.
bool isTempName(std::string_view name);

// Where the player's saves live: $XDG_DATA_HOME/zorbland, else
// ~/.local/share/zorbland. Made if missing; throws SaveError if it cannot be.
std::string saveDirectory();

}  // namespace zorb::files
