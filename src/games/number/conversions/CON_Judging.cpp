// A landed Conversions tile: judged against its neighbours, scored (the tile that completes the column with
// a time bonus), or, when wrong, the column sorted by value and the order explained by converting the wrong
// quantity's unit into its neighbour's; then the tap that carries on.

#include "games/number/conversions/CON_GamePlay.h"

#include "games/number/conversions/CON_GameScene.h"
#include "games/number/conversions/CON_Look.h"

#include "games/kit/Score.h"

#include "shell/Globals.h"

#include "engine/Action.h"

#include <algorithm>
#include <cstdio>

namespace quibbet::conversions {

using namespace look;

// Puts the current quantity into the column at `index` (0 at the bottom, at most the present stack
// size) and judges it against its two neighbours only. That is enough because the column already
// rises: a wrong tile ends the round, so later tiles join only a sorted column. Both comparisons
// are strict, so a tile equal to a neighbour is wrong. The unnamed flag has no effect.
void CON_GamePlay::ArrangeAndValidate(int index, bool, eng::Color3B colour, float duration) {
    m_bTouchEnabled = false;
    m_pNewTile->setVisible(false);
    const auto [sx, sy] = m_vecSlotScales[static_cast<size_t>(index)];
    const eng::Vec2 at = slotPosition(index);

    // q[0] is the text shown on the tile and q[1] its value as text, in a unit common to the
    // round's quantities.
    const std::vector<std::string>& q = quantity(m_iNextQuantity);
    const double value = StrToDbl(q[1]);
    // Values are kept in the order of landing, not of the column; ReArrageObjects sorts them when
    // it needs the right order.
    m_vecPlacedValues.push_back(value);
    auto tile = eng::make<CON_GameObject>(m_pGameLayer, q[0], value, at, kTileScaleX, kTileScaleY, 0, colour, kTile);
    // Inserting shifts the tiles above by one, so a tile's index in the stack is again its slot.
    // The tile that stood at `index` is now the upper neighbour, at index + 1.
    m_pStack.insert(m_pStack.begin() + index, tile);
    tile->m_pLabel->runAction(eng::moveTo(duration, at));

    const int n = static_cast<int>(m_pStack.size());
    // With 100 and 250 in the column, 180 dropped at index 1 is compared with 100 below and, after
    // the insertion, 250 at index 2, so it is right. The bottom tile has no lower neighbour and is
    // compared with 0.
    const double below = index == 0 ? 0 : m_pStack[static_cast<size_t>(index - 1)]->m_dValue;
    bool right = value > below;
    if (index < n - 1)
        right = right && value < m_pStack[static_cast<size_t>(index) + 1]->m_dValue;

    int wrongIndex = 0;
    if (right) {
        tile->m_pSprite->setColor(me_eColorStartPagesPrim);
        // The column is lowered only after the move and the three bumps have finished, since the
        // call is the last step of the sequence.
        tile->m_pSprite->runAction(eng::sequence(eng::moveTo(duration, at), eng::scaleTo(kBump, sx + 0.1f, sy),
                                                 eng::scaleTo(kBump, sx - 0.1f, sy), eng::scaleTo(kBump, sx, sy),
                                                 eng::call([this] { AllStacksMovingDown(); })));
    } else {
        tile->m_pSprite->setColor(kWrongColour);
        tile->m_pSprite->runAction(eng::scaleTo(kWrongShrink, kTileScaleX, kTileScaleY * me_fScaleY));
        wrongIndex = index;
    }
    MoveOtherObjects(index, wrongIndex, right);
}

void CON_GamePlay::MoveOtherObjects(int index, int wrongIndex, bool right) {
    for (size_t i = static_cast<size_t>(index) + 1; i < m_pStack.size(); ++i) {
        // The index is held to the last known slot scale, so a stack longer than the table does
        // not read past its end.
        const auto [sx, sy] = m_vecSlotScales[std::min(i, m_vecSlotScales.size() - 1)];
        m_pStack[i]->m_pSprite->runAction(eng::sequence(
            eng::scaleTo(kBump, sx + 0.1f, sy), eng::scaleTo(kBump, sx - 0.1f, sy), eng::scaleTo(kBump, sx, sy)));
    }
    // The count goes up before anything is scored. From here on, being equal to quantityCount()
    // means that the tile just landed was the last one, and setScore depends on this.
    m_iNextQuantity += 1;
    if (m_iNextQuantity == quantityCount())
        m_bTimerHeld = true;
    // The verdict is the one just made, whatever colour the theme gives a right tile.
    if (!right) {
        postEventAnalyticsForContent(0);
        if (inLastRound())
            dimPauseButton();
        play(kWrongSound);
        m_bTimerHeld = true;
        // The wrong tile's index is captured by value because the sorting starts only 0.4 s later,
        // when this call has long returned.
        m_pGameLayer->runAction(
            eng::sequence(eng::delay(kNextOffer), eng::call([this, wrongIndex] { ReArrageObjects(wrongIndex); })));
        return;
    }
    setScore();
    play(m_iNextQuantity > 5 ? kCompleteSound : kRightSound);
    offer(kNextOffer);
}

// Gives a multiplier, not points. A column finished in second 3 takes entry 2 of the table, and
// one finished after the allowed time gets 0. Second 0 is counted as second 1, which keeps the
// table index from becoming -1; the field itself is changed.
float CON_GamePlay::getBonusScorePoints() {
    if (m_iRoundSeconds == 0)
        m_iRoundSeconds = 1;
    return m_fAttemptTime >= static_cast<float>(m_iRoundSeconds) ? kit::tableAt(m_vecBonus, m_iRoundSeconds - 1) : 0;
}

void CON_GamePlay::setScore() {
    const std::vector<int>& scores = m_vecRoundScores[static_cast<size_t>(m_iRoundIndex)];
    const int p0 = kit::tableAt(scores, 0);
    int points = p0;
    if (m_iNextQuantity == quantityCount()) {
        const int both = p0 + kit::tableAt(scores, 1);
        const float bonus = getBonusScorePoints();
        points = static_cast<int>(static_cast<float>(both) * bonus + static_cast<float>(both));
        m_iTimeBonus = static_cast<int>(bonus * static_cast<float>(points) + static_cast<float>(m_iTimeBonus));
        m_bTimerHeld = true;
    }
    m_iLastPoints = points;
    m_Score.award(points);
}

// Sorts the values and sends each tile to the slot of its value, leaving m_pStack in its old
// order. For a column of 100, 300, 200 with the wrong tile at index 2, the collapse order becomes
// 0, 2, 1 and sortedIndex becomes 1. The labels are stored from the bottom up for
// ExplanationRaised.
void CON_GamePlay::ReArrageObjects(int wrongIndex) {
    m_bTouchEnabled = false;
    std::sort(m_vecPlacedValues.begin(), m_vecPlacedValues.end());
    int sortedIndex = 0;
    std::vector<bool> taken(m_pStack.size(), false);
    for (size_t i = 0; i < m_vecPlacedValues.size() && i < m_vSlots.size(); ++i) {
        // Each tile goes to one place: of tiles of equal value, the first one not placed yet.
        size_t j = 0;
        // Exact comparison of doubles works here because a tile and the list of placed values were
        // given the very same number.
        while (j < m_pStack.size() && (taken[j] || m_pStack[j]->m_dValue != m_vecPlacedValues[i]))
            ++j;
        if (j == m_pStack.size())
            continue;
        taken[j] = true;
        CON_GameObject& t = *m_pStack[j];
        const auto [sx, sy] = m_vecSlotScales[i];
        t.m_pSprite->runAction(eng::moveTo(kSortMove, slotPosition(static_cast<int>(i))));
        t.m_pSprite->runAction(eng::scaleTo(kSortScale, sx, sy));
        if (static_cast<int>(j) == wrongIndex) {
            t.m_pSprite->setColor(kSettledWrongColour);
            sortedIndex = static_cast<int>(i);
        }
        t.m_pLabel->runAction(eng::moveTo(kSortMove, slotPosition(static_cast<int>(i))));
        m_vecCollapseOrder.push_back(static_cast<int>(j));
        m_vecSortedLabels.push_back(t.m_pLabel->string());
    }
    // The round number is copied now because PostAnswerAnimation gets it about 1.45 s later, after
    // both delays. The last round goes there by itself; earlier rounds wait for a tap.
    const int round = m_iRoundNumber;
    if (inLastRound()) {
        m_pGameLayer->runAction(
            eng::sequence(eng::delay(kExplainAfter), eng::call([this, sortedIndex] { ExplanationRaised(sortedIndex); }),
                          eng::delay(kLastWrongEnd), eng::call([this, round] { PostAnswerAnimation(true, round); })));
    } else {
        const std::string text = m_strTapText;
        m_pGameLayer->runAction(
            eng::sequence(eng::delay(kExplainAfter), eng::call([this, sortedIndex] { ExplanationRaised(sortedIndex); }),
                          eng::call([this, text] { TapToContinue(text, kWrongOffset, m_ptHomePos); })));
    }
}

namespace {
// A label cut into its number (digits and points) and its unit (the rest, blanks and commas dropped).
std::pair<std::string, std::string> cut(const std::string& label) {
    // "1,500 kg" is cut into "1500" and "kg".
    std::string number, unit;
    for (char c : label) {
        if ((c >= '0' && c <= '9') || c == '.')
            number += c;
        else if (c != ' ' && c != ',')
            unit += c;
    }
    return {number, unit};
}
} // namespace

// Looks up both units to get their singular, plural and factor, then states how many of the
// neighbour's unit make one of the wrong tile's. With factors 1000 and 1, "3 kilometres" beside
// "500 metres" gives "1 kilometre = 1000 metres".
std::string CON_GamePlay::explanation(const std::string& w, const std::string& n, bool nextLarger) const {
    auto [nW, uW] = cut(w);
    auto [nN, uN] = cut(n);
    std::vector<std::string> plurals;
    std::vector<double> factors;
    for (auto* piece : {&nW, &nN}) {
        std::string& unit = piece == &nW ? uW : uN;
        const double v = StrToDbl(*piece);
        for (size_t t = 0; t < m_vecUnits2.size(); ++t) {
            // A number above 1 carries the plural name, by the same test buildRound uses to write
            // the label, so the search must use the same list of names.
            const auto& names = v > 1 ? m_vecUnits2[t] : kit::tableAt(m_vecUnits1, static_cast<long>(t));
            for (size_t u = 0; u < names.size(); ++u)
                if (names[u] == unit) {
                    unit = kit::tableAt(kit::tableAt(m_vecUnits1, static_cast<long>(t)), static_cast<long>(u));
                    plurals.push_back(m_vecUnits2[t][u]);
                    factors.push_back(
                        kit::tableAt(kit::tableAt(m_vecCalculations, static_cast<long>(t)), static_cast<long>(u)));
                    break;
                }
        }
    }
    // When each unit is found once, entry 0 belongs to the wrong label and entry 1 to its
    // neighbour, following the order of the loop.
    const std::string pW = kit::tableAt(plurals, 0), pN = kit::tableAt(plurals, 1);
    // Equal units leave nothing to convert, so the two quantities are compared instead, the larger
    // first: 3 metres with a larger neighbour of 5 metres gives "5 metres > 3 metres".
    if (uW == uN)
        return nextLarger ? nN + " " + pW + " > " + nW + " " + pN : nW + " " + pW + " > " + nN + " " + pN;
    const double fW = kit::tableAt(factors, 0), fN = kit::tableAt(factors, 1);
    const float x = fN != 0 ? static_cast<float>(fW / fN) : 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(x));
    std::string r = buffer;
    // "0.001000" becomes "0.001" and "1000.000000" becomes "1000". The point stops the loop, so
    // the zeros of a whole number survive; the point itself goes afterwards.
    while (!r.empty() && r.back() == '0')
        r.pop_back();
    if (!r.empty() && r.back() == '.')
        r.pop_back();
    return "1 " + uW + " = " + r + " " + (x > 1 ? pN : uN);
}

void CON_GamePlay::ExplanationRaised(int sortedIndex) {
    const eng::Vec2 at{m_pBottomBar->position().x, m_pBottomBar->position().y + kBackdropLift};
    auto backdrop = eng::Sprite::create(kTile);
    backdrop->setPosition(at);
    backdrop->setScale(0);
    backdrop->setColor(kSettledWrongColour);
    m_pGameLayer->addChild(backdrop, kBackdropZ, kBackdropTag);
    backdrop->runAction(
        eng::scaleTo(kBackdropGrow, m_pBottomBar->scaleX(), m_pBottomBar->scaleY() - 1.85f * me_fScaleY));

    const int n = static_cast<int>(m_pStack.size());
    // The neighbour is the tile above, except when the wrong tile has sorted to the top, where it
    // is the one below: index 3 of 4 is explained with index 2.
    const bool nextLarger = sortedIndex < n - 1;
    const std::string w = kit::tableAt(m_vecSortedLabels, sortedIndex);
    const std::string neighbour = kit::tableAt(m_vecSortedLabels, nextLarger ? sortedIndex + 1 : sortedIndex - 1);
    auto text = eng::Label::create(explanation(w, neighbour, nextLarger), "fonts/Lato-Medium.ttf", kExplanationSize, {},
                                   eng::HAlign::Center, eng::VAlign::Center);
    text->setPosition(at);
    text->setColor(eng::Color3B::WHITE);
    m_pGameLayer->addChild(text, kExplanationZ, kExplanationTag);
    text->runAction(eng::sequence(eng::scaleTo(kPulse, 0.9f, 0.9f * me_fScaleY), eng::scaleTo(kPulse, 1, me_fScaleY)));
    // ReArrageObjects appends to this list, so it must be emptied after use or the next wrong
    // answer would find old labels first.
    m_vecSortedLabels.clear();
}

void CON_GamePlay::TapToContinue(const std::string& text, float offset, eng::Vec2 pos) {
    if (m_pNewTile)
        m_pNewTile->setVisible(false);
    m_TimeBar.setPercentage(0);
    auto label =
        eng::Label::create(text, "fonts/Lato-Bold.ttf", kTapSize, {}, eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(pos.x, pos.y - offset);
    label->setColor(eng::Color3B::WHITE);
    m_pGameLayer->addChild(label, kTapZ, kTapTag);
    label->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(kTapPulse, 1.2f, 1.2f * me_fScaleY), eng::scaleTo(kTapPulse, 1, me_fScaleY))));
    // Touches have been off since the tile landed. Both flags are set together so that the next
    // touch can arrive and be known as the awaited tap.
    m_bTapPending = true;
    m_bTouchEnabled = true;
}

} // namespace quibbet::conversions
