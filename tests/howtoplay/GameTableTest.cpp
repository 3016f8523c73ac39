// The game-id switch: the scene class of each id under the three tables, and what it makes of an id whose
// game is not in the build.

#include "games/GameTable.h"

#include <gtest/gtest.h>

using quibbet::games::createScene;
using quibbet::games::hasScene;
using quibbet::games::registerScene;
using quibbet::games::sceneName;
using quibbet::games::Switch;

// The same id can lead to different scenes by table: 5 gives Errors_GameScene under Main but
// SN_GameScene under InGamePage, and 23 has a row under Main and none under Multiplayer. An id
// without a row must give an empty name.
TEST(GameTable, EachIdOpensItsScene) {
    struct Case {
        int id;
        Switch table;
        const char* scene; // "" for no row
    };
    const Case cases[] = {
        {32, Switch::Main, "SC_GameScene"},
        {35, Switch::Main, "SC_GameScene"},
        {31, Switch::Main, "VO_GameScene"},
        {36, Switch::Main, "VO_GameScene"},
        {5, Switch::Main, "Errors_GameScene"},
        {23, Switch::Main, "Zuzi_Raro_GameScene"},
        {10, Switch::Main, ""},
        {0, Switch::Main, ""},
        {-3, Switch::Main, ""},
        {37, Switch::Main, ""},
        {1, Switch::Multiplayer, ""},
        {9, Switch::Multiplayer, ""},
        {23, Switch::Multiplayer, ""},
        {32, Switch::Multiplayer, ""},
        {35, Switch::Multiplayer, ""},
        {36, Switch::Multiplayer, ""},
        {22, Switch::Multiplayer, "WD_GameScene"},
        {27, Switch::Multiplayer, "WD_GameScene"},
        {28, Switch::Multiplayer, "WD_GameScene"},
        {33, Switch::Multiplayer, "AN_GameScene"},
        {2, Switch::Multiplayer, "ANG_GameScene"},
        {5, Switch::InGamePage, "SN_GameScene"},
        {8, Switch::InGamePage, ""},
        {7, Switch::InGamePage, "SM_GameScene"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sceneName(c.id, c.table), c.scene) << c.id << " in table " << int(c.table);

    // Whatever a table names, this build can make.
    for (Switch table : {Switch::Main, Switch::Multiplayer, Switch::InGamePage})
        for (int id = -1; id <= 40; ++id) {
            // An empty name passes, so the sweep fails only for a row whose scene has no
            // registered maker.
            const auto name = sceneName(id, table);
            EXPECT_TRUE(name.empty() || hasScene(name)) << name << " for " << id;
        }
}

TEST(GameTable, MakesARegisteredSceneAndNothingForAMissingOne) {
    // Registering returns the maker held until then, and the last line puts it back. The checks
    // are EXPECT, so a failed one still reaches that line; otherwise the counting maker would stay
    // registered with a reference to a dead local.
    auto game = registerScene("AN_GameScene", nullptr); // whatever this build has
    EXPECT_EQ(createScene(33), nullptr);
    int made = 0;
    // The comma operator bumps the count before the new scene is returned.
    registerScene("AN_GameScene", [&] { return ++made, eng::Scene::create(); });
    EXPECT_NE(createScene(33), nullptr);
    EXPECT_EQ(createScene(10), nullptr);
    // Only the second createScene(33) counts: the first met the null maker, and id 10 has no row.
    EXPECT_EQ(made, 1);
    registerScene("AN_GameScene", game);
}
