// A transit scene that carries an outcome reports it to the host once, when it becomes the running scene.

#include "ShellFixture.h"

#include "engine/Director.h"
#include "shell/Globals.h"
#include "shell/MediationScene.h"
#include "shell/Seams.h"

namespace {

class TransitOutcomeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
        send(R"({"do":"launch"})");
        me_eiGame = 33;
        me_eiSkill = 9;
    }
    /// Replaces the running scene with the given one and gives the host calls of the next steps.
    template <class... A> Calls show(A... args) {
        eng::Director::get().replaceScene(eng::make<MediationScene>(args...));
        return framesCalls(3);
    }
};

TEST_F(TransitOutcomeTest, EachOutcomeMakesItsOneHostCall) {
    EXPECT_EQ(show(70), Calls{"onGameOver[70,33,9]"});
    EXPECT_EQ(show(0), Calls{"onGameOver[0,33,9]"});
    EXPECT_EQ(show(true), Calls{"gotoHome[]"});
    EXPECT_EQ(show(false, true), Calls{"goBack[]"});
    EXPECT_EQ(show(true, true), Calls{"goBack[]"});
    EXPECT_EQ(show(std::string(R"({"Segment":[3]})")), Calls{R"(setCurrentRoundGameData["{\"Segment\":[3]}"])"});
    // The opening transit reports nothing itself; what its page asks of the host is the page's own matter.
    auto saved = seams::makeInstructionPage;
    seams::makeInstructionPage = [](MediationScene*) -> eng::Ptr<eng::Node> { return eng::Layer::create(); };
    EXPECT_EQ(show(), Calls{});
    seams::makeInstructionPage = saved;
}

TEST_F(TransitOutcomeTest, TheScoreGoesWithTheIdsOfTheMomentItIsShown) {
    eng::Director::get().replaceScene(eng::make<MediationScene>(12));
    me_eiGame = 7;
    me_eiSkill = 2;
    EXPECT_EQ(framesCalls(1), Calls{"onGameOver[12,7,2]"});
    EXPECT_EQ(framesCalls(30), Calls{}); // reported once, then the scene just stays
}

TEST_F(TransitOutcomeTest, SoundEffectsStopOnlyForHomeAndBackWithSoundOn) {
    me_bSound = true;
    send(R"({"do":"frames","count":1})");
    auto made = [&](auto... args) {
        auto scene = eng::make<MediationScene>(args...);
        return otherEntries(send(R"({"do":"frames","count":0})"));
    };
    EXPECT_EQ(made(false, true), std::vector<std::string>{R"({"stopSounds":true})"});
    EXPECT_EQ(made(true), std::vector<std::string>{});
    EXPECT_EQ(made(5), std::vector<std::string>{});
    me_bSound = false;
    EXPECT_EQ(made(false, true), std::vector<std::string>{});
}

TEST_F(TransitOutcomeTest, LeavingRemovesThePageThisSceneAdded) {
    auto saved = seams::makeInstructionPage;
    seams::makeInstructionPage = [](MediationScene*) -> eng::Ptr<eng::Node> { return eng::Layer::create(); };
    auto scene = eng::make<MediationScene>(false);
    eng::Director::get().replaceScene(scene);
    send(R"({"do":"frames","count":5})");
    eng::Weak<eng::Node> page = scene->instructionPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parent(), scene.get());
    scene->reInitialize(false, true);
    EXPECT_EQ(hostCalls(send(R"({"do":"frames","count":0})")), Calls{"goBack[]"});
    EXPECT_FALSE(page); // removed and released
    EXPECT_EQ(scene->instructionPage(), nullptr);
    seams::makeInstructionPage = saved;
}

} // namespace
