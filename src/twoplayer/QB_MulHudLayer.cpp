// The two-player heads-up layer: both players' panels, pausing, keys, the score counter and the round's end.

#include "twoplayer/QB_MulHudLayer.h"

#include "twoplayer/QB_MulGameData.h"

#include "games/GameTable.h"
#include "progress/StatsManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/MediationScene.h"

#include "engine/Director.h"

#include <string>

namespace {

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kBlack{0, 0, 0};
constexpr float kTimeSize = 20, kNameSize = 18, kScoreSize = 22;
constexpr eng::Vec2 kTimePosition{320, 1100};
constexpr eng::Size kNameBox{100, 50};
constexpr float kPlayerLeft = 30, kPlayerTextLeft = 105, kOpponentPanelLeft = 430, kOpponentPictureX = 575,
                kOpponentNameLeft = 480, kOpponentScoreLeft = 490;
// Compared with the opponent's score as text. Exactly these four letters are shown as "---"; any
// other text, an empty one included, is shown as it stands.
constexpr const char* kNotPlayed = "NULL";

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

// The scenes the layer can open for a two-player round, by the class name of the game-id switch.
struct SceneRow {
    int gameId;
    const char* scene;
};
// Seven ids share one class here, so the class name alone does not tell which game was asked for.
constexpr SceneRow kScenes[] = {
    {2, "WD_GameScene"},  {3, "WD_GameScene"},  {11, "WD_GameScene"},  {22, "WD_GameScene"}, {27, "WD_GameScene"},
    {28, "WD_GameScene"}, {31, "WD_GameScene"}, {13, "MSQ_GameScene"}, {16, "CS_GameScene"}, {17, "BP_GameScene"},
    {18, "MT_GameScene"}, {21, "TT_GameScene"}, {33, "AN_GameScene"},
};

// A new scene of the class, made through the game-id switch from an id that opens it there.
eng::Ptr<eng::Scene> makeScene(std::string_view scene) {
    // The first id from 1 to 36 whose scene name matches is the one handed to createScene. For a
    // class shared by several ids it can therefore differ from me_eiGame, which still holds the
    // requested game.
    for (int id = 1; id <= 36; ++id)
        if (quibbet::games::sceneName(id) == scene)
            return quibbet::games::createScene(id);
    return nullptr;
}

// Only the height is scaled by me_fScaleY. Widths stay in design units, which is why the x
// positions below need no factor.
eng::Ptr<eng::Label> systemLabel(const std::string& text, float size, eng::Size box, eng::HAlign h) {
    auto label = eng::Label::createWithSystemFont(text, QB_MulHudLayer::kFont, size, box, h, eng::VAlign::Center);
    label->setScaleY(me_fScaleY);
    return label;
}

// The reader's picture of one side, taken from any earlier parent; the default avatar when the reader has
// read no match yet.
eng::Sprite* adoptPicture(eng::Ptr<eng::Sprite>& slot, const char* avatar) {
    // The slot is the reader's own pointer, so a default avatar made here stays with the reader
    // and the next layer gets the same sprite.
    if (!slot)
        slot = eng::Sprite::create(avatar);
    // The sprite may still hang under the layer of an earlier round and has to leave it before
    // this layer adds it. The slot's reference keeps it alive in between.
    slot->removeFromParent(false);
    return slot.get();
}

} // namespace

QB_MulHudLayer::QB_MulHudLayer(bool) {
    // OnGameOver sends this global, so it is cleared here to keep the last round's score out of
    // the new result.
    me_eiCurrentScore = 0;

    auto time = systemLabel("TIME", kTimeSize, {}, eng::HAlign::Center);
    time->setColor(kWhite);
    time->setBold(true);
    time->setPosition(kTimePosition);
    m_pTimeLabel = time.get();
    addChild(time, 1);

    auto keys = eng::KeyListener::create();
    keys->onPressed = [this](eng::KeyCode k) { onKeyPressed(k); };
    keys->onReleased = [this](eng::KeyCode k) { onKeyReleased(k); };
    addKeyListener(keys);

    createPlayerProfile();
    CreateOpponentProfile();

    // The manager calls back into this layer as its owner. Its z of 3 puts it above the panels at
    // 0 and the pictures and texts at 1.
    auto manager = eng::make<QB_PopUpManager>(this, ScreenTypeMulHud);
    m_pPopUpManager = manager.get();
    addChild(manager, kPopUpManagerZ);
}

QB_MulHudLayer::~QB_MulHudLayer() {
    // The children go while this class's members still exist, because the manager and the key
    // listener refer back to the layer. Waiting for the base destructor would be too late for
    // that.
    removeAllChildren(true);
    m_pPopUpManager = nullptr;
}

// The design height is 1136. With me_fScaleY at 0.9, a distance of 53 gives 1136 - 47.7 = 1088.3.
float QB_MulHudLayer::fromTop(float d) const { return 1136 - d * me_fScaleY; }

void QB_MulHudLayer::createPlayerProfile() {
    QB_MulGameData* reader = QB_MulGameData::getInstance();

    m_pPlayerProfilePic = adoptPicture(reader->m_pPlayerProfilePic, QB_MulGameData::kPlayerAvatar);
    m_pPlayerProfilePic->setScale(kPictureScale);
    m_pPlayerProfilePic->setPosition(m_pPlayerProfilePic->contentSize().width * 0.5f + kPlayerLeft,
                                     fromTop(kPanelFromTop));
    addChild(eng::Ptr<eng::Node>(m_pPlayerProfilePic), 1);

    auto panel = eng::Sprite::create(kPanel);
    panel->setScaleY(me_fScaleY);
    panel->setColor(kWhite);
    panel->setPosition(panel->contentSize().width * 0.5f + kPlayerLeft, fromTop(kPanelFromTop));
    // No z is given, so the panel lies behind the picture at 1 although it is added after it.
    addChild(panel);

    auto name = systemLabel(reader->m_strPlayerName, kNameSize, kNameBox, eng::HAlign::Left);
    name->setColor(kBlack);
    // Half the width plus the left margin lines the text up by its left edge: a width of 100 gives
    // x = 50 + 105 = 155.
    name->setPosition(name->contentSize().width * 0.5f + kPlayerTextLeft, fromTop(kNameFromTop));
    addChild(name, 1);

    // A round starts from "0"; the reader's m_strPlayerScore is not consulted. The pointer kept
    // below lets setscoreOfthePlayer change the text later.
    auto score = systemLabel("0", kScoreSize, {}, eng::HAlign::Left);
    score->setColor(kBlack);
    score->setBold(true);
    score->setPosition(score->contentSize().width * 0.5f + kPlayerTextLeft, fromTop(kScoreFromTop));
    m_pPlayerScore = score.get();
    addChild(score, 1);
}

void QB_MulHudLayer::CreateOpponentProfile() {
    QB_MulGameData* reader = QB_MulGameData::getInstance();

    m_pOpponentProfilePic = adoptPicture(reader->m_pOpponentProfilePic, QB_MulGameData::kOpponentAvatar);
    m_pOpponentProfilePic->setScale(kPictureScale);
    m_pOpponentProfilePic->setPosition(kOpponentPictureX, fromTop(kPanelFromTop));
    addChild(eng::Ptr<eng::Node>(m_pOpponentProfilePic), 1);

    auto panel = eng::Sprite::create(kPanel);
    panel->setScaleY(me_fScaleY);
    panel->setColor(kWhite);
    panel->setPosition(panel->contentSize().width * 0.5f + kOpponentPanelLeft, fromTop(kPanelFromTop));
    addChild(panel);

    auto name = systemLabel(reader->m_strOpponentName, kNameSize, kNameBox, eng::HAlign::Left);
    name->setColor(kBlack);
    name->setPosition(name->contentSize().width * 0.5f + kOpponentNameLeft, fromTop(kNameFromTop));
    addChild(name, 1);

    const std::string shown =
        reader->m_strOpponentScore == kNotPlayed ? QB_MulGameData::kNoScore : reader->m_strOpponentScore;
    auto score = eng::Label::create(shown, kFont, kScoreSize, {}, eng::HAlign::Left, eng::VAlign::Center);
    score->setScaleY(me_fScaleY);
    score->setColor(kBlack);
    score->setBold(true);
    score->setPosition(score->contentSize().width * 0.5f + kOpponentScoreLeft, fromTop(kScoreFromTop));
    m_pOpponentScore = score.get();
    addChild(score, 1);
}

// --- Pausing and keys ---------------------------------------------------------------------------------------

void QB_MulHudLayer::OnPauseButtonPressed() {
    if (gameState().getGameState() != GameStatePlaying)
        return;
    // Leaving the playing state first makes a second press fail the test above, so two pause
    // pop-ups cannot stack.
    gameState().SetGameState(GameStateIdle);
    if (m_pPopUpManager) // gone once the children have been cleared for the instructions
        m_pPopUpManager->LoadPopUp(PopUpTypePause);
}

void QB_MulHudLayer::onKeyPressed(eng::KeyCode) {}

void QB_MulHudLayer::onKeyReleased(eng::KeyCode) {
    // Pausing sets the idle state, so a first key release opens the pop-up and a second one leaves
    // the round.
    if (gameState().getGameState() == GameStatePlaying)
        OnPauseButtonPressed();
    else
        ExitToMainScreen();
}

// --- Score and the end of the round -------------------------------------------------------------------------

void QB_MulHudLayer::setscore() {
    // Three calls show 30. This counter feeds the label alone; the result sent by OnGameOver is
    // taken from me_eiCurrentScore.
    m_iScore += kScorePerStep;
    setscoreOfthePlayer(m_iScore);
}

void QB_MulHudLayer::setscoreOfthePlayer(int score) {
    if (m_pPlayerScore)
        m_pPlayerScore->setString(std::to_string(score));
}

void QB_MulHudLayer::OnGameOver() {
    // Once the state is over, the pause button does nothing while the scene is being replaced.
    gameState().SetGameState(GameStateOver);
    json::ObjectBuilder result;
    result.boolean("m_bisUserPlayer1", QB_MulGameData::getInstance()->m_bIsUserPlayer1)
        .string("gameData", me_estrCurrentMulData)
        .integer("score", me_eiCurrentScore);
    eng::Director::get().replaceScene(eng::make<MediationScene>(result.text()));
}

// --- What the pop-up manager and the game layers call -------------------------------------------------------

void QB_MulHudLayer::setGameLayerCallBacks(const Callback& replay, const Callback& resume, const Callback& menu) {
    m_fnReplay = replay;
    m_fnResume = resume;
    m_fnMenu = menu;
}

void QB_MulHudLayer::ReplayTheGame() {
    if (m_fnReplay)
        m_fnReplay();
}

void QB_MulHudLayer::ResumeTheGame() {
    // The state changes before the callback, so the game layer already finds itself playing when
    // it resumes.
    gameState().SetGameState(GameStatePlaying);
    if (m_fnResume)
        m_fnResume();
}

// No button is touched: the game state is the switch, and OnPauseButtonPressed obeys it.
void QB_MulHudLayer::SetEnableUIButtons(bool on) { gameState().SetGameState(on ? GameStatePlaying : GameStateIdle); }

void QB_MulHudLayer::ExitToMainScreen() { eng::Director::get().replaceScene(eng::make<MediationScene>(true)); }

void QB_MulHudLayer::replaceToHome() {
    // ExitToMainScreen alone leaves this flag as it is; going home through here also ends
    // two-player mode.
    me_bIsMultiplayer = false;
    ExitToMainScreen();
}

void QB_MulHudLayer::LoadInstructionLayer() {
    removeAllChildren(true);
    // These plain pointers own nothing and would dangle once the children are gone. The methods
    // that can still be called test them for null. The pictures themselves live on in the reader.
    m_pPlayerProfilePic = m_pOpponentProfilePic = nullptr;
    m_pPlayerScore = m_pOpponentScore = m_pTimeLabel = nullptr;
    m_pPopUpManager = nullptr;
}

std::string_view QB_MulHudLayer::sceneForGame(int gameId) {
    for (const SceneRow& row : kScenes)
        if (row.gameId == gameId)
            return row.scene;
    return {};
}

void QB_MulHudLayer::GameActionForMultiplayer() {
    // This runs before the lookup, so the colours are fetched even for a game that has no scene in
    // the table.
    StatsManager::getInstance()->fetchGameColorUnderSkill();
    const std::string_view name = sceneForGame(me_eiGame);
    if (name.empty())
        return;
    // A null scene leaves the running one in place.
    if (auto scene = makeScene(name))
        eng::Director::get().replaceSceneSlideIn(scene, kSceneSlideSeconds);
}

// Scales the distance from the top edge, which stays fixed: at 0.9, y = 636 becomes 1136 - 450 =
// 686, while 1136 stays 1136.
float QB_MulHudLayer::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }
