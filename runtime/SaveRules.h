#pragma once

#include <string>
#include <vector>

namespace zorb {

// What the game's own play never leaves behind, told to the runtime by the
// game (the runtime knows no scene by name). The save reader refuses a save
// that breaks one of these, so a save it accepts is a game that can be drawn
// and played on; a runtime with no rules checks a save only for itself.
struct SaveRules {
    // The scene the game opens on, the only one that runs before the store.
    std::string opening;
    // The store: loaded by the opening and kept to the end, never on the
    // screen, never the only scene shown.
    std::string store;
    // At most one of these is loaded at a time (the maps).
    std::vector<std::string> exclusive;
    // When one of these is loaded, no scene but the store is (the game over).
    std::vector<std::string> alone;

    // A scene called with a return code, which the caller writes into
    // `field` right after showing it: the codes there are, and for each the
    // scene it goes back to and whether that scene is still loaded beneath
    // it (and so its caller) or closed itself when it called.
    struct Return {
        std::string code;
        std::string scene;
        bool callerOpen = false;
    };
    struct Called {
        std::string scene;
        std::string field;
        std::vector<Return> returns;
    };
    std::vector<Called> called;
};

}  // namespace zorb
