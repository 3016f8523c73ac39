#pragma once
/// Series Completion's play: the verbal games' shared play with this game's values, its segment rule and its
/// own question display. A number or letter series is one line of terms above a column of four options that
/// follow it 0.2 s later; a picture series is one strip above a grid of four picture options.

#include "games/verbal/VerbalQuiz.h"
#include "games/verbal/seriescompletion/SC_Content.h"
#include "games/verbal/seriescompletion/SC_GameObject.h"
#include "games/verbal/seriescompletion/SC_Round.h"

#include <string>
#include <vector>

namespace quibbet::seriescompletion {

class SC_GameLayer;

using SC_Question = verbal::Question;

class SC_GamePlayManager : public verbal::VerbalQuiz {
public:
    static const verbal::QuizRules kRules;

    explicit SC_GamePlayManager(SC_GameLayer* layer);

    /// The terms of a series as one line.
    static std::string seriesText(const std::vector<std::string>& terms);
    /// The font size of a series line by its length in bytes.
    static float seriesSize(size_t bytes);

    /// The start level's segments, one per round (the segment rule), then the shared composition.
    void ComposeData() override;

    // Offered but not on any path of play.
    void LoadInitialLevelData() { loadData(); }
    void Reinitializevariables() { m_bAnsweredRight = false; }
    void updateJsonForSeries() { updateData(); }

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
    eng::Sprite* m_pQuestionSprite = nullptr;
};

} // namespace quibbet::seriescompletion
