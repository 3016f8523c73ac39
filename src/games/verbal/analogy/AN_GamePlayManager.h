#pragma once
/// Analogy's play: the verbal games' shared play with Analogy's values, and its own question display. A
/// verbal question is shown in two lines on two backdrops, split at its second colon; a picture question
/// is one picture above a grid of picture options.

#include "games/verbal/VerbalQuiz.h"
#include "games/verbal/analogy/AN_Content.h"
#include "games/verbal/analogy/AN_GameObject.h"
#include "games/verbal/analogy/AN_Round.h"

#include <string>
#include <utility>

namespace quibbet::analogy {

class AN_GameLayer;

using verbal::ET_GAME_COMPLETED;
using verbal::ET_GAME_SCORE;
using verbal::ET_PROGRESSION_FAILURE;
using verbal::ET_PROGRESSION_SUCCESS;
using verbal::EventType;
using AN_Question = verbal::Question;

class AN_GamePlayManager : public verbal::VerbalQuiz {
public:
    static const verbal::QuizRules kRules;

    explicit AN_GamePlayManager(AN_GameLayer* layer);
    ~AN_GamePlayManager() override;

    /// The two lines of a verbal question, split at its second colon.
    static std::pair<std::string, std::string> splitQuestion(const std::string& text);

    /// Offered but not on any path of play; does nothing.
    void UpdateTimer() {}

protected:
    void createBackdrops() override;
    void CreateQuestion(const verbal::Question& question) override;
    void CreateQuestionForNonVerbal(const std::string& name) override;
    void hideQuestion() override;
    eng::Ptr<verbal::VerbalOption> makeWordOption(eng::Vec2 position, const std::string& text) override;
    eng::Ptr<verbal::VerbalOption> makePictureOption(const std::string& name, eng::Vec2 position, int tag) override;

private:
    void removeQuestionNodes();

    eng::Label* m_pQuestionLabel = nullptr;
    eng::Label* m_pQuestionLabel2 = nullptr;
    eng::Sprite* m_pQuestionSprite = nullptr;
    eng::Sprite* m_pQuestionBox1 = nullptr;
    eng::Sprite* m_pQuestionBox2 = nullptr;
};

} // namespace quibbet::analogy
