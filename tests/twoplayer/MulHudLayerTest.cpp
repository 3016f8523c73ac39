// The two-player heads-up layer over a plain scene: its panels, pausing and keys, the score counter, the
// round's result for the host, the scenes it opens and the game layers' handlers it calls.

#include "frame/FrameFixture.h"

#include "twoplayer/QB_MulGameData.h"
#include "twoplayer/QB_MulHudLayer.h"

#include "frame/QB_PopUps.h"
#include "games/GameTable.h"
#include "games/memory/sequence/SQ_GameScene.h"
#include "games/memory/zozarevizi/TT_GameScene.h"

#include "engine/Label.h"

#include <cstdlib>

namespace {

using Calls = std::vector<std::string>;

// Builds layers directly, without the host opening a match. The reader is one shared instance, so
// SetUp empties it and the match text to keep one test's match out of the next.
class MulHudTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        QB_MulGameData::getInstance()->reset();
        me_estrGameCreationInfo.clear();
    }
    /// A scene with only the layer, running, with play on.
    QB_MulHudLayer* show() {
        auto scene = eng::Scene::create();
        auto layer = eng::make<QB_MulHudLayer>(true);
        // The scene shares ownership of the layer, so the raw pointer returned here is good only
        // while that scene lives.
        QB_MulHudLayer* raw = layer.get();
        scene->addChild(layer, 1);
        eng::Director::get().runScene(scene);
        // A key or the pause button pauses only in the playing state, so it is set here. The
        // take() below drops what was recorded so far, and later checks see only their own host
        // calls.
        GameStateManager::getInstance()->SetGameState(GameStatePlaying);
        frames(1);
        take();
        return raw;
    }
    // Makes the user player 1 and leaves out P1Score and the picture addresses; only the
    // opponent's score varies.
    void readMatch(const std::string& opponentScore) {
        me_estrGameCreationInfo =
            R"({"m":{"turn":"Player1","currentgame":"G","AllGames":{"G":{"Data":"{\"SetId\":[3]}","P2Score":")" +
            opponentScore + R"(","GameID":"21"}},"Player1":"Abcdefghij","Player2":"Xyz"}})";
        QB_MulGameData::getInstance()->parseMulGameData();
    }
    // Looks at direct children only and returns the first label with exactly this text, or null.
    static const eng::Label* labelWith(const eng::Node* layer, const std::string& text) {
        for (auto& c : layer->children())
            if (auto* l = dynamic_cast<const eng::Label*>(c.get()); l && l->string() == text)
                return l;
        return nullptr;
    }
};

TEST_F(MulHudTest, PanelsShowBothPlayersAcrossTheTop) {
    // Set before the layer is made, because the layer uses it to place its parts. It shrinks
    // distances from the top: 53 becomes 47.7, so the pictures sit at 1088.3. Horizontal positions
    // are not scaled.
    me_fScaleY = 0.9f;
    readMatch("15");
    QB_MulHudLayer* hud = show();
    const float picture = 1136 - 53 * 0.9f;
    EXPECT_EQ(hud->playerPicture(), QB_MulGameData::getInstance()->getPlayerProfilePic());
    EXPECT_FLOAT_EQ(hud->playerPicture()->scale(), 0.6f);
    EXPECT_FLOAT_EQ(hud->playerPicture()->position().x, 80 * 0.5f + 30);
    EXPECT_FLOAT_EQ(hud->playerPicture()->position().y, picture);
    EXPECT_FLOAT_EQ(hud->opponentPicture()->position().x, 575);
    std::vector<float> panels;
    for (auto& c : hud->children())
        if (auto* s = dynamic_cast<eng::Sprite*>(c.get()); s && s->imageName() == "MultiScore.png") {
            EXPECT_FLOAT_EQ(s->position().y, picture);
            EXPECT_FLOAT_EQ(s->scaleY(), 0.9f);
            panels.push_back(s->position().x);
        }
    EXPECT_EQ(panels, (std::vector<float>{90 + 30, 90 + 430}));

    const eng::Label* time = labelWith(hud, "TIME");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->position(), (eng::Vec2{320, 1100}));
    const eng::Label* name = labelWith(hud, "Abcdefg..");
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(name->position().x, 50 + 105);
    EXPECT_FLOAT_EQ(name->position().y, 1136 - 42 * 0.9f);
    EXPECT_FLOAT_EQ(labelWith(hud, "Xyz")->position().x, 50 + 480);
    const eng::Label* mine = hud->playerScoreLabel();
    EXPECT_EQ(mine->string(), "0");
    EXPECT_FLOAT_EQ(mine->boundingBox().origin.x, 105) << "left edge";
    // Half the text's width is added to the wanted left edge: a text 20 wide would have its centre
    // at 115.
    EXPECT_FLOAT_EQ(mine->position().x, mine->contentSize().width * 0.5f + 105) << "placed by its centre";
    EXPECT_FLOAT_EQ(mine->position().y, 1136 - 67 * 0.9f);
    const eng::Label* theirs = hud->opponentScoreLabel();
    EXPECT_EQ(theirs->string(), "15");
    EXPECT_FLOAT_EQ(theirs->boundingBox().origin.x, 490);
    EXPECT_FLOAT_EQ(theirs->position().x, theirs->contentSize().width * 0.5f + 490);
    EXPECT_EQ(me_eiCurrentScore, 0);

    // With the user as player 1 the reader hands on NULL unchanged, so the dashes are made by the
    // layer.
    readMatch("NULL");
    EXPECT_EQ(show()->opponentScoreLabel()->string(), "---");
}

// Without a match read, and with the pictures still on an earlier layer, each side still gets its picture.
TEST_F(MulHudTest, PicturesFallBackToTheAvatarsAndMoveToTheNewestLayer) {
    auto first = eng::make<QB_MulHudLayer>(false);
    ASSERT_NE(first->playerPicture(), nullptr);
    EXPECT_EQ(first->playerPicture()->imageName(), "Avatar1.png");
    EXPECT_EQ(first->opponentPicture()->imageName(), "Avatar2.png");
    auto second = eng::make<QB_MulHudLayer>(false);
    // Both layers use the reader's own two sprites. A node has one parent, so the second layer has
    // to take them from the first.
    EXPECT_EQ(second->playerPicture(), first->playerPicture());
    EXPECT_EQ(second->playerPicture()->parent(), second.get());
    EXPECT_EQ(second->opponentPicture()->parent(), second.get());
}

TEST_F(MulHudTest, AnyKeyPausesDuringPlayAndLeavesOtherwise) {
    me_bIsMultiplayer = true;
    QB_MulHudLayer* hud = show();
    backKey();
    EXPECT_EQ(state(), GameStateIdle);
    EXPECT_NE(dynamic_cast<QB_MulPausePopUp*>(hud->popUpManager()->getPopUp()), nullptr);
    take();
    hud->OnPauseButtonPressed(); // not playing: nothing more
    EXPECT_EQ(takeHostCalls(), Calls{});

    // The pause pop-up's own answers only close it on this layer.
    frames(kSlide + 1);
    tap(kMulResume);
    frames(kSlide + 1);
    EXPECT_EQ(hud->popUpManager()->getPopUp(), nullptr);
    // Closing the pop-up does not bring the playing state back here, and the next key therefore
    // goes home instead of pausing again.
    EXPECT_EQ(state(), GameStateIdle);

    backKey();
    EXPECT_EQ(takeHostCalls(), Calls{"gotoHome()"});
}

TEST_F(MulHudTest, TheCounterAndTheRoundResult) {
    QB_MulHudLayer* hud = show();
    // The centre is fixed while the text is still 0. A longer text such as 20 keeps that centre,
    // so it grows to both sides and its left edge moves.
    const eng::Vec2 placed = hud->playerScoreLabel()->position();
    hud->setscore();
    hud->setscore();
    EXPECT_EQ(hud->playerScoreLabel()->string(), "20");
    EXPECT_EQ(hud->playerScoreLabel()->position(), placed) << "the label stays where its first text put it";
    // This call replaces the count, while each setscore adds 10; adding the 7 would have given 27.
    hud->setscoreOfthePlayer(7);
    EXPECT_EQ(hud->playerScoreLabel()->string(), "7");

    me_fScaleY = 0.8f;
    // Only the distance from the top is scaled. At the top it is 0, so 1136 stays 1136 at any
    // scale.
    EXPECT_FLOAT_EQ(hud->getRespectiveHeight(1136), 1136);

    readMatch("15"); // the user is player 1
    // Set after readMatch, whose parse writes this global itself and would replace the text.
    me_estrCurrentMulData = R"({"SetId":[3],"Cid":[1]})";
    me_eiCurrentScore = 120;
    hud->OnGameOver();
    EXPECT_EQ(state(), GameStateOver);
    frames(2); // the layer goes with its scene
    // The game data is JSON inside JSON inside a quoted argument, so its quotes carry three
    // backslashes. The score is the 120 of me_eiCurrentScore, not the 7 last shown on the label.
    EXPECT_EQ(takeHostCalls(),
              Calls{R"(setCurrentRoundGameData("{\"m_bisUserPlayer1\":true,\"gameData\":\"{\\\"SetId\\\":[3],)"
                    R"(\\\"Cid\\\":[1]}\",\"score\":120}"))"});
}

TEST_F(MulHudTest, OpensTheSceneOfTheGameForATwoPlayerRound) {
    const std::pair<int, const char*> table[] = {{2, "WD_GameScene"},
                                                 {11, "WD_GameScene"},
                                                 {31, "WD_GameScene"},
                                                 {13, "MSQ_GameScene"},
                                                 {16, "CS_GameScene"},
                                                 {17, "BP_GameScene"},
                                                 {18, "MT_GameScene"},
                                                 {21, "TT_GameScene"},
                                                 {33, "AN_GameScene"},
                                                 {1, ""},
                                                 {23, ""},
                                                 {35, ""}};
    // Three ids share WD_GameScene. An empty name means that the layer opens nothing for that
    // game.
    for (auto [id, scene] : table)
        EXPECT_EQ(QB_MulHudLayer::sceneForGame(id), scene) << id;

    for (int id : {1, 23, 11}) {
        SCOPED_TRACE(id);
        QB_MulHudLayer* hud = show();
        eng::Scene* before = eng::Director::get().runningScene();
        me_eiGame = id;
        hud->GameActionForMultiplayer();
        frames(40); // past the slide
        const bool opens = id == 11;
        EXPECT_EQ(eng::Director::get().runningScene() != before, opens);
        if (opens) {
            const eng::Scene& running = *eng::Director::get().runningScene();
            // typeid on a reference gives the object's real class, but how the name is spelled
            // varies between toolchains, so the class name is only searched for.
            const std::string made = typeid(running).name();
            EXPECT_NE(made.find("WD_GameScene"), std::string::npos) << made;
        }
        take();
    }
}

// The game layers hand the layer their replay, resume and menu handlers; once a game layer is gone they
// do nothing.
TEST_F(MulHudTest, GameLayersRegisterTheirHandlers) {
    // The two game layers name their setters differently, so each case brings its own function,
    // which registers the layer and reads it back.
    struct Case {
        int game;
        std::function<bool(eng::Node*, QB_MulHudLayer*)> attach; // false when the node is not the game layer
    };
    const Case cases[] = {
        {21,
         [](eng::Node* n, QB_MulHudLayer* h) {
             auto* layer = dynamic_cast<quibbet::zozarevizi::TT_GameLayer*>(n);
             if (layer)
                 layer->setMulHudLayerPtr(h);
             return layer && layer->mulHudLayer() == h;
         }},
        {6,
         [](eng::Node* n, QB_MulHudLayer* h) {
             auto* layer = dynamic_cast<quibbet::sequence::SQ_GameLayer*>(n);
             if (layer)
                 layer->setHudLayerPtrMul(h);
             return layer && layer->mulHudLayer() == h;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        eng::settings::setBool("ISPLAYED" + std::to_string(c.game), true);
        me_eiGame = c.game;
        auto scene = quibbet::games::createScene(c.game);
        ASSERT_TRUE(scene);
        eng::Director::get().runScene(scene);
        frames(kPlayFrame + 5);
        // Held by the test and not added to the scene, so it outlives the scene that the replay
        // replaces.
        auto hud = eng::make<QB_MulHudLayer>(false);
        int attached = 0;
        for (auto& child : scene->children())
            attached += c.attach(child.get(), hud.get());
        // Exactly one child may accept the layer; with none, the replay below would have no
        // handler to call.
        ASSERT_EQ(attached, 1);
        hud->ReplayTheGame();
        frames(2);
        eng::Scene* replayed = eng::Director::get().runningScene();
        // The test still holds the old scene here, so the new one cannot have been given its
        // address and the comparison means something.
        EXPECT_NE(replayed, scene.get()) << "replay makes a new scene of the game";
        // Gives up the test's own share; while it is held, the old scene and its game layer cannot
        // go away.
        scene.reset();
        frames(1);
        hud->ResumeTheGame(); // the old layer is gone: only the state changes
        EXPECT_EQ(state(), GameStatePlaying);
        take();
    }
}

} // namespace

namespace {

// A picture for a person to look at: with QB_SCREENSHOT_DIR set, the layer over a themed top bar.
TEST_F(MulHudTest, ScreenOfTheLayer) {
    // Without the variable no picture is written, and the test still checks that the pause pop-up
    // opens.
    const char* dir = std::getenv("QB_SCREENSHOT_DIR");
    readMatch("35");
    auto scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create({250, 250, 250, 255}));
    // Covers the top 120 units, from 1016 to 1136, where the layer puts its panels.
    auto bar = eng::make<eng::ColorLayer>(eng::Color4B{63, 81, 181, 255}, 640.0f, 120.0f);
    bar->setPosition(0, 1136 - 120);
    scene->addChild(bar);
    auto layer = eng::make<QB_MulHudLayer>(false);
    QB_MulHudLayer* hud = layer.get();
    scene->addChild(layer, 1);
    eng::Director::get().runScene(scene);
    GameStateManager::getInstance()->SetGameState(GameStatePlaying);
    hud->setscore();
    frames(2);
    if (dir)
        send(std::string(R"({"do":"screenshot","path":")") + dir + "/twoplayer-layer.png\"}");
    me_bIsMultiplayer = true;
    hud->OnPauseButtonPressed();
    // Runs past the slide, so the second picture shows the pop-up at rest.
    frames(kSlide + 2);
    if (dir)
        send(std::string(R"({"do":"screenshot","path":")") + dir + "/twoplayer-pause.png\"}");
    EXPECT_NE(hud->popUpManager()->getPopUp(), nullptr);
}

} // namespace
