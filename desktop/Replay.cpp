/*
 * Turns a replay recording into a list of steps, one per wait, click, ok, draw, load, keep or
 * restore line. Blank lines and lines starting with '#' are skipped, and a keep line ending in
 * "<<" swallows the save text that follows, up to an "end" line. Each fault is thrown as a
 * ReplayError that begins with the file name and line number. readRecording opens the file and
 * hands the stream to parseRecording.
 */
#include "desktop/Replay.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "runtime/Controls.h"
#include "runtime/SaveState.h"
#include "runtime/ScriptFormat.h"

namespace zorb::desktop {

// With a null runtime, click targets are checked only for their SCENE.CONTROL shape, not against
// any real control.
std::vector<ReplayStep> parseRecording(std::istream& in, const std::string& fileName,
                                       const Runtime* runtime) {
    std::vector<ReplayStep> steps;
    std::string raw;
    int lineNo = 0;
    // The line number is read when fail is called, so a fault inside a keep block names the line
    // reached, not the keep line.
    auto fail = [&](const std::string& reason) {
        throw ReplayError(fileName + ":" + std::to_string(lineNo) + ": " + reason);
    };
    // errno is cleared so that a read failure reports its own cause, with EIO when none was set.
    errno = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Some editors begin a UTF-8 file with a byte-order mark.
        if (lineNo == 1 && raw.rfind(script::kByteOrderMark, 0) == 0) {
            raw.erase(0, script::kByteOrderMark.size());
        }
        const std::string_view line = script::trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const auto [verb, rest] = script::splitFirst(line);
        ReplayStep step;
        step.line = lineNo;
        if (verb == "wait") {
            step.kind = ReplayStep::Kind::Wait;
            // Only digits pass, so "-5", "+3" and "1.5" are refused here before parseWait sees
            // them.
            if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos) {
                fail("wait needs whole milliseconds");
            }
            if (const std::string why = script::parseWait(rest, step.ms); !why.empty()) fail(why);
        } else if (verb == "click") {
            step.kind = ReplayStep::Kind::Click;
            step.target = std::string(rest);
            const auto dot = step.target.find('.');
            // The first dot must have text on both sides: "menu.start" passes, while ".start",
            // "menu." and "menustart" fail.
            if (dot == std::string::npos || dot == 0 || dot + 1 == step.target.size()) {
                fail("click needs SCENE.CONTROL");
            }
            // Checked as a script is, up front: a replay never stops half-way
            // on a click at nothing.
            if (runtime) {
                std::string why;
                const Control* control = script::findControl(*runtime, step.target, why);
                if (!control) fail(why);
                if (!control->clickable()) fail(script::shown(step.target) + " cannot be clicked");
            }
        } else if (verb == "ok") {
            step.kind = ReplayStep::Kind::Ok;
            if (!rest.empty()) fail("ok takes nothing after it");
        } else if (verb == "draw") {
            step.kind = ReplayStep::Kind::Draw;
            step.outcome = script::parseDraw(rest);
            // parseDraw gives 0 for anything it does not accept.
            if (step.outcome == 0) fail("draw needs 1, 2, 3 or 4");
        } else if (verb == "load") {
            // A save loaded during the session (F9, or --load at its start).
            step.kind = ReplayStep::Kind::Load;
            step.target = std::string(rest);
            if (step.target.empty()) fail("load needs a save file");
        } else if (verb == "keep") {
            // F5 and each checkpoint keep the game as it is; a save the
            // recording did not make itself comes with its lines, up to its
            // `end`, read as the headless driver reads them.
            step.kind = ReplayStep::Kind::Keep;
            const auto [name, after] = script::splitFirst(rest);
            step.target = std::string(name);
            // Only "keep NAME" and "keep NAME <<" pass.
            if (!script::isKeptName(name) || (!after.empty() && after != "<<")) {
                fail("keep needs a name (letters, digits, '-' or '_'), then nothing or <<");
            }
            if (after == "<<") {
                // Lines are not trimmed, so only a line reading exactly "end" closes the block,
                // and that line is kept in the save. The size is checked after each line, so an
                // unterminated block fails once it grows past kMaxSaveBytes rather than reading
                // the whole stream.
                for (std::string saveLine; saveLine != "end";) {
                    if (!std::getline(in, saveLine)) fail("the save given as " + step.target + " has no 'end' line");
                    ++lineNo;
                    step.save += saveLine;
                    step.save += '\n';
                    if (step.save.size() > kMaxSaveBytes) {
                        fail("the save given as " + step.target + " is too large to be a save");
                    }
                }
            }
        } else if (verb == "restore") {
            // F9 and Shift+F9: back to a save kept earlier in the recording.
            step.kind = ReplayStep::Kind::Restore;
            step.target = std::string(rest);
            if (!script::isKeptName(rest)) fail("restore needs the name of a kept save");
        } else {
            fail("a recording holds only wait, click, ok, draw, load, keep and restore lines, not '" +
                 script::shown(verb) + "'");
        }
        steps.push_back(std::move(step));
    }
    // End of file only ends the loop; a stream error is reported against the line after the last
    // one read.
    if (in.bad()) {
        ++lineNo;
        fail(std::string("cannot read the recording: ") + std::strerror(errno ? errno : EIO));
    }
    return steps;
}

std::vector<ReplayStep> readRecording(const std::string& file, const Runtime* runtime) {
    std::error_code ec;
    // A directory is told as such instead of failing later with a less plain read error.
    if (std::filesystem::is_directory(file, ec)) {
        throw ReplayError("cannot read the recording " + file + ": it is a directory");
    }
    std::ifstream in(file);
    if (!in) {
        throw ReplayError("cannot read the recording " + file + ": " + std::strerror(errno ? errno : EIO));
    }
    return parseRecording(in, file, runtime);
}

}  // namespace zorb::desktop
