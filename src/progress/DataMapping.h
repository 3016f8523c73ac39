#pragma once
/// Chooses the content segment of a game's round from its skill table: a packaged file that lists the
/// game's skill levels, the range of reference scores that places a player on each, and the segments each
/// level may serve. A first game plays the table's start level; later ones the level whose range holds the
/// reference score (the host's average score). The level chosen is kept in the setting "SKILL_NO".

#include "engine/Ref.h"

#include <string>

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): a single instance, released only through its count
class DataMapping : public eng::RefCounted {
public:
    static DataMapping* getInstance();
    static DataMapping* m_PtrDataMapping;

    /// The segment for the current game, placed by the host's average score.
    int fetchTheSegment();
    /// The segment for a game id given a reference-score text; 1 when the table is missing or damaged.
    int fetchTheSegment(int gameId, const std::string& scoreText);
    /// Remembers and returns the skill-table path of a game id; an id without a table returns the last one.
    std::string getGamePath(int gameId);
    /// The leading integer of a text (45.9 gives 45); 0 when it has none.
    int roundoff(const std::string& text) const;
    /// The game's overall score brought down by its order of magnitude.
    int GetInitialUserExp() const;
    bool inRange(unsigned min, unsigned max, unsigned value) const;

private:
    DataMapping() = default;
    ~DataMapping() override = default;

    std::string m_strPath; // the skill table chosen last
};
