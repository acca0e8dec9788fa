// zorbland: starts the game in a window, or headless under a script.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/Desktop.h"
#include "desktop/files/SaveFile.h"
#include "desktop/Pictures.h"
#include "desktop/Languages.h"
#include "desktop/Screenshots.h"
#include "runtime/Runtime.h"
#include "runtime/SaveState.h"
#include "runtime/Scene.h"
#include "scenes/Game.h"
#include "script/ScriptDriver.h"

namespace {

// Printed whole to standard output by --help or -h, which then ends with status 0 before any other
// option is looked at.
constexpr const char* kUsage =
    "usage: zorbland [--start SCENE | --load FILE] [--scale X] [--lang ja|en]\n"
    "                [--fullscreen] [--record FILE] [--replay FILE]\n"
    "       zorbland --headless --script FILE|- [--start SCENE | --load FILE] [--scale X]\n"
    "                [--lang ja|en]\n"
    "\n"
    "ZORBLAND, a small role-playing game in Japanese and English: played in a window with the\n"
    "mouse, the keyboard alone or a gamepad, or headless under a script.\n"
    "\n"
    "  --start SCENE     start on SCENE (Form1..Form34) instead of the title\n"
    "  --load FILE       start where the save FILE left the game\n"
    "  --scale X         draw everything X times as large, 0.5 to 8, fractions allowed\n"
    "                    (default: the largest that fits the screen)\n"
    "  --lang ja|en      draw the game in Japanese or English (default: the language\n"
    "                    chosen with F2 last time, else your locale's; headless: ja)\n"
    "  --fullscreen      start in fullscreen (F11 or Alt+Enter toggles it)\n"
    "  --record FILE     write the session to FILE as a script\n"
    "  --replay FILE     play a recording back in the window, then play on\n"
    "  --headless        run with no window, on a clock that jumps, driven by a script\n"
    "  --script FILE     the script to run ('-' reads standard input)\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "\n"
    "In the window, the whole game plays with the keyboard alone:\n"
    "  arrow keys        press the front window's arrow buttons; held down, walk\n"
    "                    (in a window without arrows they move the focus)\n"
    "  Tab, Shift+Tab    move the focus between the front window's buttons, pictures\n"
    "                    and labels that react to a click\n"
    "  Space, Enter      press the focused one, or a message box's OK (so does Escape)\n"
    "  F5                save the game (not while a message is open, not on GAME OVER)\n"
    "  F9                load that save (before the first F5: the last map)\n"
    "  Shift+F9          back to the last map entered\n"
    "  F2                Japanese or English (remembered)\n"
    "  F11, Alt+Enter    fullscreen on and off\n"
    "  F12               a screenshot into your pictures directory\n"
    "  gamepad           D-pad or left stick: arrows; A: press; B: OK; shoulders: focus;\n"
    "                    Start: fullscreen\n";

// Filled by main's argument loop, checked there for combinations once every argument is read, then
// handed to runHeadless or runWindowed; each optional stays empty when its option is absent.
struct Options {
    bool headless = false;
    std::optional<std::string> script;
    std::optional<std::string> start;
    // Absent, headless draws at 1 and the window passes 0, which Desktop::open takes as "the
    // largest scale that fits the usable display".
    std::optional<float> scale;
    bool fullscreen = false;
    std::optional<std::string> record;
    std::optional<std::string> replay;
    std::optional<std::string> load;
    // Absent, headless draws in Japanese, while the window takes the remembered language and then
    // the locale's.
    std::optional<zorb::screen::Language> language;
};

// "1.5", "2", "0.75": plain decimals only, so "1e1" or "nan" never pass.
std::optional<float> parseScale(const std::string& text) {
    // Six characters at most, digits and a single dot, never a leading dot: "1.5" and "2." pass,
    // ".5", "1.2.3" and "1e1" do not. Because the first character is then always a digit,
    // std::stof cannot throw here.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789.") != std::string::npos ||
        text.front() == '.' || std::count(text.begin(), text.end(), '.') > 1) {
        return std::nullopt;
    }
    const float scale = std::stof(text);
    // Format and range are separate: "0.4" and "10" are well formed but refused here.
    if (scale < 0.5f || scale > 8.0f) return std::nullopt;
    return scale;
}

// Returns the usage status 2 so that callers can write `return usageError(...)`.
int usageError(const std::string& message) {
    std::cerr << "zorbland: " << message << " (see zorbland --help)\n";
    return 2;
}

// The save FILE, read and checked against the game; nothing, with one line
// on standard error, when it is refused.
std::optional<std::string> checkedSave(const zorb::Runtime& runtime, const std::string& file) {
    // The parse only validates: its result is dropped and the raw text is returned. Only SaveError
    // is caught; any other exception goes to the caller.
    try {
        std::string text = zorb::files::readSaveFile(file);
        zorb::SaveState::parse(text, runtime);
        return text;
    } catch (const zorb::SaveError& error) {
        std::cerr << "zorbland: cannot load " << file << ": " << error.what() << "\n";
        return std::nullopt;
    }
}

// Puts the game where a save left it, before it is played; false when the
// save is refused.
bool loadSave(zorb::Runtime& runtime, const std::string& file) {
    const std::optional<std::string> text = checkedSave(runtime, file);
    if (!text) return false;
    // The text is parsed a second time, now to restore it into the runtime.
    zorb::SaveState::parse(*text, runtime).restore(runtime);
    // The same line goes to the host's log as the game's other events, so a headless transcript
    // shows the load.
    runtime.host().log(runtime.now(), "loaded " + file);
    return true;
}

// The scene --start names, or nullptr with one line on standard error.
zorb::Scene* startScene(const zorb::Game& game, const std::string& name) {
    zorb::Scene* scene = game.findScene(name);
    if (!scene) {
        // The returned status is dropped; scene is null here, so the function returns nullptr
        // below and the caller supplies status 2.
        usageError("unknown scene '" + name + "'");
    } else if (scene == game.findScene("Form4")) {
        // The store holds the game's state in controls nobody ever sees.
        usageError("Form4 is the game's store and is never shown; start on another scene");
        return nullptr;
    }
    return scene;
}

// Status 1, unlike the usage errors' 2: the arguments were fine, but the output went away.
int transcriptLost(const std::string& reason) {
    std::cerr << "zorbland: cannot write the transcript to standard output: " << reason << "\n";
    return 1;
}

int runHeadless(const Options& options) {
    // Checked before any file is opened: a file opened now would take the
    // closed descriptor, and the transcript would be written into it.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) return transcriptLost(std::strerror(errno));
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*options.script != "-") {
        std::error_code ec;
        // With an error code, a path that cannot be inspected counts as "not a directory", and the
        // open below then reports errno.
        if (std::filesystem::is_directory(*options.script, ec)) {
            std::cerr << "zorbland: cannot read script " << *options.script << ": it is a directory\n";
            return 2;
        }
        // file is declared before the driver, so the stream outlives everything that reads from
        // it.
        file.open(*options.script);
        if (!file) {
            std::cerr << "zorbland: cannot read script " << *options.script << ": " << std::strerror(errno)
                      << "\n";
            return 2;
        }
        in = &file;
    }
    // The script's name goes in as written, "-" included; the transcript goes to standard output.
    zorb::ScriptDriver driver(*in, *options.script, std::cout);
    zorb::Runtime runtime(driver);
    zorb::Game game(runtime);
    // Attached only after the Game is built, so the driver sees the runtime with every scene in
    // it.
    driver.attach(runtime);
    // Headless runs are drawn in Japanese unless asked, whatever the machine's locale.
    zorb::desktop::Screenshots shots(runtime, options.scale.value_or(1), {},
                                     options.language.value_or(zorb::screen::Language::Japanese));
    // The lambda holds shots by reference; shots lives until this function returns, past
    // driver.run.
    driver.setShotWriter([&shots](const std::string& file) { return shots.write(file); });
    driver.setSaveFiles({zorb::files::readSaveFile, zorb::files::writeSaveFile});

    zorb::Scene* start = nullptr;
    // The assignment inside the condition keeps the scene for the start below; a refused name ends
    // the run before anything starts.
    if (options.start && !(start = startScene(game, *options.start))) return 2;
    try {
        // A save takes the place of both starts; main already refuses --load with --start.
        if (options.load) {
            if (!loadSave(runtime, *options.load)) return 2;
        } else if (start) {
            game.startAt(*start);
        } else {
            game.start();
        }
        driver.run();
    } catch (const zorb::Exit& exit) {
        return exit.status;
    } catch (const zorb::ScriptError& error) {
        // Flushed first so that, with stdio unsynced, the transcript written so far reaches the
        // output before the error line.
        std::cout.flush();
        std::cerr << "zorbland: " << error.what() << "\n";
        return 2;
    } catch (const zorb::TranscriptError& error) {
        return transcriptLost(error.what());
    }
    return 0;
}

int runWindowed(const Options& options) {
    zorb::desktop::DesktopOptions desktopOptions;
    // 0 makes Desktop::open pick fittingScale for the usable display area.
    desktopOptions.scale = options.scale.value_or(0);
    desktopOptions.fullscreen = options.fullscreen;
    desktopOptions.record = options.record.value_or("");
    desktopOptions.replay = options.replay.value_or("");
    // An explicit --lang wins; otherwise the language remembered from F2, then the locale's.
    desktopOptions.language = options.language ? *options.language
                                               : zorb::desktop::rememberedLanguage().value_or(
                                                     zorb::desktop::localeLanguage());
    zorb::desktop::Desktop desktop(desktopOptions);
    zorb::Runtime runtime(desktop);
    zorb::Game game(runtime);
    // Names only: the session keeps checkpoints on entering these map scenes and treats the
    // game-over scene apart.
    for (const zorb::Scene* map : game.maps()) desktop.options().checkpointScenes.push_back(map->name());
    desktop.options().gameOverScene = game.gameOver().name();
    zorb::Scene* start = nullptr;
    if (options.start && !(start = startScene(game, *options.start))) return 2;
    // Checked after the start scene so that a bad --start is reported first; both happen before
    // any window exists.
    if (options.load) {
        // Checked now, so that a refused save opens no window; the window
        // restores it when the game starts.
        const std::optional<std::string> save = checkedSave(runtime, *options.load);
        if (!save) return 2;
        // Desktop::run restores this text through loadAtStart after the start callback, which then
        // does nothing.
        desktop.options().loadedSave = *save;
    }
    try {
        desktop.attach(runtime);  // first, so that a recording is checked against the game
        desktop.open();
        // Desktop::run never returns: it loops until Exit is thrown, and the status it carries is
        // 1 when writing the recording failed.
        desktop.run([&] {
            if (options.load) return;  // the game goes on from the save
            if (start) {
                game.startAt(*start);
            } else {
                game.start();
            }
        });
    } catch (const zorb::Exit& exit) {
        return exit.status;
    } catch (const zorb::desktop::DesktopError& error) {
        std::cerr << "zorbland: " << error.what() << "\n";
        return 1;
    } catch (const zorb::desktop::MissingPicture& error) {
        std::cerr << "zorbland: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "zorbland: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Unsynced iostreams buffer on their own, which is why error paths flush cout before writing
    // to cerr.
    std::ios::sync_with_stdio(false);
    Options options;
    // The program name is skipped; an empty vector when no arguments are given.
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Which of two would count is anyone's guess: refuse to guess.
        if (a.rfind("--", 0) == 0 && !given.insert(a).second) return usageError(a + " is given twice");
        // Advances i past the value so the loop does not read it as an option; at the last
        // argument it yields nothing and i stays put.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--version") {
            std::cout << "zorbland " << ZORB_VERSION << "\n";
            return 0;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--script") {
            options.script = value();
            if (!options.script) return usageError("--script needs a file name or -");
        } else if (a == "--start") {
            options.start = value();
            if (!options.start) return usageError("--start needs a scene name");
        } else if (a == "--scale") {
            const auto n = value();
            // A missing value and a malformed or out-of-range one give the same message.
            const std::optional<float> scale = n ? parseScale(*n) : std::nullopt;
            if (!scale) return usageError("--scale needs a number from 0.5 to 8, such as 1.5");
            options.scale = *scale;
        } else if (a == "--fullscreen") {
            options.fullscreen = true;
        } else if (a == "--record") {
            options.record = value();
            if (!options.record) return usageError("--record needs a file name");
        } else if (a == "--load") {
            options.load = value();
            if (!options.load) return usageError("--load needs a save file");
        } else if (a == "--lang") {
            const auto code = value();
            // An unknown code leaves language empty, caught on the next line.
            options.language = code ? zorb::screen::languageFromCode(*code) : std::nullopt;
            if (!options.language) return usageError("--lang needs ja or en");
        } else if (a == "--replay") {
            options.replay = value();
            if (!options.replay) return usageError("--replay needs a file name");
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    // Combinations are checked only after every argument is read, so the order on the command line
    // does not matter.
    if (options.load && options.start) return usageError("--load and --start cannot be used together");
    if (options.headless) {
        if (!options.script) return usageError("--headless needs --script FILE");
        // Options that only the window can use are refused headless rather than ignored.
        if (options.fullscreen || options.record || options.replay) {
            return usageError("--fullscreen, --record and --replay need the window (drop --headless)");
        }
        return runHeadless(options);
    }
    // A script only drives headless runs, so it is refused in the window.
    if (options.script) return usageError("--script needs --headless");
    return runWindowed(options);
}
