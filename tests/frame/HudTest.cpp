// The heads-up layer on a stand-in game: pausing, the pause pop-up's four choices, leaving, the quit
// request from outside and the end of a game, checked by what the host and the game's handlers see.

#include "frame/FrameFixture.h"

#include "frame/FrameSeams.h"
#include "frame/GameOverPopup.h"
#include "frame/QB_PopUps.h"

#include "engine/Settings.h"

using frametest::handlerCalls;
using Calls = std::vector<std::string>;

namespace {
// A dynamic_cast of null gives null, so both helpers also answer false when no pop-up is shown.
bool isPause(PopUp* p) { return dynamic_cast<QB_PausePopUp*>(p) != nullptr; }
bool isQuit(PopUp* p) { return dynamic_cast<QB_QuitPopUp*>(p) != nullptr; }
} // namespace

TEST_F(FrameTest, TopRowShowsOneBoxOrTwo) {
    for (bool setBox : {false, true}) {
        startGame({.setBox = setBox});
        std::vector<float> boxes;
        for (auto& child : hud()->children())
            if (auto* s = dynamic_cast<eng::Sprite*>(child.get()); s && s->imageName() == "Sets_Bg.png") {
                EXPECT_FLOAT_EQ(s->position().y, 1084);
                boxes.push_back(s->position().x);
            }
        // The order counts too: the box at x 544 has to come before the one at 384 among the
        // layer's children.
        EXPECT_EQ(boxes, setBox ? (std::vector<float>{544, 384}) : std::vector<float>{544});
        EXPECT_TRUE(hud()->m_pPauseBtn->isEnabled());
    }
}

// Three ways to pause, each with the sounds it makes.
TEST_F(FrameTest, PauseByButtonBackKeyOrReturnFromBackground) {
    struct Case {
        const char* how;
        Calls sounds;
    };
    const Case cases[] = {
        {"button", {"stop", "tap"}},
        {"key", {"stop", "tap", "stop", "tap"}}, // the key's own tap, then the pause's
        {"background", {"stop", "tap"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one driver and one handler list, so the list is emptied and a new scene
        // started for each; startGame drops the log left by the case before.
        handlerCalls().clear();
        startGame();
        std::string how = c.how;
        if (how == "button") {
            tap(kPauseButton);
        } else if (how == "key") {
            backKey();
        } else {
            send(R"({"do":"background"})");
            frames(5); // only the wall clock moves
            send(R"({"do":"foreground"})");
            EXPECT_TRUE(eng::settings::getBool("APP_IN_BACKGROUND"));
            // The return only raises the flag, as the check above shows; it takes a frame for the
            // layer to act on it, pause and lower it again.
            frames(1);
        }
        // This empties the whole log, including the screen name posted by the pause. That is why
        // the check for host calls at the end of the loop expects none: it covers just the frames
        // of the slide.
        EXPECT_EQ(takeSounds(), c.sounds);
        EXPECT_EQ(state(), GameStateIdle);
        EXPECT_TRUE(isPause(shownPopUp()));
        EXPECT_FALSE(hud()->m_pPauseBtn->isEnabled());
        EXPECT_FALSE(eng::settings::getBool("APP_IN_BACKGROUND"));
        EXPECT_EQ(handlerCalls(), Calls{"pause"});
        frames(kSlide + 1);
        EXPECT_FLOAT_EQ(shownPopUp()->position().x, 320);
        EXPECT_EQ(hud()->dimmer()->opacity(), 180);
        EXPECT_EQ(takeHostCalls(), Calls{});
    }
}

TEST_F(FrameTest, PausePostsItsScreenNameAndResumeLetsPlayGoOn) {
    startGame();
    tap(kPauseButton);
    EXPECT_EQ(takeHostCalls(), Calls{R"(postFirebaseAnalyticsScreen("Analogy_GamePause"))"});
    frames(kSlide);
    // The tap runs one frame of the slide out, so the state is still idle right after it; the 18
    // frames that follow finish the slide, and play goes on.
    tap(kResume);
    EXPECT_EQ(state(), GameStateIdle); // still sliding out
    frames(kSlide);
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_TRUE(hud()->m_pPauseBtn->isEnabled());
    EXPECT_FALSE(hud()->dimmer()->isVisible());
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "resume"}));
    EXPECT_EQ(takeHostCalls(), Calls{});
}

TEST_F(FrameTest, BackgroundDuringCountdownPausesOnceMoreOnFirstFrameOfPlay) {
    startGame({}, false);
    frames(60);
    send(R"({"do":"background"})");
    send(R"({"do":"foreground"})");
    // 60 + 149 = 209 frames, one short of the 3.5 s at which startPlay adds the layer, so there is
    // none yet. The next two frames pass that point, and the flag kept since the countdown brings
    // the pause.
    frames(kPlayFrame - 60 - 1);
    EXPECT_EQ(hud(), nullptr);
    frames(2);
    EXPECT_TRUE(isPause(shownPopUp()));
    EXPECT_EQ(handlerCalls(), Calls{"pause"});
}

// The background flag stays raised while the game is paused and is lowered after Resume. The
// single "pause" in the final list shows that the return did not pause the game a second time.
TEST_F(FrameTest, ReturnFromBackgroundWhilePausedChangesNothingUntilResume) {
    startGame();
    tap(kPauseButton);
    frames(kSlide);
    PopUp* first = shownPopUp();
    send(R"({"do":"background"})");
    send(R"({"do":"foreground"})");
    frames(30);
    EXPECT_EQ(shownPopUp(), first);
    EXPECT_TRUE(eng::settings::getBool("APP_IN_BACKGROUND"));
    EXPECT_EQ(handlerCalls(), Calls{"pause"});
    tap(kResume);
    frames(kSlide + 2);
    EXPECT_FALSE(eng::settings::getBool("APP_IN_BACKGROUND"));
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "resume"}));
}

TEST_F(FrameTest, RestartMakesANewSceneOfTheGame) {
    startGame();
    auto* before = game();
    tap(kPauseButton);
    frames(kSlide);
    tap(kRestart);
    frames(kSlide + 1);
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "replay"}));
    // The replay handler made this scene, not startGame, so game() does not refer to it and the
    // director is asked instead.
    auto* now = dynamic_cast<frametest::FrameTestScene*>(eng::Director::get().runningScene());
    ASSERT_NE(now, nullptr);
    // The new scene is made while the old one is still running, so their addresses differ. The old
    // pointer may dangle by now and is only compared, not read.
    EXPECT_NE(now, before);
    EXPECT_EQ(takeHostCalls(), (Calls{R"(postFirebaseAnalyticsScreen("Analogy_GamePause"))",
                                      R"(postFirebaseAnalyticsScreen("Analogy_Game Loading"))"}));
}

TEST_F(FrameTest, HowToPlayLeavesThePopUpUnderThePageAndResumeStillWorksAfter) {
    startGame();
    tap(kPauseButton);
    frames(kSlide);
    PopUp* popUp = shownPopUp();
    tap(kHowTo);
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "howto"}));
    frames(1);
    // The game's scene and the page pushed by the howto handler. The pop-up below stays the same
    // object, and the state stays idle.
    EXPECT_EQ(eng::Director::get().sceneDepth(), 2u);
    EXPECT_EQ(shownPopUp(), popUp);
    EXPECT_FALSE(hud()->m_pPauseBtn->isEnabled());
    EXPECT_EQ(state(), GameStateIdle);
    eng::Director::get().popScene();
    frames(1);
    tap(kResume);
    frames(kSlide + 1);
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "howto", "resume"}));
}

TEST_F(FrameTest, HomeLeavesForTheHostAndKeepsTheSkillReached) {
    for (bool twoPlayer : {false, true}) {
        SCOPED_TRACE(twoPlayer ? "two-player" : "single");
        me_bIsMultiplayer = twoPlayer;
        handlerCalls().clear();
        // Starts at 1 so that the 4 expected later, which is SKILL_NO from SetUp, proves that
        // leaving wrote it. The 33 in the key is the game's number.
        eng::settings::setInt("PREV_SKILL_33", 1);
        startGame();
        tap(kPauseButton);
        frames(kSlide);
        take();
        // The two-player pause pop-up has its own layout, so its leave button stands at another
        // height than Home.
        tap(twoPlayer ? kMulQuit : kHome);
        frames(kSlide + 2);
        EXPECT_EQ(handlerCalls(), (Calls{"pause", "quit"}));
        EXPECT_EQ(eng::settings::getInt("PREV_SKILL_33"), 4);
        // Leaving a two-player round reports a score of nothing.
        EXPECT_EQ(takeHostCalls(), twoPlayer ? Calls{"onGameOver(0,33,9)"} : Calls{"gotoHome()"});
    }
}

TEST_F(FrameTest, BackKeyAnswersThePopUpOnShow) {
    startGame();
    tap(kPauseButton);
    // With the frame inside tap this makes 6 of the slide's 18 frames, so the key arrives while
    // the pop-up is still moving.
    frames(5); // still sliding in
    take();
    backKey();
    EXPECT_EQ(takeSounds(), (Calls{"stop", "tap"}));
    frames(kSlide);
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "resume"}));

    setFlag("FROM_LINKS", true);
    frames(kSlide + 1);
    ASSERT_TRUE(isQuit(shownPopUp()));
    take();
    // On the quit pop-up the back key counts as NO: the host is told that the dialog was
    // dismissed, and play goes on.
    backKey();
    frames(kSlide + 1);
    EXPECT_EQ(takeHostCalls(), Calls{"notificationDialogDismissed()"});
    EXPECT_EQ(state(), GameStatePlaying);
}

// Once a pop-up is leaving, its choice stands: neither the back key nor another button changes it.
TEST_F(FrameTest, AChoiceMadeStandsWhileThePopUpSlidesOut) {
    struct Case {
        const char* name;
        bool quitPopUp;
        eng::Vec2 first;
        bool thenKey;
        eng::Vec2 then;
        Calls host;
        Calls handlers;
    };
    // Rows that end with the back key leave the second point empty, as it is not used. The quit
    // rows expect "pause" as well, because a quit request during play pauses the game before it
    // asks.
    const Case cases[] = {
        {"Home, then the back key", false, kHome, true, {}, {"gotoHome()"}, {"pause", "quit"}},
        {"Resume twice", false, kResume, false, kResume, {}, {"pause", "resume"}},
        {"Resume, then Home", false, kResume, false, kHome, {}, {"pause", "resume"}},
        {"NO, then YES", true, kNo, false, kYes, {"notificationDialogDismissed()"}, {"pause", "resume"}},
        {"YES, then the back key", true, kYes, true, {}, {"gotoHome()"}, {"pause", "quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlerCalls().clear();
        startGame();
        if (c.quitPopUp)
            setFlag("FROM_LINKS", true);
        else
            tap(kPauseButton);
        frames(kSlide + 1);
        take();
        tap(c.first);
        // Together with the tap's own frame this is 6 of 18, so the second input lands in the
        // middle of the slide out. The lists compared below must show the first choice alone.
        frames(5);
        if (c.thenKey)
            backKey();
        else
            tap(c.then);
        frames(kSlide + 2);
        EXPECT_EQ(takeHostCalls(), c.host);
        EXPECT_EQ(handlerCalls(), c.handlers);
    }
}

TEST_F(FrameTest, QuitRequestFromOutsideDuringPlay) {
    startGame();
    setFlag("FROM_LINKS", true);
    // One frame is enough for the request to be taken: the flag is lowered, the game paused and
    // the quit pop-up put up.
    frames(1);
    EXPECT_FALSE(eng::settings::getBool("FROM_LINKS"));
    EXPECT_TRUE(isQuit(shownPopUp()));
    EXPECT_EQ(state(), GameStateIdle);
    EXPECT_EQ(takeHostCalls(), Calls{R"(postFirebaseAnalyticsScreen("Analogy_GameQuit"))"});
    frames(kSlide);
    tap(kYes);
    frames(kSlide + 2);
    EXPECT_EQ(takeHostCalls(), Calls{"gotoHome()"});
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "quit"}));
}

TEST_F(FrameTest, QuitRequestOverThePausePopUpReplacesItASecondLater) {
    startGame();
    tap(kPauseButton);
    frames(kSlide);
    PopUp* pause = shownPopUp();
    setFlag("FROM_LINKS", true);
    frames(1);
    EXPECT_EQ(shownPopUp(), pause);
    frames(30); // 0.5 s: the pause pop-up starts to leave, with no follow-up
    EXPECT_TRUE(popUps()->isSlidingOut());
    frames(30); // another 0.5 s: the quit pop-up comes
    EXPECT_TRUE(isQuit(shownPopUp()));
    EXPECT_EQ(state(), GameStateIdle);
    // The first "pause" is the button's, the second the quit request's, made although the game was
    // already paused. No "resume" stands between them, since the pause pop-up leaves without a
    // choice.
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "pause"}));
    // Counts the pop-ups still among the manager's children, to show that the pause pop-up was
    // removed and not just covered.
    int quitPopUps = 0;
    for (auto& child : popUps()->children())
        quitPopUps += dynamic_cast<PopUp*>(child.get()) != nullptr;
    EXPECT_EQ(quitPopUps, 1);
}

// The pause pop-up closes (Resume) within the half second before the swap: play has gone on, so the
// frame pauses again before asking, and only one pop-up is ever held.
TEST_F(FrameTest, QuitRequestWhoseOtherPopUpClosesMeanwhilePausesAgain) {
    startGame();
    tap(kPauseButton);
    frames(kSlide);
    setFlag("FROM_LINKS", true);
    frames(1);
    tap(kResume);
    // 1 + 1 + 19 = 21 frames since the request was raised, still inside the 30 of the first half
    // second, so Resume has finished before the swap is due.
    frames(kSlide + 1);
    EXPECT_EQ(state(), GameStatePlaying);
    frames(30);
    EXPECT_TRUE(isQuit(shownPopUp()));
    EXPECT_EQ(state(), GameStateIdle);
    EXPECT_FALSE(hud()->m_pPauseBtn->isEnabled());
    // In order: the pause button, the quit request over the pop-up, Resume, and the second pause
    // made before the quit pop-up is shown.
    EXPECT_EQ(handlerCalls(), (Calls{"pause", "pause", "resume", "pause"}));
    // A further second, long enough for any late step of the swap to show; the quit pop-up must
    // still be there and answer NO.
    frames(60);
    EXPECT_TRUE(isQuit(shownPopUp()));
    tap(kNo);
    frames(kSlide + 1);
    EXPECT_EQ(state(), GameStatePlaying);
}

// A game that puts the heads-up layer up under its countdown: the request waits until play has begun.
TEST_F(FrameTest, QuitRequestWaitsForPlayToBegin) {
    startGame({.earlyHud = true}, false);
    frames(10);
    setFlag("FROM_LINKS", true);
    // 110 frames of the countdown's 210 have passed: the layer exists, but the state is still
    // idle, so the flag must stay raised.
    frames(100);
    EXPECT_TRUE(eng::settings::getBool("FROM_LINKS"));
    EXPECT_EQ(shownPopUp(), nullptr);
    // 102 more frames make 212, two past the start of play, which leaves time for the request to
    // be taken.
    frames(kPlayFrame - 110 + 2);
    EXPECT_FALSE(eng::settings::getBool("FROM_LINKS"));
    EXPECT_TRUE(isQuit(shownPopUp()));
    EXPECT_EQ(state(), GameStateIdle);
}

TEST_F(FrameTest, GameOverReportsTheScoreThroughTheTransitScene) {
    for (bool twoPlayer : {false, true}) {
        SCOPED_TRACE(twoPlayer ? "two-player" : "single");
        me_bIsMultiplayer = twoPlayer;
        me_estrGNameAnalytics = "Analogy";
        eng::settings::setInt("PREV_SKILL_33", 1);
        startGame();
        // An end-of-game overload: it ignores what it is given.
        hud()->createPopup(2, QB_HudLayer::VI{1, 2}, QB_HudLayer::VVVI{{{1}}}, QB_HudLayer::VI{3}, QB_HudLayer::VI{4},
                           70);
        // The state and the saved skill change within the call itself, before a frame runs; the
        // transit scene and the host's report need the frames below.
        EXPECT_EQ(state(), GameStateOver);
        EXPECT_EQ(eng::settings::getInt("PREV_SKILL_33"), 4);
        frames(2);
        EXPECT_NE(dynamic_cast<MediationScene*>(eng::Director::get().runningScene()), nullptr);
        // Both modes report the full score of 70 here, unlike leaving a two-player round through
        // the pause pop-up, which reports 0.
        EXPECT_EQ(takeHostCalls(), (Calls{R"(postFirebaseAnalyticsScreen("AnalogygameOver"))", "onGameOver(70,33,9)"}));
    }
}

TEST_F(FrameTest, QuitRequestIsLeftAloneOnceTheGameIsOver) {
    startGame();
    setFlag("FROM_LINKS", true);
    // No frame runs between raising the flag and ending the game, so the layer first meets the
    // request when the game is already over.
    hud()->OnGameOver();
    frames(2);
    EXPECT_TRUE(eng::settings::getBool("FROM_LINKS"));
    // Other host calls are expected here, so each one is searched for the quit screen's name
    // instead of comparing the whole list.
    for (const auto& call : takeHostCalls())
        EXPECT_EQ(call.find("GameQuit"), std::string::npos) << call;
}

TEST_F(FrameTest, PlayOverloadsLetPlayGoOn) {
    startGame();
    // Set to idle by hand before each call, as otherwise the state would already be playing and
    // the check would prove nothing.
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    hud()->createPopup(1, QB_HudLayer::VI{1}, QB_HudLayer::VVI{{1}}, QB_HudLayer::VI{1});
    EXPECT_EQ(state(), GameStatePlaying);
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    hud()->createPopup(1, 2, 3, 4, {5}, {6}, {"x"});
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_EQ(takeHostCalls(), Calls{});
}

// Without a details view in the module, the details overload ends the round as if it had been closed.
TEST_F(FrameTest, DetailsOverloadWithoutAViewEndsTheGame) {
    const frame::DetailsViewFactory registered = frame::detailsViewFactory();
    frame::setDetailsViewFactory(nullptr);
    startGame();
    hud()->createPopup(1, {10}, {{"a"}}, {"q"}, {2}, 70);
    // The factory is shared by the whole process, so it is put back straight after the call,
    // before any check, and later tests find it as it was.
    frame::setDetailsViewFactory(registered);
    EXPECT_EQ(state(), GameStateOver);
    frames(2);
    EXPECT_EQ(takeHostCalls(), (Calls{R"(postFirebaseAnalyticsScreen("AnalogygameOver"))", "onGameOver(70,33,9)"}));
}

// Home is pressed on the pause pop-up while a quit request waits: the choice stands and the game goes home.
TEST_F(FrameTest, AChoiceMadeWhileAQuitRequestWaitsStillStands) {
    startGame();
    tap(kPauseButton);
    frames(kSlide);
    take();
    setFlag("FROM_LINKS", true);
    // With the tap's frame this makes 21, so Home is chosen before the request's first half second
    // is up. The 90 frames after it run past both halves, where the swap could otherwise have
    // replaced the choice.
    frames(20);
    tap(kHome);
    frames(90);
    auto calls = takeHostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "gotoHome()"), calls.end());
}

// No game asks for the game-over pop-up, but its type builds it: the round's score, a CONTINUE button that
// rises into place, and Continue lets play go on once the pop-up has slid out.
TEST_F(FrameTest, GameOverPopUpShowsTheScoreAndContinueResumes) {
    startGame();
    // The pop-up is loaded directly, without the pause that normally comes first, so the state is
    // set by hand. This is also why the handler list at the end holds "resume" with no "pause"
    // before it.
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    popUps()->LoadPopUp(PopUpTypeGameOver);
    frames(kSlide + 30); // slid in, and the button has risen
    auto* shown = dynamic_cast<GameOverPopup*>(shownPopUp());
    ASSERT_NE(shown, nullptr);
    bool scoreShown = false;
    // The score is 70 from SetUp; its label must also be fully opaque, so a text that is present
    // but still faded does not count.
    for (auto& child : shown->children())
        if (auto* label = dynamic_cast<eng::Label*>(child.get()))
            scoreShown |= label->string() == "70" && label->opacity() == 255;
    EXPECT_TRUE(scoreShown);
    take();

    tap({320, 70});
    EXPECT_EQ(takeSounds(), Calls{"Sound/sfx_button_click.mp3"});
    // Only the tap's frame has run, so the pop-up is still sliding out; play goes on after the
    // slide.
    EXPECT_EQ(state(), GameStateIdle);
    frames(kSlide + 2);
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_EQ(frametest::handlerCalls(), Calls{"resume"});
}
