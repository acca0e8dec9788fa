// zorbland in the browser: the game on the page's canvas. The page passes
// the scene to start on (?start=FormN) as the one argument.
#include <cstddef>
#include <exception>
#include <set>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/Scene.h"
#include "scenes/Game.h"
#include "web/Bridge.h"
#include "screen/OwnTexts.h"
#include "web/WebDesktop.h"

// assets/pictures.list, built into the program: every picture's natural size;
// the pictures with an English drawing; the English catalogue.
extern const char* const kPictureList;
extern const char* const kEnglishPictures;
extern const unsigned char kEnglishCatalogue[];
extern const std::size_t kEnglishCatalogueSize;

namespace {

// Each line loses everything from a '#' on, then must read as a name, a width and a height; lines
// that do not are skipped, and a name listed again overwrites its earlier size. For example,
// "title 640 480 # x" gives sizes["title"] = {640, 480}.
std::map<std::string, zorb::Size> readPictureList(const std::string& text) {
    std::map<std::string, zorb::Size> sizes;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string name;
        zorb::Size size;
        if (fields >> name >> size.width >> size.height) sizes[name] = size;
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, zorb::Size> sizes = readPictureList(kPictureList);
    std::set<std::string> english;
    std::istringstream names(kEnglishPictures);
    for (std::string name; names >> name;) english.insert(name);
    zorb::web::WebDesktop desktop(
        [&sizes](const std::string& name) {
            const auto it = sizes.find(name);
            // A picture missing from the list gets a default Size rather than failing.
            return it == sizes.end() ? zorb::Size{} : it->second;
        },
        std::move(english));
    // The runtime is built on the desktop as its host and the game on the runtime, so the desktop
    // can only be attached afterwards.
    zorb::Runtime runtime(desktop);
    zorb::Game game(runtime);
    desktop.attach(runtime);
    std::vector<std::string> maps;
    for (const zorb::Scene* map : game.maps()) maps.push_back(map->name());
    desktop.setCheckpointScenes(std::move(maps));
    desktop.setGameOverScene(game.gameOver().name());

    zorb::screen::Language language = zorb::screen::Language::Japanese;
    bool fromCheckpoint = false;  // back to the last map after the game ended
    // argv[1] is the start scene, so flags begin at index 2; unknown flags are ignored.
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--canvas-log") desktop.logCanvas();
        if (flag == "--still") desktop.holdClock();
        if (flag.rfind("--lang=", 0) == 0) {
            // substr(7) skips "--lang="; an unknown code keeps the language chosen so far.
            language = zorb::screen::languageFromCode(flag.substr(7)).value_or(language);
        }
        if (flag == "--checkpoint") fromCheckpoint = true;
    }
    desktop.setLanguage(language, zorb::screen::Catalogue::fromMo(std::string_view(
                                      reinterpret_cast<const char*>(kEnglishCatalogue), kEnglishCatalogueSize)));

    zorb::Scene* start = nullptr;
    // An empty first argument means the normal start, not a scene lookup.
    if (argc > 1 && argv[1][0] != '\0') {
        start = game.findScene(argv[1]);
        if (!start) {
            zorb::web::page::failed(desktop.say(zorb::screen::texts::kNoSuchScene, argv[1]));
            return 1;
        }
    }
    try {
        desktop.run([&] {
            // When a checkpoint is asked for but none loads, the game starts as it would without
            // the flag.
            if (fromCheckpoint && desktop.loadCheckpoint()) return;
            if (start) {
                game.startAt(*start);
            } else {
                game.start();
            }
        });
    } catch (const zorb::Exit& exit) {
        zorb::web::page::ended();
        return exit.status;
    } catch (const std::exception& error) {
        zorb::web::page::failed(error.what());
        return 1;
    }
    return 0;
}
