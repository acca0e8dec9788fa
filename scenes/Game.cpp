/*
 * Builds the game's one instance of each scene, owns them for the whole run, and hands the runtime
 * the rules a save must satisfy. Scenes are made in the order the reference members are declared,
 * which is also the order they register with the runtime through the Scene constructor. owned_
 * holds them, and the public references point into it. saveRules reads the finished scenes' names,
 * so it runs only after every scene exists; start and startAt open the first screens.
 */
#include "scenes/Game.h"

#include <initializer_list>
#include <string>
#include <type_traits>

#include "runtime/Runtime.h"
#include "scenes/story/Form1.h"
#include "scenes/story/Form2.h"
#include "scenes/maps/Form3.h"
#include "state/Form4.h"
#include "scenes/shop/Form5.h"
#include "scenes/shop/Form6.h"
#include "scenes/maps/Form7.h"
#include "scenes/minigames/Form8.h"
#include "scenes/maps/Form9.h"
#include "scenes/battles/Form10.h"
#include "scenes/story/Form11.h"
#include "scenes/battles/Form12.h"
#include "scenes/maps/Form13.h"
#include "scenes/maps/Form14.h"
#include "scenes/minigames/Form15.h"
#include "scenes/minigames/Form16.h"
#include "scenes/story/Form17.h"
#include "scenes/minigames/Form18.h"
#include "scenes/maps/Form19.h"
#include "scenes/battles/Form20.h"
#include "scenes/story/Form21.h"
#include "scenes/story/Form22.h"
#include "scenes/minigames/Form23.h"
#include "scenes/minigames/Form24.h"
#include "scenes/maps/Form25.h"
#include "scenes/minigames/Form26.h"
#include "scenes/minigames/Form27.h"
#include "scenes/story/Form28.h"
#include "scenes/minigames/Form29.h"
#include "scenes/minigames/Form30.h"
#include "scenes/minigames/Form31.h"
#include "scenes/story/Form32.h"
#include "scenes/story/Form33.h"
#include "scenes/story/Form34.h"

namespace zorb {

template <class S>
S& Game::make() {
    // The store knows only the runtime; every other scene knows the catalogue.
    std::unique_ptr<S> scene;
    // Scenes constructible from Game& get the catalogue; the rest get only the runtime.
    if constexpr (std::is_constructible_v<S, Game&>) {
        scene = std::make_unique<S>(*this);
    } else {
        scene = std::make_unique<S>(runtime_);
    }
    // Taken before the move: moving the unique_ptr leaves the scene object where it is, so the
    // reference stays valid for as long as owned_ holds it.
    S& ref = *scene;
    owned_.push_back(std::move(scene));
    return ref;
}

// Members initialise in declaration order, not in the order of this list: runtime_ and owned_ are
// declared before the references, and must stay so, because make pushes into owned_.
Game::Game(Runtime& runtime)
    : runtime_(runtime),
      Form1(make<zorb::Form1>()),
      Form2(make<zorb::Form2>()),
      Form3(make<zorb::Form3>()),
      Form4(make<zorb::Form4>()),
      Form5(make<zorb::Form5>()),
      Form6(make<zorb::Form6>()),
      Form7(make<zorb::Form7>()),
      Form8(make<zorb::Form8>()),
      Form9(make<zorb::Form9>()),
      Form10(make<zorb::Form10>()),
      Form11(make<zorb::Form11>()),
      Form12(make<zorb::Form12>()),
      Form13(make<zorb::Form13>()),
      Form14(make<zorb::Form14>()),
      Form15(make<zorb::Form15>()),
      Form16(make<zorb::Form16>()),
      Form17(make<zorb::Form17>()),
      Form18(make<zorb::Form18>()),
      Form19(make<zorb::Form19>()),
      Form20(make<zorb::Form20>()),
      Form21(make<zorb::Form21>()),
      Form22(make<zorb::Form22>()),
      Form23(make<zorb::Form23>()),
      Form24(make<zorb::Form24>()),
      Form25(make<zorb::Form25>()),
      Form26(make<zorb::Form26>()),
      Form27(make<zorb::Form27>()),
      Form28(make<zorb::Form28>()),
      Form29(make<zorb::Form29>()),
      Form30(make<zorb::Form30>()),
      Form31(make<zorb::Form31>()),
      Form32(make<zorb::Form32>()),
      Form33(make<zorb::Form33>()),
      Form34(make<zorb::Form34>()) {
    // This comes after every scene is built, since saveRules takes the names of several of them.
    runtime.setSaveRules(saveRules());
}

// The shape every moment of the game has, for the save reader: the title
// opens it, the store stays off the screen, one map at a time, the game
// over alone, and the called scenes with the return codes their callers
// write (the first town, the vending machine's callers and the ghost
// battle's close themselves when they call; every other caller stays).
SaveRules Game::saveRules() const {
    SaveRules rules;
    rules.opening = Form1.name();
    rules.store = Form4.name();
    for (const Scene* map : maps()) rules.exclusive.push_back(map->name());
    rules.alone = {gameOver().name()};
    auto returns = [](std::initializer_list<const char*> closed, std::initializer_list<const char*> open) {
        std::vector<SaveRules::Return> out;
        // Each code names its scene by prefix: in Form6's list "13" becomes {"13", "Form13",
        // false}, while codes in the second list get true.
        for (const char* code : closed) out.push_back({code, std::string("Form") + code, false});
        for (const char* code : open) out.push_back({code, std::string("Form") + code, true});
        return out;
    };
    rules.called = {
        {Form5.name(), "Text3", returns({"3"}, {"7", "9", "10", "12", "13", "14", "19", "20", "25"})},
        {Form6.name(), "Text1", returns({"3", "13", "19", "25"}, {})},
        {Form10.name(), "Text2", returns({"3", "13"}, {})},
    };
    return rules;
}

// Defined here rather than in the header, where Scene is only declared, so the unique_ptr<Scene>
// destructors see complete scene types.
Game::~Game() = default;

Scene* Game::findScene(std::string_view name) const { return runtime_.findScene(name); }

std::vector<Scene*> Game::maps() const { return {&Form3, &Form7, &Form9, &Form13, &Form14, &Form19, &Form25}; }

Scene& Game::gameOver() const { return Form11; }

void Game::start() { Form1.show(); }

void Game::startAt(Scene& scene) {
    // The store comes first: showing the chosen scene afterwards brings it in front of the store.
    Form4.show();
    scene.show();
}

}  // namespace zorb
