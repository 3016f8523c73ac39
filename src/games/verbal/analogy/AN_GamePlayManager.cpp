// Analogy's play: composing the round, showing questions, the clock, the answer and the end.

#include "games/verbal/analogy/AN_GamePlayManager.h"

#include "games/verbal/analogy/AN_GameScene.h"

#include "games/kit/Events.h"
#include "games/kit/GameScene.h"
#include "games/kit/RoundDocument.h"

#include "frame/QB_HudLayer.h"
#include "progress/DataMapping.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/ShufflingClass.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Platform.h"

#include <cctype>
#include <cstdio>

namespace quibbet::analogy {

namespace {

constexpr const char* kRightSound = "Sound/AN_RightAnswer.mp3";
constexpr const char* kWrongSound = "Sound/AN_WrongAnswer.mp3";
constexpr const char* kCounterFont = "fonts/RobotoCondensed-Bold.ttf";
constexpr const char* kQuestionFont = "fonts/Lato-Medium.ttf";
constexpr float kCounterSize = 42.24f, kQuestionSize = 28.16f;
constexpr eng::Color3B kQuestionColour{33, 33, 33};
constexpr float kLine1Y = 900, kLine2Y = 785, kPictureY = 850;
constexpr float kWordTop = 490, kWordStep = 116;
constexpr float kPictureLeft = 200, kPictureTop = 450, kPictureStep = 240;
constexpr float kOptionStagger = 0.17f;
constexpr int kTimeBarZ = 1, kCounterZ = 2, kScoreZ = 2, kBurstZ = 1, kQuestionZ = 3, kPictureQuestionZ = 1000;
constexpr int kShownOptions = 4;

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

GameStateManager& gameState() { return *GameStateManager::getInstance(); }

std::string counterText(int n, int total) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", n, total);
    return text;
}

} // namespace

AN_GamePlayManager::AN_GamePlayManager(AN_GameLayer* layer) : m_pGameLayer(layer) {
    me_eiCurrentScore = 0;
    m_iSegment = DataMapping::getInstance()->fetchTheSegment();
    EventManager::getInstance()->startTimerforwholeGame();
    EventManager::getInstance()->startTimer();
    if (me_bIsMultiplayer)
        ComposeDataForMultiplayer();
    else
        ComposeData();
    if (!composed())
        return;
    CreateTimerLabel();
    loadData();

    auto counter = eng::Label::create(counterText(m_iQuestionNumber, m_iTotalRounds), kCounterFont, kCounterSize, {},
                                      eng::HAlign::Center, eng::VAlign::Center);
    counter->setColor(eng::Color3B::WHITE);
    counter->setPosition(_SetPos);
    counter->setScaleY(me_fScaleY);
    m_pQuestionCounterLabel = counter.get();
    m_pGameLayer->addChild(counter, kCounterZ);

    m_TimeBar.create(m_pGameLayer, kTimeBarZ);
}

AN_GamePlayManager::~AN_GamePlayManager() {
    removeAllChildren(true);
    m_pOptionObjects.clear();
    eng::textures::purgeUnused();
}

// --- Composition -------------------------------------------------------------------------------------------

void AN_GamePlayManager::addQuestion(const AN_Content& content, const AN_Pick& pick) {
    const AN_Family* family = content.family(pick.code.type);
    const AN_Item& item = family->pool(pick.code.level)->at(static_cast<size_t>(pick.position));
    AN_Question q;
    q.code = pick.code.text;
    q.type = std::string(1, pick.code.type);
    q.level = pick.code.level;
    q.contentId = item.id;
    q.answerIndex = item.answer;
    q.question = item.question;
    q.options = item.options;
    q.note = item.note;
    q.timeLimit = family->timeLimit(pick.code.level);
    q.basePoints = content.basePoints(pick.code.type, pick.code.level);
    m_vQuestions.push_back(q);
    m_fTimeArray.push_back(q.timeLimit);
    m_iScoreArray.push_back(q.basePoints);
    m_iDifficultyArray.push_back(q.level);
}

bool AN_GamePlayManager::composeFrom(const AN_Content& content, const std::optional<AN_Round>& round) {
    if (!round) {
        failComposition(kSegmentFile);
        return false;
    }
    m_iSegment = round->segment;
    m_iTotalRounds = std::clamp(content.totalRounds, 1, kQuestionsComposed);
    if (static_cast<int>(round->picks.size()) < m_iTotalRounds) {
        failComposition(kSegmentFile);
        return false;
    }
    for (const AN_Pick& pick : round->picks) {
        const AN_Family* family = content.family(pick.code.type);
        const AN_Item& item = family->pool(pick.code.level)->at(static_cast<size_t>(pick.position));
        // An item that cannot be asked, or a level without a time limit, leaves the round unplayable.
        if (!item.usable() || family->timeLimit(pick.code.level) <= 0) {
            failComposition(pick.code.type == 'V' ? kVerbalFile : kPictureFile);
            return false;
        }
        addQuestion(content, pick);
    }
    m_fVerbalBonusRows = content.bonusVerbal;
    m_fNonVerbalBonusRows = content.bonusPicture;
    eng::debugLog("\n m_fTimeArray %lu\n", static_cast<unsigned long>(m_fTimeArray.size()));
    eng::debugLog("\n_ansIndex = %lu \n", static_cast<unsigned long>(m_vQuestions.size()));
    eng::debugLog("\no_GameData = %lu \n", static_cast<unsigned long>(m_vQuestions.size()));
    return true;
}

void AN_GamePlayManager::ComposeData() {
    std::string failed;
    std::optional<AN_Content> content = AN_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    m_Families = readFamilies(*content);
    ParseDataTrackingJson();
    std::optional<AN_Round> round = AN_Round::fromReadPositions(*content, m_iSegment, *m_ReadPositions);
    if (!composeFrom(*content, round))
        return;
    for (const AN_Pick& pick : round->picks) {
        const AN_Family* family = content->family(pick.code.type);
        const size_t elements = family->pool(pick.code.level)->at(static_cast<size_t>(pick.position)).options.size() +
                                (pick.code.type == 'V' ? 3 : 4);
        m_iPositionRecords.emplace_back(elements, std::vector<int>{pick.position});
    }
}

void AN_GamePlayManager::ComposeDataForMultiplayer() {
    std::string failed;
    std::optional<AN_Content> content = AN_Content::load(&failed);
    if (!content) {
        failComposition(failed);
        return;
    }
    const std::string text = InterfaceManagerInstance::getInstance()->getInterfaceManager()->getCurrentRoundGameData();
    if (std::optional<kit::RoundDocument> doc = kit::RoundDocument::read(text)) {
        composeFrom(*content, AN_Round::fromDocument(*content, *doc, m_iSegment));
        return;
    }
    // No round from the host (or one that cannot be read): this player composes, and only an empty answer
    // makes the composed round the current one.
    eng::debugLog("\n Skill No == %d = %s\n", m_iSegment, std::to_string(m_iSegment).c_str());
    std::optional<AN_Round> round = AN_Round::atRandom(*content, m_iSegment);
    if (composeFrom(*content, round) && text.empty())
        me_estrCurrentMulData = round->document();
}

void AN_GamePlayManager::ParseDataTrackingJson() {
    m_ReadPositions = progress::ReadPositions::read(progress::Document::Analogy, me_eiGame, m_Families);
}

void AN_GamePlayManager::updateData() {
    const AN_Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    m_iLevel = q.level;
    if (!m_ReadPositions)
        return;
    if (q.type == "V")
        m_ReadPositions->advance(kVerbalFamily, q.level);
    else if (q.type == "N")
        m_ReadPositions->advance(kPictureFamily, q.level);
    m_ReadPositions->save();
}

// --- The screen ----------------------------------------------------------------------------------------------

void AN_GamePlayManager::CreateTimerLabel() {
    m_bTimerRunning = true;
    auto panel = eng::Sprite::create("particle_big.png");
    panel->setPosition(320, 920);
    panel->setScale(2, 1.4f * me_fScaleY);
    panel->setColor(eng::Color3B::WHITE);
    m_pGameLayer->addChild(panel, -10);
    for (auto [box, y] : {std::pair{&m_pQuestionBox1, kLine1Y}, std::pair{&m_pQuestionBox2, kLine2Y}}) {
        auto sprite = eng::Sprite::create("Ang_Buttton.png");
        sprite->setPosition(320, y);
        sprite->setScale(1, me_fScaleY);
        *box = sprite.get();
        m_pGameLayer->addChild(sprite, 1);
    }
    m_Score.create(m_pGameLayer, kScoreZ, kBurstZ, kCounterSize);
}

void AN_GamePlayManager::loadData() {
    const AN_Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    m_iAnswerIndex = q.answerIndex;
    std::vector<std::string> options = q.options;
    const std::string right = options[static_cast<size_t>(m_iAnswerIndex - 1)];
    if (q.type == "V") {
        options = ShufflingClass::getInstance()->randomShuffle(options);
        CreateOptionObjects(options, right, q.question);
    } else if (q.type == "N") {
        CreateMultipleOptionObjects(options, right);
        CreateQuestionForNonVerbal(q.question);
    }
    if (!me_bIsMultiplayer)
        updateData();
}

void AN_GamePlayManager::CreateOptionObjects(std::vector<std::string> options, std::string right,
                                             const std::string& question) {
    CreateMultipleOptionObjects(options, std::move(right));
    CreateQuestion(question);
}

void AN_GamePlayManager::CreateMultipleOptionObjects(const std::vector<std::string>& options, std::string right) {
    m_strRightAnswer = upper(std::move(right));
    const int n = static_cast<int>(options.size());
    ShufflingClass* shuffle = ShufflingClass::getInstance();
    std::vector<int> shown = shuffle->shuffleForRangeWithExclusionNum(0, n - 1, m_iAnswerIndex - 1);
    while (n > kShownOptions - 1 && static_cast<int>(shown.size()) > kShownOptions - 1)
        shown = shuffle->shuffleArrayWithExclusionNum(shown, shown.front());
    shown.push_back(m_iAnswerIndex - 1);
    shown = shuffle->randomShuffle(shown);

    if (m_vQuestions[static_cast<size_t>(m_iQuestionIndex)].type == "V") {
        for (int i = 0; i < n; ++i)
            m_pOptionObjects.push_back(eng::make<AN_GameObject>(
                m_pGameLayer, eng::Vec2{320, kWordTop - kWordStep * static_cast<float>(i)}, options[size_t(i)]));
    } else {
        const int k = static_cast<int>(shown.size());
        createPositionsForNonVerbal(k);
        for (int i = 0; i < k; ++i)
            m_pOptionObjects.push_back(eng::make<AN_GameObject>(m_pGameLayer, options[size_t(shown[size_t(i)])],
                                                                m_vOptionPositions[size_t(i)], i, 1));
    }
    for (size_t i = 0; i < m_pOptionObjects.size(); ++i)
        m_pOptionObjects[i]->fadeInObj(i + 1 == m_pOptionObjects.size(), kOptionStagger * static_cast<float>(i));
}

void AN_GamePlayManager::createPositionsForNonVerbal(int count) {
    eng::Vec2 at{kPictureLeft, kPictureTop};
    for (int i = 0; i < count; ++i) {
        m_vOptionPositions.push_back(at);
        at.x += kPictureStep;
        if (count == 4 && (i == 1 || i == 3))
            at = {kPictureLeft, at.y - kPictureStep};
    }
    m_vOptionPositions = ShufflingClass::getInstance()->randomShuffle(m_vOptionPositions);
}

std::pair<std::string, std::string> AN_GamePlayManager::splitQuestion(const std::string& text) {
    std::string first, second;
    int colons = 0;
    bool afterSpace = false;
    for (char c : text) {
        if (c == ':')
            ++colons;
        if (colons < 2) {
            first += c;
        } else {
            if (!afterSpace && c == ' ')
                afterSpace = true;
            if (afterSpace)
                second += c;
        }
    }
    return {upper(first), upper(second)};
}

void AN_GamePlayManager::CreateQuestion(const std::string& text) {
    if (m_pQuestionSprite) {
        m_pQuestionSprite->removeFromParent(true);
        m_pQuestionSprite = nullptr;
    }
    m_pQuestionBox1->setVisible(true);
    m_pQuestionBox2->setVisible(true);
    for (eng::Label** l : {&m_pQuestionLabel, &m_pQuestionLabel2})
        if (*l) {
            (*l)->removeFromParent(true);
            *l = nullptr;
        }
    const auto [line1, line2] = splitQuestion(text);
    for (auto [slot, line, y] :
         {std::tuple{&m_pQuestionLabel, line1, kLine1Y}, std::tuple{&m_pQuestionLabel2, line2, kLine2Y}}) {
        auto label =
            eng::Label::create(line, kQuestionFont, kQuestionSize, {}, eng::HAlign::Center, eng::VAlign::Center);
        label->setColor(kQuestionColour);
        label->setScaleY(me_fScaleY);
        label->setOpacity(0);
        label->setPosition(320, y);
        *slot = label.get();
        m_pGameLayer->addChild(label, kQuestionZ);
        label->runAction(eng::sequence(eng::delay(0.1f), eng::fadeTo(0.3f, 255)));
    }
}

void AN_GamePlayManager::CreateQuestionForNonVerbal(const std::string& name) {
    m_pQuestionBox1->setVisible(false);
    m_pQuestionBox2->setVisible(false);
    for (eng::Label** l : {&m_pQuestionLabel, &m_pQuestionLabel2})
        if (*l) {
            (*l)->removeFromParent(true);
            *l = nullptr;
        }
    if (m_pQuestionSprite)
        m_pQuestionSprite->removeFromParent(true);
    const std::string frame = name + ".png";
    eng::Ptr<eng::Sprite> sprite;
    if (eng::sheets::hasFrame(frame)) {
        sprite = eng::Sprite::createWithFrame(frame);
    } else {
        eng::reportMissing(frame);
        sprite = eng::Sprite::create("AN_NV_Normal.png");
    }
    sprite->setPosition(320, kPictureY);
    sprite->setOpacity(0);
    sprite->setScaleY(me_fScaleY);
    sprite->setColor(eng::Color3B::BLACK);
    m_pQuestionSprite = sprite.get();
    m_pGameLayer->addChild(sprite, kPictureQuestionZ);
    sprite->runAction(eng::sequence(eng::delay(0.3f), eng::fadeTo(0.3f, 255)));
}

// --- The clock and pausing -------------------------------------------------------------------------------------

std::vector<eng::Node*> AN_GamePlayManager::pausedNodes() const {
    std::vector<eng::Node*> nodes;
    for (const auto& o : m_pOptionObjects)
        nodes.push_back(o->menu());
    nodes.push_back(m_pGameLayer);
    return nodes;
}

void AN_GamePlayManager::OnUpdateFrame(float dt) {
    if (gameState().getGameState() != GameStatePlaying) {
        m_Freezer.freeze(pausedNodes());
        return;
    }
    if (!m_bTimerRunning || !m_bQuestionOpen)
        return;
    m_TimeBar.advance(m_fTimeArray[static_cast<size_t>(m_iQuestionIndex)]);
    if (!m_Clock.tick(dt))
        return;
    ++m_lAttemptTime;
    ++m_lGameSeconds;
    m_fQuestionSeconds += 1;
    if (m_TimeBar.full() && m_bQuestionOpen) {
        m_bAnsweredRight = false;
        AnsweredRight();
    }
}

void AN_GamePlayManager::pauseActions() {
    gameState().SetGameState(GameStateIdle);
    m_Freezer.freeze(pausedNodes());
}

void AN_GamePlayManager::resumeActions() {
    kit::enterPlay(m_pGameLayer->getHudLayerPtr());
    if (gameState().getGameState() == GameStatePlaying)
        m_Freezer.thaw();
}

void AN_GamePlayManager::createViewPopup() {
    gameState().SetGameState(GameStateIdle);
    QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr();
    if (hud && !(hud->popUpManager() && hud->popUpManager()->getPopUp()))
        hud->createPopup(m_iSegment, m_iScoreArray, m_iPositionRecords, m_iDifficultyArray);
}

// --- The answer --------------------------------------------------------------------------------------------------

void AN_GamePlayManager::AnsweredRight() {
    // One answer per question: a tap and the time-out never both end it.
    if (!m_bQuestionOpen)
        return;
    m_bQuestionOpen = false;
    for (const auto& o : m_pOptionObjects)
        o->button()->setEnabled(false);
    const size_t q = static_cast<size_t>(m_iQuestionIndex);
    if (m_bAnsweredRight) {
        SetScore(0);
        if (me_bSound) {
            eng::audio::stopAllEffects();
            eng::audio::playEffect(kRightSound);
        }
        ++m_iRightAnswers;
        postEventAnalyticsForContentDifficulty(1);
        m_iAnswerResults.push_back(1);
        m_iAnswerPoints.push_back(m_iScoreArray[q]);
    } else {
        if (me_bSound) {
            eng::audio::stopAllEffects();
            eng::audio::playEffect(kWrongSound);
        }
        postEventAnalyticsForContentDifficulty(0);
        m_pGameLayer->runAction(eng::sequence(eng::delay(kRevealDelay), eng::call([this] { delayMethod(); })));
        m_iAnswerResults.push_back(0);
        m_iAnswerPoints.push_back(0);
    }
    m_pGameLayer->runAction(eng::sequence(eng::delay(kFadeDelay), eng::call([this] { onAnsweredDisappearObjects(); }),
                                          eng::delay(kRemoveDelay), eng::call([this] { onAnsweredRemoveObjects(); })));
    if (m_iQuestionNumber < m_iTotalRounds)
        ++m_iQuestionIndex;
}

float AN_GamePlayManager::getBonusScorePoints() const {
    const AN_Question& question = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    const std::vector<std::vector<float>>* rows = question.type == "V"   ? &m_fVerbalBonusRows
                                                  : question.type == "N" ? &m_fNonVerbalBonusRows
                                                                         : nullptr;
    if (!rows)
        return 0;
    const float limit = m_fTimeArray[static_cast<size_t>(m_iQuestionIndex)];
    const float s = m_fQuestionSeconds;
    float factor = 0;
    for (const auto& row : *rows) {
        const float length = static_cast<float>(row.size());
        if (length == limit && s <= length)
            factor = kit::tableAt(row, std::max(0L, static_cast<long>(s) - 1));
    }
    return factor;
}

void AN_GamePlayManager::SetScore(int) {
    const float base = static_cast<float>(m_iScoreArray[static_cast<size_t>(m_iQuestionIndex)]);
    const float factor = getBonusScorePoints();
    m_iTotalBonusPoints = static_cast<int>(factor * base + static_cast<float>(m_iTotalBonusPoints));
    const int points = static_cast<int>(factor * base + base);
    m_Score.award(points);
}

void AN_GamePlayManager::delayMethod() {
    for (const auto& o : m_pOptionObjects)
        if (o->text() == m_strRightAnswer)
            o->makeOptionGreen(o->button());
}

void AN_GamePlayManager::onAnsweredDisappearObjects() {
    for (const auto& o : m_pOptionObjects)
        o->fadeOutObject();
    auto shrink = [] { return eng::sequence(eng::delay(0.1f), eng::scaleTo(0.3f, 0)); };
    if (m_pQuestionLabel) {
        m_pQuestionLabel->runAction(shrink());
        m_pQuestionLabel2->runAction(shrink());
    } else if (m_pQuestionSprite) {
        m_pQuestionSprite->runAction(shrink());
    }
}

void AN_GamePlayManager::onAnsweredRemoveObjects() {
    for (const auto& o : m_pOptionObjects)
        o->menu()->removeFromParent(true);
    m_pOptionObjects.clear();
    m_vOptionPositions.clear();
    if (m_iQuestionNumber != m_iTotalRounds) {
        ++m_iQuestionNumber;
        m_pQuestionCounterLabel->setString(counterText(m_iQuestionNumber, m_iTotalRounds));
        loadData();
        m_bQuestionOpen = true;
        m_lAttemptTime = 0;
        EventManager::getInstance()->startTimer();
        m_TimeBar.setPercentage(0);
        m_bAnsweredRight = false;
        m_fQuestionSeconds = 0;
        return;
    }
    if (!m_Ending.begin())
        return;
    postEventAnalyticsForGameCompletion(ET_GAME_COMPLETED);
    postEventAnalyticsForGameCompletion(ET_PROGRESSION_SUCCESS);
    postEventAnalyticsForGameCompletion(ET_GAME_SCORE);
    if (QB_HudLayer* hud = m_pGameLayer->getHudLayerPtr())
        hud->createPopup(m_iSegment, m_iScoreArray, m_iPositionRecords, m_iDifficultyArray, m_iAnswerResults,
                         me_eiCurrentScore);
    gameState().SetGameState(GameStateIdle);
}

// --- Analytics -----------------------------------------------------------------------------------------------------

void AN_GamePlayManager::postEventAnalyticsForContentDifficulty(int success) {
    const AN_Question& q = m_vQuestions[static_cast<size_t>(m_iQuestionIndex)];
    m_iLevel = q.level;
    if (me_bIsMultiplayer)
        return;
    using E = EventBuilder;
    kit::post(E::EVENT_CONTENT_DIFFICULTY,
              {kit::gameId(), kit::attemptNo(), kit::number(E::PARAM_CONTENT_ID, q.contentId),
               kit::text(E::PARAM_GROUP_ID, q.code), kit::success(success == 1),
               kit::text(E::PARAM_CONTENT_TYPE, q.type == "V"   ? "Verbal"
                                                : q.type == "N" ? "NonVerbal"
                                                                : ""),
               kit::number(E::PARAM_ATTEMPT_TIME, m_lAttemptTime)});
}

void AN_GamePlayManager::postEventAnalyticsForGameCompletion(int type) {
    if (me_bIsMultiplayer || !composed())
        return;
    using E = EventBuilder;
    m_iLastCompletionEvent = type;
    switch (type) {
    case ET_GAME_COMPLETED:
        kit::post(E::EVENT_GAME_COMPLETED, {kit::gameId(), kit::attemptNo()});
        break;
    case ET_PROGRESSION_SUCCESS:
    case ET_PROGRESSION_FAILURE:
        kit::post(E::EVENT_CONTENT_PROGRESSION,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_RIGHT_ATTEMPTS, m_iRightAnswers), kit::success(type == ET_PROGRESSION_SUCCESS),
                   kit::number(E::PARAM_TIME, m_lGameSeconds)});
        break;
    case ET_GAME_SCORE:
        kit::post(E::EVENT_GAME_SCORE,
                  {kit::gameId(), kit::attemptNo(), kit::skillId(), kit::number(E::PARAM_SEGMENT_ID, m_iSegment),
                   kit::number(E::PARAM_SCORE, me_eiCurrentScore),
                   kit::number(E::PARAM_SCORE_TIME_BONUS, m_iTotalBonusPoints)});
        break;
    default:
        break;
    }
}

float AN_GamePlayManager::getRespectiveHeight(float y) const { return 1136 - (1136 - y) * me_fScaleY; }

} // namespace quibbet::analogy
