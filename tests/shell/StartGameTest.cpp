// Starting a game from the host: the globals it sets, and the transit scene with its opening ripple and the
// how-to-play page beneath it.

#include "ShellFixture.h"

#include "engine/Director.h"
#include "engine/Settings.h"
#include "shell/Globals.h"
#include "shell/MediationScene.h"
#include "shell/Module.h"
#include "shell/Seams.h"

namespace {

/// Puts a plain layer in the page's place, so the transit scene can be seen adding it.
class StartGameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        saved = seams::makeInstructionPage;
        seams::makeInstructionPage = [](MediationScene* owner) -> eng::Ptr<eng::Node> {
            pagesMade.push_back(owner);
            auto page = eng::Layer::create();
            page->setName("page");
            return page;
        };
        pagesMade.clear();
        start();
        send(R"({"do":"launch"})");
    }
    void TearDown() override {
        seams::makeInstructionPage = saved;
        ShellTest::TearDown();
    }
    static MediationScene* transit() { return dynamic_cast<MediationScene*>(eng::Director::get().runningScene()); }
    static int pagesIn(eng::Node* scene) {
        int n = 0;
        for (auto& c : scene->children())
            n += c->name() == "page";
        return n;
    }
    std::vector<std::string> images() {
        std::vector<std::string> out;
        auto look = send(R"({"do":"look"})");
        for (auto& n : look["nodes"].GetArray())
            if (n.HasMember("image"))
                out.push_back(n["image"].GetString());
        return out;
    }

    inline static std::vector<MediationScene*> pagesMade;
    eng::Ptr<eng::Node> (*saved)(MediationScene*) = nullptr;
};

TEST_F(StartGameTest, StoresTheGameAndOpensTheTransitSceneWithoutCallingTheHost) {
    send(R"({"do":"setting","key":"APP_IN_BACKGROUND","value":true})");
    me_ebIsPlayerTurn = true; // left over from a match
    auto r = send(R"({"do":"startGame","game":33,"skill":9,"name":"Analogy","multiplayer":true})");
    EXPECT_EQ(hostCalls(r), Calls{});
    EXPECT_EQ(me_eiGame, 33);
    EXPECT_EQ(me_eiSkill, 9);
    EXPECT_EQ(me_estrgameName, "Analogy");
    EXPECT_TRUE(me_bIsMultiplayer);
    EXPECT_FALSE(me_ebIsPlayerTurn);
    EXPECT_TRUE(me_bSound); // "Sound" is on after a first launch
    EXPECT_FALSE(eng::settings::getBool("APP_IN_BACKGROUND"));
    EXPECT_EQ(framesCalls(1), Calls{}); // the launch scene is replaced at the end of the step
    ASSERT_NE(transit(), nullptr);

    // The page and the disc come on the next updates, the disc over the page, for about half a second.
    EXPECT_EQ(pagesIn(transit()), 0);
    EXPECT_EQ(framesCalls(3), Calls{});
    EXPECT_EQ(pagesIn(transit()), 1);
    EXPECT_EQ(transit()->instructionPage()->zOrder(), 0);
    EXPECT_EQ(images(), std::vector<std::string>{"WhiteWhole.png"});
    EXPECT_TRUE(eng::settings::getBool("INSTRUCTION_TOUCH"));
    auto look = send(R"({"do":"look"})");
    ASSERT_EQ(look["nodes"].Size(), 1u);
    EXPECT_EQ(look["nodes"][0]["x"].GetDouble(), 320);
    EXPECT_EQ(look["nodes"][0]["y"].GetDouble(), 568);
    send(R"({"do":"frames","count":40})");
    EXPECT_EQ(images(), std::vector<std::string>{});
    EXPECT_FALSE(eng::settings::getBool("INSTRUCTION_TOUCH"));
    EXPECT_EQ(pagesIn(transit()), 1);
}

TEST_F(StartGameTest, SoundFollowsTheSettingThatEnableGameSoundsWrites) {
    send(R"({"do":"enableGameSounds","on":false})");
    EXPECT_FALSE(me_bSound);
    send(R"({"do":"startGame","game":7,"skill":2,"name":"x","multiplayer":false})");
    EXPECT_FALSE(me_bSound);
    send(R"({"do":"enableGameSounds","on":true})");
    EXPECT_TRUE(me_bSound);
    EXPECT_TRUE(send(R"({"do":"setting","key":"Sound"})")["value"].GetBool());
}

TEST_F(StartGameTest, AStartWhileTheTransitSceneRunsReusesIt) {
    send(R"({"do":"startGame","game":33,"skill":9,"name":"x","multiplayer":false})");
    send(R"({"do":"frames","count":5})");
    MediationScene* first = transit();
    eng::Node* firstPage = first->instructionPage();
    send(R"({"do":"startGame","game":7,"skill":2,"name":"y","multiplayer":false})");
    send(R"({"do":"frames","count":5})");
    EXPECT_EQ(transit(), first);
    EXPECT_EQ(pagesIn(first), 2); // the first page stays underneath
    EXPECT_NE(first->instructionPage(), firstPage);
    EXPECT_EQ(pagesMade, (std::vector<MediationScene*>{first, first}));
    EXPECT_EQ(me_eiGame, 7);
}

TEST_F(StartGameTest, AStartWhileAnotherSceneRunsReplacesItWithANewTransitScene) {
    eng::Director::get().runScene(eng::Scene::create());
    send(R"({"do":"startGame","game":16,"skill":1,"name":"x","multiplayer":false})");
    send(R"({"do":"frames","count":3})");
    ASSERT_NE(transit(), nullptr);
    EXPECT_EQ(pagesIn(transit()), 1);
}

TEST_F(StartGameTest, AStartOverAPagePushedOnAGameTakesThePlaceOfBoth) {
    auto game = eng::Scene::create();
    eng::Weak<eng::Scene> gameLeft = game.get();
    eng::Director::get().runScene(game);
    game = nullptr;
    eng::Director::get().pushScene(eng::Scene::create()); // the how-to-play page opened from the game
    send(R"({"do":"frames","count":1})");
    ASSERT_EQ(eng::Director::get().sceneDepth(), 2u);

    send(R"({"do":"startGame","game":16,"skill":1,"name":"x","multiplayer":false})");
    send(R"({"do":"frames","count":3})");
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
    ASSERT_NE(transit(), nullptr);
    EXPECT_EQ(pagesIn(transit()), 1);
    EXPECT_EQ(gameLeft.get(), nullptr); // nothing keeps the old game alive
}

// A game with its how-to-play page pushed over it, or in the middle of a pop-up's slide, ends with the start:
// nothing of it stays on the stack, and it gets no further step in which to act.
TEST_F(StartGameTest, AStartOverAGameEndsTheGameAtOnceWithWhateverWasPushedOverIt) {
    auto game = eng::Scene::create();
    eng::Director::get().runScene(game);
    int steps = 0;
    game->schedule([&](float) { ++steps; }, 0, "game");
    eng::Director::get().pushScene(eng::Scene::create());
    send(R"({"do":"frames","count":1})");
    ASSERT_EQ(eng::Director::get().sceneDepth(), 2u);
    eng::Director::get().runningScene()->schedule([&](float) { ++steps; }, 0, "page");
    send(R"({"do":"frames","count":1})");
    send(R"({"do":"startGame","game":16,"skill":1,"name":"x","multiplayer":false})");
    ASSERT_NE(transit(), nullptr);
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
    EXPECT_EQ(game->scene(), nullptr);
    send(R"({"do":"frames","count":3})");
    EXPECT_EQ(steps, 2) << "one step of the game before the page came, one of the page before the start";
}

TEST_F(StartGameTest, ShowNotificationQuitDialogChangesNothing) {
    send(R"({"do":"startGame","game":16,"skill":1,"name":"x","multiplayer":false})");
    send(R"({"do":"frames","count":5})");
    MediationScene* before = transit();
    quibbet::showNotificationQuitDialog();
    EXPECT_EQ(framesCalls(5), Calls{});
    EXPECT_EQ(transit(), before);
    EXPECT_EQ(me_eiGame, 16);
}

} // namespace
