// The game-id switch and the scenes of the games that have arrived.
//
// A game joins by one row in builtInScenes() below: its scene class name and how to make it, e.g.
//     {"AN_GameScene", [] { return eng::make<AN_GameScene>(); }},
// with the game's scene header included above. That is all the switch needs of it: the scene starts its
// game by itself once it runs.

#include "games/GameTable.h"

#include "games/focus/vuzovediruve/TP_GameScene.h"
#include "games/focus/zuvarazud/CS_GameScene.h"
#include "games/focus/zuziraro/Zuzi_Raro_GameScene.h"
#include "games/memory/imagevortex/IV_GameScene.h"
#include "games/memory/memorysequence/MSQ_GameScene.h"
#include "games/memory/sequence/SQ_GameScene.h"
#include "games/memory/tilerecall/TR_GameScene.h"
#include "games/memory/zozarevizi/TT_GameScene.h"
#include "games/number/conversions/CON_GameScene.h"
#include "games/number/largest/Largest_GameScene.h"
#include "games/number/simplemaths/SM_GameScene.h"
#include "games/verbal/analogy/AN_GameScene.h"
#include "games/verbal/errors/Errors_GameScene.h"
#include "games/verbal/oddoneout/VO_GameScene.h"
#include "games/verbal/seriescompletion/SC_GameScene.h"
#include "games/visual/vizudizo/MT_GameScene.h"
#include "games/visual/voroduvezevev/RG_GameScene.h"
#include "games/visual/vuzuridod/CW_GameScene.h"
#include "games/visual/zeruzurodezo/BP_GameScene.h"
#include "games/word/anagrams/ANG_GameScene.h"
#include "games/word/dazozuz/WD_GameScene.h"
#include "games/word/grow/Grow_GameScene.h"
#include "games/word/rizero/SN_GameScene.h"
#include "games/word/spelling/SPL_GameScene.h"

#include "engine/Platform.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quibbet::games {

namespace {

// Turns a game id into a new scene in two steps: sceneName maps the id to a scene class name under
// the chosen switch, and createScene looks that name up in a table of factories and calls the one
// it finds. The factory table is filled from the built-in rows at first use, and registerScene can
// change it later, so a name may have no factory. The name is the only link between ids and
// factories and must be spelled the same in both. No game shows as an empty name, then as a null
// scene.
struct SceneRow {
    const char* name;
    SceneFactory make;
};

// Rows arrive with their games.
std::vector<SceneRow> builtInScenes() {
    // A row holds a way to make a scene, not a scene, so nothing is built until createScene calls
    // it, and each call gives a new one.
    return {
        {"AN_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<analogy::AN_GameScene>()); }},
        {"SC_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<seriescompletion::SC_GameScene>()); }},
        {"Errors_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<errors::Errors_GameScene>()); }},
        {"VO_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<oddoneout::VO_GameScene>()); }},
        {"IV_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<imagevortex::IV_GameScene>()); }},
        {"TR_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<tilerecall::TR_GameScene>()); }},
        {"ANG_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<anagrams::ANG_GameScene>()); }},
        {"SQ_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<sequence::SQ_GameScene>()); }},
        {"MSQ_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<memorysequence::MSQ_GameScene>()); }},
        {"TT_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<zozarevizi::TT_GameScene>()); }},
        {"Grow_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<grow::Grow_GameScene>()); }},
        {"WD_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<dazozuz::WD_GameScene>()); }},
        {"SPL_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<spelling::SPL_GameScene>()); }},
        {"SM_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<simplemaths::SM_GameScene>()); }},
        {"MT_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<vizudizo::MT_GameScene>()); }},
        {"CS_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<zuvarazud::CS_GameScene>()); }},
        {"BP_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<zeruzurodezo::BP_GameScene>()); }},
        {"RG_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<voroduvezevev::RG_GameScene>()); }},
        {"CW_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<vuzuridod::CW_GameScene>()); }},
        {"TP_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<vuzovediruve::TP_GameScene>()); }},
        {"CON_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<conversions::CON_GameScene>()); }},
        {"Largest_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<largest::Largest_GameScene>()); }},
        {"Zuzi_Raro_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<zuziraro::Zuzi_Raro_GameScene>()); }},
        // Only the in-game page's own table names it.
        {"SN_GameScene", [] { return eng::Ptr<eng::Scene>(eng::make<rizero::SN_GameScene>()); }},
    };
}

// Several ids may lead to one scene, as 32 and 35 do, and ids may be left out, as 10 and 12 are.
struct IdRow {
    int id;
    const char* scene;
};

// Ids 35 and 36 are second ids of Series Completion and Verbal Odd One Out. Id 5 opens the sentence-error
// game although its how-to-play pages show the RizEro game.
constexpr IdRow kMain[] = {
    {1, "Grow_GameScene"},   {2, "ANG_GameScene"}, {3, "WD_GameScene"},         {4, "SPL_GameScene"},
    {5, "Errors_GameScene"}, {6, "SQ_GameScene"},  {7, "SM_GameScene"},         {8, "Largest_GameScene"},
    {9, "CON_GameScene"},    {11, "TR_GameScene"}, {13, "MSQ_GameScene"},       {14, "IV_GameScene"},
    {15, "TP_GameScene"},    {16, "CS_GameScene"}, {17, "BP_GameScene"},        {18, "MT_GameScene"},
    {21, "TT_GameScene"},    {22, "RG_GameScene"}, {23, "Zuzi_Raro_GameScene"}, {24, "CW_GameScene"},
    {31, "VO_GameScene"},    {32, "SC_GameScene"}, {33, "AN_GameScene"},        {35, "SC_GameScene"},
    {36, "VO_GameScene"},
};

// The first matching row wins, and an id without a row, such as 10, gives an empty view. The views
// point at string literals and so stay valid for the whole run.
std::string_view mainRow(int id) {
    for (const IdRow& r : kMain)
        if (r.id == id)
            return r.scene;
    return {};
}

// Built inside the function at the first call, so code that registers a scene during static
// initialisation still finds a filled table. The transparent std::less<> lets find take a
// string_view without making a string.
std::map<std::string, SceneFactory, std::less<>>& scenes() {
    static std::map<std::string, SceneFactory, std::less<>> table = [] {
        std::map<std::string, SceneFactory, std::less<>> t;
        // emplace keeps the first entry, so a second row with the same name would be ignored
        // without a word.
        for (SceneRow& r : builtInScenes())
            t.emplace(r.name, std::move(r.make));
        return t;
    }();
    return table;
}

} // namespace

std::string_view sceneName(int gameId, Switch table) {
    switch (table) {
    case Switch::Main:
        return mainRow(gameId);
    case Switch::Multiplayer:
        // Ids 1, 35 and 36 have a main row but fall outside the range, and 9, 23 and 32 are taken
        // out one by one. Other gaps, such as 10, pass this test and come back empty from mainRow.
        if (gameId < 2 || gameId > 33 || gameId == 9 || gameId == 23 || gameId == 32)
            return {};
        // Must come before the main lookup: 22 has another scene there, and 27 and 28 have no row
        // at all.
        if (gameId == 22 || gameId == 27 || gameId == 28)
            return "WD_GameScene";
        return mainRow(gameId);
    case Switch::InGamePage:
        // Both exceptions override an existing main row: 5 would open Errors_GameScene and 8
        // Largest_GameScene.
        if (gameId == 5)
            return "SN_GameScene";
        if (gameId == 8)
            return {};
        return mainRow(gameId);
    }
    return {};
}

// Adds or replaces a factory, or removes it when given null, and returns the one that was there.
// Passing the result back under the same name therefore undoes the change: if there was none
// before, the result is null and the second call removes the entry.
SceneFactory registerScene(std::string_view sceneName, SceneFactory factory) {
    auto& t = scenes();
    auto it = t.find(sceneName);
    // The move leaves the stored factory in an unspecified state, so each path below has to erase
    // or overwrite that entry.
    SceneFactory previous = it != t.end() ? std::move(it->second) : nullptr;
    if (!factory) {
        if (it != t.end())
            t.erase(it);
    } else if (it != t.end()) {
        it->second = std::move(factory);
    } else {
        // The name is copied into the table, so the caller's view need not outlive the call.
        t.emplace(std::string(sceneName), std::move(factory));
    }
    return previous;
}

bool hasScene(std::string_view sceneName) { return scenes().find(sceneName) != scenes().end(); }

eng::Ptr<eng::Scene> createScene(int gameId, Switch table) {
    std::string_view name = sceneName(gameId, table);
    // An id without a game is an ordinary answer and is not logged, unlike a name without a
    // factory below.
    if (name.empty())
        return nullptr;
    auto& t = scenes();
    auto it = t.find(name);
    if (it == t.end()) {
        // Remembers the names already reported, so each is logged once per run. The check goes by
        // name, not id: if SC_GameScene is missing and 32 has been reported, 35 stays silent.
        static std::set<std::string, std::less<>> said;
        // The length is passed along because a string_view need not end in a zero byte.
        if (said.emplace(name).second)
            eng::debugLog("\n No scene %.*s in this build for game %d\n", int(name.size()), name.data(), gameId);
        return nullptr;
    }
    // The entry can be called without a test, since registerScene erases on null and so no empty
    // factory is stored.
    return it->second();
}

} // namespace quibbet::games
