#pragma once
/// The score label in the heads-up layer's score box and its count-up: points are added to the running
/// score at once; the label climbs in tenths of the points every 0.04 s and, 0.3 s after the award, shows
/// the total, pops and throws a ring of white particles. Also the one safe way to read a score or bonus
/// table: an index outside the table gives 0.

#include "engine/Label.h"

#include <cstddef>
#include <vector>

namespace quibbet::kit {

/// Element `index` of a table, or 0 when there is none.
template <class T> T tableAt(const std::vector<T>& table, long index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : T{};
}

class ScoreCounter {
public:
    static constexpr int kSteps = 20;
    static constexpr float kStepSeconds = 0.04f, kPopSeconds = 0.3f;

    /// The label "0" at the score box, white, on `parent` at z; the burst goes to `burstZ`. A label made
    /// before by this counter stops and goes first.
    void create(eng::Node* parent, int z, int burstZ, float fontSize = 42.24f);
    eng::Label* label() const { return label_.get(); }
    /// Each step's tenth of the points is added in double precision and the sum then kept as a float, as
    /// the word games and Zarade Verid count; the others add a float tenth. The two can differ by one in a
    /// figure shown on the way up.
    void setTenthsInDouble(bool on) { tenthsInDouble_ = on; }

    /// Adds the points to me_eiCurrentScore, stores the score keys and starts the count-up.
    void award(int points);
    /// One count-up step and the closing pop; the actions of `award` call them.
    void ScoreAnimation();
    void ScoreLabelAnimation();

    float shown() const { return shown_; }
    int lastPoints() const { return lastPoints_; }

private:
    eng::Weak<eng::Label> label_; // a child of parent_
    eng::Node* parent_ = nullptr;
    int burstZ_ = 1;
    float shown_ = 0;
    int lastPoints_ = 0;
    bool tenthsInDouble_ = false;
};

/// The life bonus at the end of a game that counts it from a fixed number of lives: element `base − lives` of
/// `table` (0 outside it), added to me_eiCurrentScore and stored with it, when lives and score are both
/// above 0. Returns what was paid (0 when nothing was).
int payLifeBonus(const std::vector<int>& table, int base, int lives);
/// The same counted from the table's own length (`Ending::lifeBonus`).
int payLifeBonus(const std::vector<int>& table, int lives);

} // namespace quibbet::kit
