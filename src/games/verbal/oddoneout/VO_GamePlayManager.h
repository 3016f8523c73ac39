#pragma once
/// Verbal Odd One Out's play: the verbal games' shared play with this game's values. A question is its
/// options alone under one prompt for every question: four or five words in a column, or four pictures in
/// a square or five in rows of two, one and two. Every option is shown, in a shuffled order.

#include "games/verbal/VerbalQuiz.h"
#include "games/verbal/oddoneout/VO_Content.h"
#include "games/verbal/oddoneout/VO_GameObject.h"
#include "games/verbal/oddoneout/VO_Round.h"

#include <string>
#include <vector>

namespace quibbet::oddoneout {

class VO_GameLayer;

using verbal::ET_GAME_COMPLETED;
using verbal::ET_GAME_SCORE;
using verbal::ET_PROGRESSION_FAILURE;
using verbal::ET_PROGRESSION_SUCCESS;
using verbal::EventType;
using VO_Question = verbal::Question;

class VO_GamePlayManager : public verbal::VerbalQuiz {
public:
    static const verbal::QuizRules kRules;
    static constexpr const char* kPromptTag = "31_GamePlayText1";

    explicit VO_GamePlayManager(VO_GameLayer* layer);

    void loadData() override;
    std::vector<eng::Vec2> picturePlaces(int count) const override;
    /// Appends the places of `count` picture options, unshuffled (offered; the options are placed without it).
    void createPositionsNV(int count);

    const std::vector<std::string>& currentOptions() const { return m_strCurrentOptions; }
    eng::Label* promptLabel() const { return m_pPromptLabel; }

protected:
    eng::Ptr<verbal::VerbalOption> makeWordOption(eng::Vec2 position, const std::string& text) override;
    eng::Ptr<verbal::VerbalOption> makePictureOption(const std::string& name, eng::Vec2 position, int tag) override;

private:
    eng::Label* m_pPromptLabel = nullptr;
    std::vector<std::string> m_strCurrentOptions; // the shuffled options of the question on screen
};

} // namespace quibbet::oddoneout
