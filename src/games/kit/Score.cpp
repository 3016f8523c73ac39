// The score label's count-up.

#include "games/kit/Score.h"

#include "frame/QB_RippleAnimator.h"
#include "progress/StatsManager.h"
#include "shell/Globals.h"

#include "engine/Action.h"

#include <string>

namespace quibbet::kit {

namespace {
// Adds points to the running score and lets the label catch up with it. `award` changes and stores
// the score first, then queues actions on the label that call `ScoreAnimation` and finally
// `ScoreLabelAnimation`, which sets `shown_` to the true total. Without a label the score still
// counts. The life bonus goes straight into the score and moves no label.
constexpr float kPopScale = 1.3f, kPopHalf = 0.3f, kElasticPeriod = 0.3f;
constexpr float kBurstRadius = 100;
constexpr int kBurstCount = 30;
} // namespace

void ScoreCounter::create(eng::Node* parent, int z, int burstZ, float fontSize) {
    // The old label's queued actions call into this counter, so they are stopped before it goes.
    if (eng::Label* earlier = label_.get()) {
        earlier->stopAllActions();
        earlier->removeFromParent(true);
    }
    auto label = eng::Label::create("0", "fonts/RobotoCondensed-Bold.ttf", fontSize, {}, eng::HAlign::Center,
                                    eng::VAlign::Center);
    label->setColor(eng::Color3B::WHITE);
    label->setPosition(Score_labelPos);
    label->setScaleY(me_fScaleY);
    label_ = eng::Weak<eng::Label>(label.get());
    parent_ = parent;
    burstZ_ = burstZ;
    parent->addChild(label, z);
}

void ScoreCounter::award(int points) {
    me_eiCurrentScore += points;
    lastPoints_ = points;
    StatsManager::getInstance()->updateScoreForEachGame(points, me_eiCurrentScore);
    eng::Label* label = label_.get();
    if (!label)
        return;
    // These are 19 steps at 0 to 0.72 s; the sequence below adds the twentieth, at once. The
    // closing pop comes at 0.3 s, so the later steps normally find the total already shown and do
    // nothing.
    for (int e = 0; e < kSteps - 1; ++e)
        label->runAction(eng::sequence(eng::delay(static_cast<float>(e * static_cast<double>(kStepSeconds))),
                                       eng::call([this] { ScoreAnimation(); })));
    label->runAction(eng::sequence(eng::call([this] { ScoreAnimation(); }), eng::delay(kPopSeconds),
                                   eng::call([this] { ScoreLabelAnimation(); })));
}

void ScoreCounter::ScoreAnimation() {
    eng::Label* label = label_.get();
    if (!label || shown_ >= static_cast<float>(me_eiCurrentScore))
        return;
    if (tenthsInDouble_)
        shown_ = static_cast<float>(static_cast<double>(shown_) + static_cast<double>(lastPoints_) / 10.0);
    else
        shown_ += static_cast<float>(lastPoints_) / 10;
    // The cast cuts the fraction: 25 points from 0 show 2 (2.5), then 5.
    label->setString(std::to_string(static_cast<int>(shown_)));
}

void ScoreCounter::ScoreLabelAnimation() {
    // Set before the label is looked up, so the next count-up starts from the true total even if
    // the label is gone.
    shown_ = static_cast<float>(me_eiCurrentScore);
    eng::Label* label = label_.get();
    if (!label)
        return;
    label->runAction(eng::easeElasticOut(
        eng::sequence(eng::scaleTo(kPopHalf, kPopScale, kPopScale * me_fScaleY), eng::scaleTo(kPopHalf, 1, me_fScaleY)),
        kElasticPeriod));
    QB_RippleAnimator::getInstance()->circleParticleAnmationGrow(label->position(), parent_, burstZ_, kBurstRadius,
                                                                 kBurstRadius, kBurstCount, eng::Color3B::WHITE);
    label->setString(std::to_string(me_eiCurrentScore));
}

int payLifeBonus(const std::vector<int>& table, int base, int lives) {
    if (lives <= 0 || me_eiCurrentScore <= 0)
        return 0;
    // With base 5 and 3 lives this reads element 2; more lives than `base` give a negative index
    // and so a bonus of 0.
    const int bonus = tableAt(table, base - lives);
    me_eiCurrentScore += bonus;
    StatsManager::getInstance()->updateScoreForEachGame(bonus, me_eiCurrentScore);
    return bonus;
}

int payLifeBonus(const std::vector<int>& table, int lives) {
    return payLifeBonus(table, static_cast<int>(table.size()), lives);
}

} // namespace quibbet::kit
