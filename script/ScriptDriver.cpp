/*
 * Runs a text script against the game runtime one line at a time and writes every event to the
 * transcript stream as "TIME EVENT". run pulls lines through next until input ends. next reads one
 * line, strips a byte-order mark from the first line only, and hands it to execute, which
 * dispatches on the first word. messageBox calls next itself, so the commands inside a box run
 * while its handler waits; it returns only when an ok line sets okPressed_. Malformed lines throw
 * ScriptError through fail with the current line number, while commands that cannot apply in the
 * current game state are only logged as "ignored".
 */
#include "script/ScriptDriver.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <string_view>

#include "runtime/Controls.h"
#include "runtime/Runtime.h"
#include "runtime/SaveState.h"
#include "runtime/ScriptFormat.h"

namespace zorb {

namespace {

const char* flag(bool value) { return value ? "True" : "False"; }

// Orders control kinds for dump: images, then labels, buttons, text boxes, timers and lines; 6 is
// reached only by a value outside the listed kinds.
int kindRank(ControlKind kind) {
    switch (kind) {
        case ControlKind::Image: return 0;
        case ControlKind::Label: return 1;
        case ControlKind::CommandButton: return 2;
        case ControlKind::TextBox: return 3;
        case ControlKind::Timer: return 4;
        case ControlKind::Line: return 5;
    }
    return 6;
}

}  // namespace

// attach must come before run, messageBox or any command, because runtime_ starts null and every
// command dereferences it.
ScriptDriver::ScriptDriver(std::istream& in, std::string fileName, std::ostream& out)
    : in_(in), fileName_(std::move(fileName)), out_(out) {}

void ScriptDriver::attach(Runtime& runtime) { runtime_ = &runtime; }

// For example, time 1500 and event "echo hi" write the line "1500 echo hi".
void ScriptDriver::log(GameTime time, const std::string& event) {
    out_ << time << ' ' << event << '\n';
    out_.flush();
    // A transcript nobody gets (standard output closed, a full disk) is a
    // run that failed: end it rather than play on unseen.
    if (!out_) throw TranscriptError(std::strerror(errno ? errno : EIO));
}

// lineNo_ is the line last read, so the message names the line being executed, or on a read error
// the line that could not be read.
void ScriptDriver::fail(const std::string& reason) const {
    throw ScriptError(fileName_, lineNo_, reason);
}

// command is the whole trimmed line, so a hidden button gives a line like "1200 ignored click
// Board.Command1 (hidden)" at game time 1200.
void ScriptDriver::ignored(const std::string& command, const std::string& reason) {
    log(runtime_->now(), "ignored " + command + " (" + reason + ")");
}

// run discards the Ok step; only messageBox acts on it.
void ScriptDriver::run() {
    while (next() != Step::EndOfScript) {
    }
}

// Executes further script lines nested inside this call, so the code that opened the box resumes
// only after an ok line.
void ScriptDriver::messageBox(const std::string&) {
    for (;;) {
        switch (next()) {
            case Step::Ok: return;
            case Step::EndOfScript: throw Exit{0};  // the script ends inside the box
            case Step::Continue: break;
        }
    }
}

ScriptDriver::Step ScriptDriver::next() {
    std::string line;
    // errno is cleared so that a read error reports its own cause and not one left over from an
    // earlier call.
    errno = 0;
    if (!std::getline(in_, line)) {
        // bad() separates a real read error from plain end of input, which ends the script
        // normally. The line count is raised first so the error points at the line that could not
        // be read.
        if (in_.bad()) {
            ++lineNo_;
            fail(std::string("cannot read the script: ") + std::strerror(errno ? errno : EIO));
        }
        return Step::EndOfScript;
    }
    ++lineNo_;
    // Some editors begin a UTF-8 file with a byte-order mark.
    if (lineNo_ == 1 && line.rfind(script::kByteOrderMark, 0) == 0) {
        line.erase(0, script::kByteOrderMark.size());
    }
    // Cleared before each line so that only an ok on this very line yields Step::Ok.
    okPressed_ = false;
    execute(line);
    return okPressed_ ? Step::Ok : Step::Continue;
}

Control& ScriptDriver::control(const std::string& path) {
    std::string why;
    // findControl fills why with the reason when the path names no control, and fail reports it
    // with the line number.
    Control* c = script::findControl(*runtime_, path, why);
    if (!c) fail(why);
    return *c;
}

void ScriptDriver::execute(const std::string& raw) {
    const std::string_view line = script::trim(raw);
    // After trimming, blank lines and lines starting with '#' do nothing.
    if (line.empty() || line.front() == '#') return;

    const script::Words words = script::splitFirst(line);
    const std::string verb(words.verb);
    const std::string rest(words.rest);
    const std::string command(line);

    if (verb == "wait") {
        long long ms = 0;
        // The wait is parsed before the box check, so a malformed wait fails even while a box is
        // open.
        if (const std::string why = script::parseWait(rest, ms); !why.empty()) fail(why);
        if (runtime_->messageBoxOpen()) return ignored(command, "message box open");
        runtime_->advance(ms);
    } else if (verb == "click") {
        // Faults in the script text (no path, unknown control, a kind that cannot be clicked) end
        // the run. Game states the script may meet (box open, scene not loaded, control hidden)
        // are only logged as ignored.
        if (rest.empty()) fail("click needs SCENE.CONTROL");
        Control& c = control(rest);
        if (!c.clickable()) fail(script::shown(rest) + " cannot be clicked");
        switch (runtime_->click(c)) {
            case ClickResult::Delivered: break;
            case ClickResult::MessageBoxOpen: return ignored(command, "message box open");
            case ClickResult::NotLoaded: return ignored(command, "not loaded");
            case ClickResult::Hidden: return ignored(command, "hidden");
        }
    } else if (verb == "ok") {
        if (!rest.empty()) fail("ok takes nothing after it");
        if (!runtime_->messageBoxOpen()) return ignored(command, "no message box");
        // This flag is all ok does: next returns Step::Ok, and the enclosing messageBox returns.
        okPressed_ = true;
    } else if (verb == "draw") {
        const int n = script::parseDraw(rest);
        // parseDraw gives 0 for any text it rejects.
        if (n == 0) fail("draw needs 1, 2, 3 or 4, got '" + script::shown(rest) + "'");
        runtime_->fixNextDraw(n);
    } else if (verb == "set") {
        // The value is the rest of the line after the control, spaces kept.
        const auto gap = rest.find_first_of(" \t");
        const std::string path = rest.substr(0, gap);
        // For example, "Board.Text1 hello  world" gives path "Board.Text1" and value "hello
        // world"; with no space or tab the value is empty and clears the field.
        const std::string value = gap == std::string::npos ? "" : rest.substr(gap + 1);
        if (path.empty()) fail("set needs SCENE.CONTROL VALUE");
        Control& c = control(path);
        // The kind is checked before the scene's state, so a wrong kind fails even when the scene
        // is not loaded.
        if (c.kind() != ControlKind::TextBox && c.kind() != ControlKind::Label) {
            fail("set writes only a TextBox's Text or a Label's Caption");
        }
        if (!c.scene().loaded()) return ignored(command, "not loaded");
        const std::string target = c.scene().name() + "." + c.name();
        if (c.kind() == ControlKind::TextBox) {
            static_cast<TextBox&>(c).setText(value);
            log(runtime_->now(), target + ".Text = " + value);
        } else {
            static_cast<Label&>(c).setCaption(value);
            log(runtime_->now(), target + ".Caption = " + value);
        }
    } else if (verb == "dump") {
        if (rest.empty()) fail("dump needs SCENE or SCENE.CONTROL");
        dump(rest);
    } else if (verb == "shot") {
        if (rest.empty()) fail("shot needs a file name");
        // When no shot writer was given, the command is logged as ignored rather than failing.
        if (!shot_) return ignored(command, "not available");
        const std::string error = shot_(rest);
        if (!error.empty()) fail("cannot write " + script::shown(rest, std::string_view::npos) + ": " + error);
    } else if (verb == "save") {
        if (rest.empty()) fail("save needs a file name");
        save(command, rest);
    } else if (verb == "load") {
        if (rest.empty()) fail("load needs a file name");
        load(command, rest);
    } else if (verb == "keep") {
        keep(rest);
    } else if (verb == "restore") {
        restore(rest);
    } else if (verb == "echo") {
        log(runtime_->now(), "echo " + rest);
    } else {
        fail("unknown command '" + script::shown(verb) + "'");
    }
}

// A save is taken and loaded only between events: never inside a message
// box, where a handler waits half-run. A save or load that cannot be carried
// out ends the run (status 2) with the reason: whatever came after it in
// the script was written for a game that is not there. A refused load
// changes nothing.
void ScriptDriver::save(const std::string& command, const std::string& file) {
    // Without a writer the command is ignored. The capture is checked against the runtime before
    // anything is written, so a state that fails the check never reaches the disk. The "saved"
    // line is logged only after the write succeeds, because fail throws.
    if (!files_.write) return ignored(command, "not available");
    try {
        const SaveState save = SaveState::capture(*runtime_);
        save.check(*runtime_);
        files_.write(file, save.text());
    } catch (const SaveError& error) {
        fail("cannot save " + script::shown(file) + ": " + error.what());
    }
    log(runtime_->now(), "saved " + file);
}

void ScriptDriver::load(const std::string& command, const std::string& file) {
    // Read errors end the run before the game changes; restoreText then refuses the load while a
    // box is open.
    if (!files_.read) return ignored(command, "not available");
    std::string text;
    try {
        text = files_.read(file);
    } catch (const SaveError& error) {
        fail("cannot load " + script::shown(file) + ": " + error.what());
    }
    restoreText(text, "load " + script::shown(file));
    // At the game time the save was taken: the transcript goes on from there.
    log(runtime_->now(), "loaded " + file);
}

// The open box is raised as a SaveError so it gets the same "cannot load X: ..." or "cannot
// restore X: ..." wording as a parse or restore failure.
void ScriptDriver::restoreText(const std::string& text, const std::string& what) {
    try {
        if (runtime_->messageBoxOpen()) throw SaveError("message box open");
        SaveState::parse(text, *runtime_).restore(*runtime_);
    } catch (const SaveError& error) {
        fail("cannot " + what + ": " + error.what());
    }
}

// `keep NAME` keeps the game as it is now under NAME; `keep NAME <<` keeps
// the save whose lines follow, up to its `end` line (a recording carries a
// save from outside it so). Nothing is written anywhere.
void ScriptDriver::keep(const std::string& rest) {
    // The first word must pass isKeptName, and what follows must be exactly "<<" or nothing.
    const script::Words words = script::splitFirst(rest);
    const std::string name(words.verb);
    if (!script::isKeptName(name)) fail("keep needs a name (letters, digits, '-' or '_'), then nothing or <<");
    std::string text;
    if (words.rest == "<<") {
        text = readKeptText(name);
        try {
            // Parsing here only validates the given save against the runtime; the result is
            // dropped and the game is not changed.
            SaveState::parse(text, *runtime_);
        } catch (const SaveError& error) {
            fail("cannot keep the save given as " + name + ": " + error.what());
        }
    } else if (words.rest.empty()) {
        try {
            const SaveState save = SaveState::capture(*runtime_);
            save.check(*runtime_);
            text = save.text();
        } catch (const SaveError& error) {
            fail("cannot keep " + name + ": " + error.what());
        }
    } else {
        fail("keep needs a name, then nothing or <<");
    }
    // A name kept before is overwritten.
    kept_[name] = std::move(text);
    log(runtime_->now(), "kept " + name);
}

// The lines after `keep NAME <<`, the save's `end` line included.
std::string ScriptDriver::readKeptText(const std::string& name) {
    // Lines are taken raw and untrimmed, so only a line exactly "end" stops the read. Each line
    // advances lineNo_, so later errors point at the right line. The size check runs after each
    // appended line, so the text can pass kMaxSaveBytes by at most one line.
    std::string text, line;
    while (std::getline(in_, line)) {
        ++lineNo_;
        text += line;
        text += '\n';
        if (line == "end") return text;
        if (text.size() > kMaxSaveBytes) fail("the save given as " + name + " is too large to be a save");
    }
    fail("the save given as " + name + " has no 'end' line");
}

// Kept text is parsed afresh on every restore, so one kept save can be restored many times.
void ScriptDriver::restore(const std::string& name) {
    if (!script::isKeptName(name)) fail("restore needs the name of a kept save");
    const auto it = kept_.find(name);
    if (it == kept_.end()) fail("cannot restore " + name + ": nothing was kept as " + name);
    restoreText(it->second, "restore " + name);
    log(runtime_->now(), "restored " + name);
}

void ScriptDriver::dump(const std::string& path) {
    std::vector<Control*> controls;
    Scene* scene = nullptr;
    // A path without a dot names a whole scene; a path with a dot names a single control.
    if (path.find('.') == std::string::npos) {
        scene = runtime_->findScene(path);
        if (!scene) fail("unknown scene '" + script::shown(path) + "'");
        controls = scene->controls();
    } else {
        Control& c = control(path);
        scene = &c.scene();
        controls = {&c};
    }
    // The loaded check comes after the lookup, so unknown names still fail.
    if (!scene->loaded()) return ignored("dump " + path, "not loaded");

    // Sorts by kind rank, then by number, and stable_sort keeps scene order on ties. For example,
    // Label1, Image2, Image1 become Image1, Image2, Label1.
    std::stable_sort(controls.begin(), controls.end(), [](const Control* a, const Control* b) {
        const int ra = kindRank(a->kind()), rb = kindRank(b->kind());
        return ra != rb ? ra < rb : a->number() < b->number();
    });
    // Every line of one dump carries the same game time.
    const GameTime t = runtime_->now();
    for (const Control* c : controls) {
        const std::string p = scene->name() + "." + c->name() + ".";
        switch (c->kind()) {
            case ControlKind::Image: {
                const auto& i = static_cast<const Image&>(*c);
                log(t, p + "Left = " + toText(i.left()));
                log(t, p + "Top = " + toText(i.top()));
                log(t, p + "Visible = " + flag(i.visible()));
                log(t, p + "Picture = " + i.picture());
                break;
            }
            case ControlKind::Label: {
                const auto& l = static_cast<const Label&>(*c);
                log(t, p + "Caption = " + l.caption());
                log(t, p + "Visible = " + flag(l.visible()));
                break;
            }
            case ControlKind::CommandButton: {
                const auto& b = static_cast<const CommandButton&>(*c);
                log(t, p + "Caption = " + b.caption());
                log(t, p + "Visible = " + flag(b.visible()));
                break;
            }
            case ControlKind::TextBox:
                log(t, p + "Text = " + static_cast<const TextBox&>(*c).text());
                break;
            case ControlKind::Timer:
                log(t, p + "Interval = " + std::to_string(static_cast<const Timer&>(*c).interval()));
                break;
            // Lines print nothing.
            case ControlKind::Line: break;
        }
    }
}

}  // namespace zorb
