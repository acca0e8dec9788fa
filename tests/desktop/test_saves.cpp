// Save states in the window: F5 and F9, the checkpoint kept at every map,
// and the way back after a game over, on the test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Windowed.h"
#include "runtime/SaveState.h"
#include "runtime/Scene.h"

namespace zorb::desktop {
using namespace zorb::screen;
namespace {

using namespace test;

std::string text(Game& game, const std::string& scene, const std::string& control) {
    return static_cast<TextBox*>(game.findScene(scene)->findControl(control))->text();
}

void pressKeyWith(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    push(e);
    e.type = SDL_KEYUP;
    push(e);
}

DesktopOptions withSaves(const std::string& dir) {
    std::filesystem::remove_all(dir);
    DesktopOptions o;
    o.saveDirectory = dir;
    o.checkpointScenes = {"Form3", "Form7", "Form9", "Form13", "Form14", "Form19", "Form25"};
    o.gameOverScene = "Form11";
    return o;
}

TEST(Saves, F5SavesAndF9LoadsTheGameAsItWas) {
    const std::string dir = tempFile("zorb_saves_quick");
    std::vector<std::string> notes, ys;
    DesktopOptions options = withSaves(dir);
    options.checkpointScenes.clear();  // F9 would fall back to the checkpoint
    const Played s = playWindowed("Form3", options, [&](TestClock& clock, Desktop& d, Game& game) {
        auto note = [&] { notes.push_back(d.session().note()); };
        auto y = [&] { ys.push_back(text(game, "Form3", "Text2")); };
        clock.at(100, [] { pressKey(SDLK_F9); });
        clock.at(150, note);
        clock.at(300, [] { pressKey(SDLK_UP); });
        clock.at(700, [] { pressKey(SDLK_F5); });
        clock.at(750, note);
        clock.at(900, [] { pressKey(SDLK_UP); });
        clock.at(1200, y);
        clock.at(1300, [] { pressKey(SDLK_F9); });
        clock.at(1350, note);
        clock.at(1400, y);
        clock.at(1500, [] { pressKey(SDLK_UP); });  // and the game plays on from there
        clock.at(1900, y);
        clock.finished = [&] { return clock.t >= 2000; };
    });
    EXPECT_EQ(notes, (std::vector<std::string>{"セーブがまだありません", "セーブしました", "ロードしました"}));
    EXPECT_EQ(ys, (std::vector<std::string>{"1440", "2160", "1440"}));
    std::filesystem::remove_all(dir);
}

TEST(Saves, ASaveWaitsUntilTheMessageIsClosed) {
    const std::string dir = tempFile("zorb_saves_box");
    std::string note;
    playWindowed("Form3", withSaves(dir), [&](TestClock& clock, Desktop& d, Game&) {
        clock.at(300, [] { pressKey(SDLK_LEFT); });  // onto the town's sign: a box
        clock.at(600, [] { pressKey(SDLK_F5); });
        clock.at(650, [&] { note = d.session().note(); });
        clock.finished = [&] { return clock.t >= 1000; };
    });
    EXPECT_EQ(note, "メッセージを閉じてから");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "quick.save"));
    std::filesystem::remove_all(dir);
}

// Lost on the thorns of the second town: the window offers the way back,
// and Shift+F9 puts the hero back in the town as he entered it.
TEST(Saves, ShiftF9GoesBackToTheLastMapAfterAGameOver) {
    const std::string dir = tempFile("zorb_saves_checkpoint");
    DesktopOptions options = withSaves(dir);
    options.record = tempFile("zorb_saves_checkpoint.rec");
    std::string hint, hintAfter, hp;
    bool overShown = false, townBack = false, overGone = false;
    const Played s = playWindowed("Form13", options, [&](TestClock& clock, Desktop& d, Game& game) {
        clock.at(100, [&] { static_cast<TextBox*>(game.findScene("Form4")->findControl("Text1"))->setText("5"); });
        clock.at(300, [] { pressKey(SDLK_UP); });
        clock.at(700, [] { pressKey(SDLK_UP); });  // onto the thorns
        clock.at(1100, [] { pressKey(SDLK_RETURN); });  // "ポッチーは目の前が真っ暗になった！"
        clock.at(1500, [&] {
            overShown = game.findScene("Form11")->visible();
            hint = d.session().interaction().hint;
        });
        clock.at(1600, [] { pressKeyWith(SDLK_F9, KMOD_LSHIFT); });
        clock.at(1700, [&] {
            townBack = game.findScene("Form13")->visible();
            overGone = !game.findScene("Form11")->loaded();
            hp = text(game, "Form4", "Text1");
            hintAfter = d.session().interaction().hint;
        });
        clock.finished = [&] { return clock.t >= 2000; };
    });
    EXPECT_TRUE(overShown);
    EXPECT_EQ(hint, "F9: 最後のセーブをロード · Shift+F9: 最後のマップに戻る");
    EXPECT_TRUE(townBack);
    EXPECT_TRUE(overGone);
    EXPECT_EQ(hp, "100");
    EXPECT_TRUE(hintAfter.empty());
    EXPECT_NE(s.recording.find("\nrestore checkpoint\n"), std::string::npos) << s.recording;
    std::filesystem::remove_all(dir);
    std::filesystem::remove(options.record);
}

// Lost in a battle without ever pressing F5: F9 is back in the town the
// battle started from.
TEST(Saves, F9WithNoQuickSaveGoesBackToTheLastMap) {
    const std::string dir = tempFile("zorb_saves_battle");
    bool battle = false, over = false, town = false;
    std::string note;
    playWindowed("Form3", withSaves(dir), [&](TestClock& clock, Desktop& d, Game& game) {
        // The doctor's technique learnt: the grass cell starts the ghost battle.
        clock.at(100, [&] {
            static_cast<TextBox*>(game.findScene("Form4")->findControl("Text10"))->setText("1");
            static_cast<TextBox*>(game.findScene("Form4")->findControl("Text1"))->setText("-1");
        });
        clock.at(200, [&] {
            auto* town3 = game.findScene("Form3");
            static_cast<TextBox*>(town3->findControl("Text1"))->setText("5040");
            static_cast<TextBox*>(town3->findControl("Text2"))->setText("2160");
        });
        clock.at(300, [] { pressKey(SDLK_LEFT); });  // onto the grass at (4320, 2160)
        clock.at(800, [&] { battle = game.findScene("Form10")->visible(); });
        clock.at(900, [&] { clickControl(d, *game.findScene("Form10")->findControl("Command1")); });
        // Enter through the battle's messages, and no more: on GAME OVER the focused
        // button is the one that ends the game.
        for (std::uint64_t t = 1000; t < 9100; t += 250) clock.at(t, [] { pressKey(SDLK_RETURN); });
        clock.at(9500, [&] { over = game.findScene("Form11")->visible(); });
        clock.at(9600, [] { pressKey(SDLK_F9); });
        clock.at(9700, [&] {
            town = game.findScene("Form3")->visible() && !game.findScene("Form11")->loaded();
            note = d.session().note();
        });
        clock.finished = [&] { return clock.t >= 10000; };
    });
    EXPECT_TRUE(battle);
    EXPECT_TRUE(over) << "the ghost wins against a hero below 0 HP";
    EXPECT_TRUE(town);
    EXPECT_EQ(note, "ロードしました");
    std::filesystem::remove_all(dir);
}

// A session with a load in it replays to the same game, in a window and
// headless, and recorded again equals the original.
TEST(Saves, ARecordingWithALoadInItReplaysTheSameGame) {
    const std::string dir = tempFile("zorb_saves_replay");
    DesktopOptions options = withSaves(dir);
    options.record = tempFile("zorb_saves_replay.rec");
    const Played played = playWindowed("Form3", options, [](TestClock& clock, Desktop&, Game&) {
        clock.at(300, [] { pressKey(SDLK_UP); });
        clock.at(600, [] { pressKey(SDLK_F5); });
        clock.at(900, [] { pressKey(SDLK_LEFT); });
        clock.at(1300, [] { pressKey(SDLK_F9); });
        clock.at(1600, [] { pressKey(SDLK_RIGHT); });
        clock.finished = [&] { return clock.t >= 2000; };
    });
    ASSERT_NE(played.recording.find("\nrestore quick\n"), std::string::npos) << played.recording;
    EXPECT_EQ(playHeadless("Form3", played.recording), played.transcript);

    DesktopOptions again = withSaves(dir + "_again");
    again.replay = options.record;
    again.record = tempFile("zorb_saves_replay_again.rec");
    const Played replayed = playWindowed("Form3", again, [](TestClock& clock, Desktop& d, Game&) {
        clock.finished = [&d] { return !d.session().replaying(); };
    });
    EXPECT_EQ(replayed.transcript, played.transcript);
    EXPECT_EQ(replayed.recording, played.recording);
    for (const std::string& f : {options.record, again.record}) std::filesystem::remove(f);
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(dir + "_again");
}

// Lost with Enter mashed through the defeat: GAME OVER stays (its only
// button, which ends the game, does not start with the focus), F5 keeps no
// save there, a save that is on GAME OVER is refused, and F9 goes back.
TEST(Saves, GameOverTakesNoStrayEnterAndNoSave) {
    const std::string dir = tempFile("zorb_saves_over");
    std::string saveNote, refused, loadNote;
    bool stillOver = false, focusNone = false, town = false;
    playWindowed("Form13", withSaves(dir), [&](TestClock& clock, Desktop& d, Game& game) {
        clock.at(100, [&] { static_cast<TextBox*>(game.findScene("Form4")->findControl("Text1"))->setText("5"); });
        clock.at(300, [] { pressKey(SDLK_UP); });
        clock.at(700, [] { pressKey(SDLK_UP); });  // onto the thorns
        for (std::uint64_t t = 1100; t < 3000; t += 300) clock.at(t, [] { pressKey(SDLK_RETURN); });
        clock.at(1400, [] { pressKey(SDLK_SPACE); });
        clock.at(3100, [&] {
            stillOver = game.findScene("Form11")->visible();
            focusNone = d.session().focus().control() == nullptr;
        });
        clock.at(3200, [] { pressKey(SDLK_F5); });
        clock.at(3250, [&] { saveNote = d.session().note(); });
        clock.at(3300, [&] { refused = d.session().restore(SaveState::capture(d.session().runtime()).text()); });
        clock.at(3400, [] { pressKey(SDLK_F9); });
        clock.at(3450, [&] {
            town = game.findScene("Form13")->visible() && !game.findScene("Form11")->loaded();
            loadNote = d.session().note();
        });
        clock.finished = [&] { return clock.t >= 3600; };
    });
    EXPECT_TRUE(stillOver) << "Enter and Space on GAME OVER ended the game";
    EXPECT_TRUE(focusNone);
    EXPECT_EQ(saveNote, "GAME OVER ではセーブできません: F9 で最後のセーブをロード");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "quick.save"));
    EXPECT_EQ(refused, "that save is on GAME OVER");
    EXPECT_TRUE(town);
    EXPECT_EQ(loadNote, "ロードしました");
    std::filesystem::remove_all(dir);
}

// The lines of a recording that keep and restore saves, a carried save as
// its first line.
std::vector<std::string> saveLines(const std::string& recording) {
    std::vector<std::string> out;
    std::istringstream in(recording);
    bool carried = false;
    for (std::string line; std::getline(in, line);) {
        if (carried) {
            carried = line != "end";
        } else if (line.rfind("keep ", 0) == 0 || line.rfind("restore ", 0) == 0 || line.rfind("load ", 0) == 0) {
            out.push_back(line);
            carried = line.size() > 3 && line.compare(line.size() - 3, 3, " <<") == 0;
        }
    }
    return out;
}

// The recording played headless with a `save` after each keep, restore and
// load: the game at each of them, as Played::saves has it for a window.
std::vector<std::string> headlessSaves(const std::string& start, const std::string& recording,
                                       const std::string& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string script;
    std::vector<std::string> files;
    std::istringstream in(recording);
    bool carried = false;
    for (std::string line; std::getline(in, line);) {
        script += line + "\n";
        if (carried) {
            carried = line != "end";
            if (carried) continue;
        } else if (line.rfind("keep ", 0) == 0 || line.rfind("restore ", 0) == 0 || line.rfind("load ", 0) == 0) {
            carried = line.size() > 3 && line.compare(line.size() - 3, 3, " <<") == 0;
            if (carried) continue;
        } else {
            continue;
        }
        files.push_back(dir + "/" + std::to_string(files.size()) + ".save");
        script += "save " + files.back() + "\n";
    }
    playHeadless(start, script);
    std::vector<std::string> saves;
    for (const std::string& f : files) {
        try {
            saves.push_back(files::readSaveFile(f));
        } catch (const std::exception& e) {
            saves.push_back(std::string("no save: ") + e.what());
        }
    }
    std::filesystem::remove_all(dir);
    return saves;
}

void expectSameSaves(const std::vector<std::string>& got, const std::vector<std::string>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i] == want[i]) << what << ": save " << i << " differs";
}

// The recording of `played` replayed headless and in a window (and recorded
// again there) goes through the very same games, byte for byte, reading no
// save file: the transcripts, the game at every keep and restore, and the
// recording made of the replay all agree.
void expectReplaysAgree(const std::string& start, const Played& played, const std::string& recordingFile,
                        const std::string& work) {
    EXPECT_EQ(playHeadless(start, played.recording), played.transcript) << played.recording;
    expectSameSaves(headlessSaves(start, played.recording, work + "_headless"), played.saves, "headless");

    DesktopOptions again = withSaves(work + "_again");
    again.replay = recordingFile;
    again.record = work + "_again.rec";
    const Played replayed = playWindowed(start, again, [](TestClock& clock, Desktop& d, Game&) {
        clock.finished = [&d] { return !d.session().replaying(); };
    });
    EXPECT_EQ(replayed.transcript, played.transcript);
    expectSameSaves(replayed.saves, played.saves, "window");
    EXPECT_TRUE(replayed.recording == played.recording) << "recorded again:\n" << replayed.recording;
    std::filesystem::remove_all(work + "_again");
    std::filesystem::remove(again.record);
}

// F5, F9, F5, Shift+F9 and F9, with the save files changed and deleted
// behind the game's back: each load is recorded as what it loaded, so the
// recording plays the session again with the save folder gone. (A recorded
// F9 once named the quick save's file, and a replay loaded the later save
// at the first F9.)
TEST(Saves, ARecordingHoldsItsSavesAndReplaysWithoutTheFiles) {
    const std::string dir = tempFile("zorb_saves_held");
    DesktopOptions options = withSaves(dir);
    options.record = tempFile("zorb_saves_held.rec");
    const std::string quick = dir + "/quick.save", checkpoint = dir + "/checkpoint.save";
    std::vector<std::string> at;
    const Played played = playWindowed("Form3", options, [&](TestClock& clock, Desktop&, Game& game) {
        auto where = [&] { at.push_back(text(game, "Form3", "Text1") + "," + text(game, "Form3", "Text2")); };
        clock.at(300, [] { pressKey(SDLK_UP); });
        clock.at(600, [] { pressKey(SDLK_F5); });
        clock.at(900, [] { pressKey(SDLK_UP); });
        clock.at(1300, [] { pressKey(SDLK_F9); });  // the first F5, never the second
        clock.at(1400, where);
        clock.at(1600, [] { pressKey(SDLK_LEFT); });
        clock.at(1900, [] { pressKey(SDLK_F5); });
        clock.at(2100, [&] {
            files::writeSaveFile(checkpoint, files::readSaveFile(quick));
            std::filesystem::remove(quick);
        });
        clock.at(2300, [] { pressKeyWith(SDLK_F9, KMOD_LSHIFT); });  // the checkpoint, as changed
        clock.at(2400, where);
        clock.at(2600, [] { pressKey(SDLK_UP); });
        clock.at(2900, [] { pressKey(SDLK_F9); });  // no quick save: the checkpoint kept at the load
        clock.at(3000, where);
        clock.at(3200, [] { pressKey(SDLK_F5); });
        clock.finished = [&] { return clock.t >= 3500; };
    });
    EXPECT_EQ(at, (std::vector<std::string>{"5760,2160", "5040,2160", "5040,2160"}));
    EXPECT_EQ(saveLines(played.recording),
              (std::vector<std::string>{"keep checkpoint", "keep quick", "restore quick", "keep checkpoint",
                                        "keep quick", "keep checkpoint <<", "restore checkpoint", "keep checkpoint",
                                        "restore checkpoint", "keep checkpoint", "keep quick"}))
        << played.recording;
    EXPECT_EQ(played.saves.size(), 11u);

    std::filesystem::remove_all(dir);
    expectReplaysAgree("Form3", played, options.record, dir);
    std::filesystem::remove(options.record);
}

// --load: the recording starts with the save the game started from.
TEST(Saves, ARecordingStartedFromASaveCarriesIt) {
    const std::string dir = tempFile("zorb_saves_start");
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/start.save";
    playHeadless("Form3", "wait 300\nclick Form3.Command1\nwait 400\nsave " + file + "\n");
    DesktopOptions options = withSaves(dir + "_slots");
    options.record = tempFile("zorb_saves_start.rec");
    options.loadedSave = files::readSaveFile(file);
    const Played played = playWindowed("Form3", options, [](TestClock& clock, Desktop&, Game&) {
        clock.at(300, [] { pressKey(SDLK_LEFT); });
        clock.finished = [&] { return clock.t >= 800; };
    });
    EXPECT_EQ(played.recording.rfind("keep start <<\nzorbland-save 1\n", 0), 0u) << played.recording;
    EXPECT_EQ(saveLines(played.recording), (std::vector<std::string>{"keep start <<", "restore start", "keep checkpoint"}));
    EXPECT_NE(std::find(played.transcript.begin(), played.transcript.end(), "700 restored start"),
              played.transcript.end());

    std::filesystem::remove_all(dir);
    expectReplaysAgree("Form3", played, options.record, dir);
    std::filesystem::remove_all(dir + "_slots");
    std::filesystem::remove(options.record);
}

// A save the replay cannot have stops it there, with one note: the rest of
// the recording was played on another game. The player has the game.
TEST(Saves, AReplayStopsWhereItsSaveCannotBeHad) {
    const struct {
        const char* line;
        const char* note;  // how the note begins
    } cases[] = {
        {"restore quick", "再生を止めました: cannot restore quick: nothing was kept as quick"},
        {"keep quick <<\nzorbland-save 1\nnonsense\nend\nrestore quick", "再生を止めました: cannot keep quick: "},
        {"load /nonexistent-zorbland-dir/quick.save",
         "再生を止めました: cannot load /nonexistent-zorbland-dir/quick.save: "},
    };
    for (const auto& c : cases) {
        const std::string recording = tempFile("zorb_saves_stop.rec");
        std::ofstream(recording) << "wait 500\n" << c.line << "\nwait 300\nclick Form3.Command1\nwait 1000\n";
        DesktopOptions options;
        options.replay = recording;
        std::string note;
        bool replaying = true;
        std::vector<std::string> ys;
        playWindowed("Form3", options, [&](TestClock& clock, Desktop& d, Game& game) {
            clock.at(700, [&] {
                note = d.session().note();
                replaying = d.session().replaying();
            });
            clock.at(1200, [&] { ys.push_back(text(game, "Form3", "Text2")); });
            clock.at(1300, [] { pressKey(SDLK_UP); });
            clock.at(1700, [&] { ys.push_back(text(game, "Form3", "Text2")); });
            clock.finished = [&] { return clock.t >= 2000; };
        });
        EXPECT_EQ(note.rfind(c.note, 0), 0u) << c.line << ": " << note;
        EXPECT_FALSE(replaying) << c.line;
        EXPECT_EQ(ys, (std::vector<std::string>{"2880", "2160"})) << c.line << ": the recorded ↑ was not played, "
                                                                      "the player's was";
        std::filesystem::remove(recording);
    }
}

}  // namespace
}  // namespace zorb::desktop
