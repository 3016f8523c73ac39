// Analogy's play: its values on the shared play, and its question display.

#include "games/verbal/analogy/AN_GamePlayManager.h"

#include "games/verbal/analogy/AN_GameScene.h"

#include "shell/Globals.h"

#include "engine/Action.h"
#include "engine/Platform.h"

#include <cctype>
#include <tuple>

namespace quibbet::analogy {

namespace {

// Shows Analogy's questions and supplies its options to the shared play, which reaches this code
// through the overrides. The two backdrops are made once and then shown for a verbal question or
// hidden for a picture. Each new question first removes the nodes of the last, whichever kind it
// was. The label and sprite pointers double as the record of which kind is on show, so they must
// be nulled when their nodes go.
constexpr const char* kQuestionFont = "fonts/Lato-Medium.ttf";
constexpr float kQuestionSize = 28.16f;
constexpr eng::Color3B kQuestionColour{33, 33, 33};
constexpr float kLine1Y = 900, kLine2Y = 785, kPictureY = 850;
constexpr int kQuestionZ = 3, kPictureQuestionZ = 1000;

// Works byte by byte, and the cast keeps std::toupper defined for bytes above 127.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

const verbal::QuizRules AN_GamePlayManager::kRules{
    .scheme = &kScheme,
    .document = progress::Document::Analogy,
    .rightSound = "Sound/AN_RightAnswer.mp3",
    .wrongSound = "Sound/AN_WrongAnswer.mp3",
    .option = kOptionStyle,
};

// `begin()` is called here and not in the base constructor, because virtual calls made while the
// base is being built would not reach this class's overrides.
AN_GamePlayManager::AN_GamePlayManager(AN_GameLayer* layer) : VerbalQuiz(layer, kRules) { begin(); }

AN_GamePlayManager::~AN_GamePlayManager() { eng::textures::purgeUnused(); }

eng::Ptr<verbal::VerbalOption> AN_GamePlayManager::makeWordOption(eng::Vec2 position, const std::string& text) {
    // The downcast holds because the constructor accepts nothing but an AN_GameLayer.
    return eng::make<AN_GameObject>(static_cast<AN_GameLayer*>(m_pGameLayer), position, text);
}

eng::Ptr<verbal::VerbalOption> AN_GamePlayManager::makePictureOption(const std::string& name, eng::Vec2 position,
                                                                     int tag) {
    // The final 1 fills a parameter that the constructor ignores.
    return eng::make<AN_GameObject>(static_cast<AN_GameLayer*>(m_pGameLayer), name, position, tag, 1);
}

void AN_GamePlayManager::createBackdrops() {
    auto panel = eng::Sprite::create("particle_big.png");
    panel->setPosition(320, 920);
    panel->setScale(2, 1.4f * me_fScaleY);
    panel->setColor(eng::Color3B::WHITE);
    m_pGameLayer->addChild(panel, -10);
    // The loop carries the addresses of the members, so that each pass can store its sprite in the
    // right one.
    for (auto [box, y] : {std::pair{&m_pQuestionBox1, kLine1Y}, std::pair{&m_pQuestionBox2, kLine2Y}}) {
        auto sprite = eng::Sprite::create("Ang_Buttton.png");
        sprite->setPosition(320, y);
        sprite->setScale(1, me_fScaleY);
        *box = sprite.get();
        m_pGameLayer->addChild(sprite, 1);
    }
}

// "cat : kitten :: dog : ?" gives "CAT : KITTEN " and " DOG : ?". With fewer than two colons the
// whole text is the first line and the second is empty.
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
            // Text from the second colon up to the next space is dropped, which also swallows the
            // second half of "::". That space starts the second line, and without one the second
            // line stays empty.
            if (!afterSpace && c == ' ')
                afterSpace = true;
            if (afterSpace)
                second += c;
        }
    }
    return {upper(first), upper(second)};
}

// Both labels go and are nulled together; `hideQuestion` relies on this when it tests just the
// first.
void AN_GamePlayManager::removeQuestionNodes() {
    for (eng::Label** l : {&m_pQuestionLabel, &m_pQuestionLabel2})
        if (*l) {
            (*l)->removeFromParent(true);
            *l = nullptr;
        }
}

void AN_GamePlayManager::CreateQuestion(const verbal::Question& question) {
    if (m_pQuestionSprite) {
        m_pQuestionSprite->removeFromParent(true);
        m_pQuestionSprite = nullptr;
    }
    m_pQuestionBox1->setVisible(true);
    m_pQuestionBox2->setVisible(true);
    removeQuestionNodes();
    // The empty test comes first because front() on an empty vector is undefined; such a question
    // shows two blank lines.
    const auto [line1, line2] = splitQuestion(question.question.empty() ? std::string() : question.question.front());
    for (auto [slot, line, y] :
         {std::tuple{&m_pQuestionLabel, line1, kLine1Y}, std::tuple{&m_pQuestionLabel2, line2, kLine2Y}}) {
        auto label =
            eng::Label::create(line, kQuestionFont, kQuestionSize, {}, eng::HAlign::Center, eng::VAlign::Center);
        label->setColor(kQuestionColour);
        label->setScaleY(me_fScaleY);
        // Starts invisible, waits 0.1 s and is fully shown 0.4 s after being added.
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
    removeQuestionNodes();
    // The pointer needs no reset here, since the new sprite overwrites it below.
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

void AN_GamePlayManager::hideQuestion() {
    // Each call builds a new action, so the two labels do not share one.
    auto shrink = [] { return eng::sequence(eng::delay(0.1f), eng::scaleTo(0.3f, 0)); };
    // The nodes are only shrunk here; they stay on the layer until the next question removes them.
    if (m_pQuestionLabel) {
        m_pQuestionLabel->runAction(shrink());
        m_pQuestionLabel2->runAction(shrink());
    } else if (m_pQuestionSprite) {
        m_pQuestionSprite->runAction(shrink());
    }
}

} // namespace quibbet::analogy
