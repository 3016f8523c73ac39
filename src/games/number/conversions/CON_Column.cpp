// Conversions' column: the waiting tile carried up from the bottom bar, the column rising and falling to
// open a gap where the tile would go, and the slot a released tile lands in.

#include "games/number/conversions/CON_GamePlay.h"

#include "games/number/conversions/CON_GameScene.h"
#include "games/number/conversions/CON_Look.h"

#include "shell/Globals.h"

#include "engine/Action.h"

#include <algorithm>

namespace quibbet::conversions {

using namespace look;

// Turns touches into a tile drag and a landing index. onTouchBegan lifts the waiting tile,
// onTouchMoved drags it and opens or closes a gap in the column, and onTouchEnded picks a slot for
// ArrangeAndValidate or sends the tile home. The gap is kept twice and both records must agree:
// m_vecSlotFilled is false at the open slot, and a column tile's m_bInOwnSlot tells whether tile i
// stands in slot i or in slot i + 1. OptionGenerate must have sized m_vecSlotFilled before a drag
// starts.
void CON_GamePlay::onTouchBegan(eng::Vec2 p) {
    if (!m_bTouchEnabled)
        return;
    // A pending tap takes the touch wherever it falls. Touches go off first, so a second tap
    // cannot run the answer animation again.
    if (m_bTapPending) {
        m_bTouchEnabled = false;
        m_bTapPending = false;
        PostAnswerAnimation(m_bRoundOver, m_iRoundNumber);
        return;
    }
    if (!m_pNewTile || !m_pBottomBar->boundingBox().contains(p))
        return;
    m_bTouchOnBar = true;
    m_pNewTile->setColor(me_eColorStartPagesThrd);
    if (eng::Node* text = m_pNewTile->childByTag(kTileLabelTag))
        text->setColor(eng::Color3B::WHITE);
    m_pNewTile->setScale(kLiftedScaleX, kLiftedScaleY * me_fScaleY);
    m_bDragging = true;
}

void CON_GamePlay::onTouchMoved(const eng::Touch& touch, eng::Vec2 p) {
    if (!playing() || !m_bTouchOnBar || !m_pNewTile)
        return;
    const int n = static_cast<int>(m_pStack.size());
    if (m_bDragging) {
        m_pNewTile->setPosition(m_pNewTile->position() + touch.delta());
        // Reaching the top bar counts as a release over the next free slot, or over the last one
        // when the column is full. onTouchEnded clears m_bDragging, which stops the rest of this
        // move below.
        const eng::Sprite* top = static_cast<CON_GameLayer*>(m_pGameLayer)->topBar();
        if (top && m_pNewTile->boundingBox().maxY() > top->boundingBox().minY())
            onTouchEnded(m_vSlots[static_cast<size_t>(n == kSlotCount ? kSlotCount - 1 : n)]->position());
    }
    if (!m_bDragging)
        return;
    const eng::Rect tile = m_pNewTile->boundingBox();
    const eng::Rect band = m_vSlots[kSlotCount - 1]->boundingBox();
    const eng::Rect first = m_vSlots[0]->boundingBox();
    // Leaving the column sideways also releases the tile. onTouchEnded reads just the x of the
    // point, so 320 replaces the finger's x, which is outside by now.
    if (!(band.minX() + kBandInset <= p.x && p.x <= band.maxX() - kBandInset)) {
        if (tile.maxY() < first.minY())
            onTouchEnded(m_ptHomePos);
        else
            onTouchEnded({320, tile.maxY()});
        return;
    }
    // Above the whole column no gap is needed, so it closes. m_bSettledAbove keeps this from
    // restarting the moves on each touch event.
    if (!m_pStack.empty() && tile.minY() > m_pStack.back()->m_pSprite->boundingBox().maxY() && !m_bSettledAbove) {
        AllStacksMovingDown();
        m_bSettledAbove = true;
        m_bStackResting = false;
        return;
    }
    // Entering from below opens slot 0 by lifting the whole column once; a move count of 0 shows
    // that the bottom tile has not shifted since the column last closed.
    if (m_bStackResting && !m_pStack.empty() && m_pStack.front()->m_iMoveCount == 0 &&
        first.contains({p.x, tile.maxY()})) {
        AllStacksMovingUp();
        m_bStackResting = false;
        m_bSettleBelow = true;
        m_bSettledAbove = false;
    }
    if (m_bSettleBelow && tile.maxY() < first.minY()) {
        AllStacksMovingDown();
        m_bStackResting = true;
        m_bSettleBelow = false;
        return;
    }
    if (!m_bStackResting)
        EachStackMovements(0, 0);
}

void CON_GamePlay::onTouchEnded(eng::Vec2 p) {
    if (!m_bTouchEnabled || !m_pNewTile || !m_pNewTile->isVisible())
        return;
    m_bDragging = false;
    m_bSettleBelow = true;
    m_bStackResting = true;
    const int n = static_cast<int>(m_pStack.size());
    // Marking the slot above the column as empty means the search below finds a landing even when
    // no gap was opened. With three tiles, entry 3 is false, but a gap at 1 is met first.
    m_vecSlotFilled.resize(static_cast<size_t>(n) + 1, true);
    m_vecSlotFilled[static_cast<size_t>(std::min(n, kSlotCount - 1))] = false;
    const eng::Rect tile = m_pNewTile->boundingBox();
    const float barTop = m_pBottomBar->boundingBox().maxY();
    int landing = -1;
    if (tile.midY() >= barTop && m_vSlots[0]->boundingBox().contains({p.x, tile.maxY()})) {
        landing = 0;
    } else if (tile.midY() < barTop) {
        m_pNewTile->setColor(eng::Color3B::WHITE);
        if (eng::Node* text = m_pNewTile->childByTag(kTileLabelTag))
            text->setColor(me_eColorStartPagesPrim);
        m_pNewTile->setScale(kTileScaleX, kTileScaleY * me_fScaleY);
        m_pNewTile->stopAllActions();
        m_pNewTile->runAction(eng::moveTo(kRise, m_ptHomePos));
        AllStacksMovingDown();
        return;
    } else if (tile.maxY() > m_vSlots[static_cast<size_t>(std::min(n, kSlotCount - 1))]->boundingBox().maxY()) {
        landing = n;
    } else {
        for (int i = 0; i <= n && landing < 0; ++i)
            if (!m_vecSlotFilled[static_cast<size_t>(i)])
                landing = i;
    }
    if (landing >= 0)
        ArrangeAndValidate(landing, false, me_eColorStartPagesPrim, kColumnMove);
}

void CON_GamePlay::AllStacksMovingDown() {
    for (size_t i = 0; i < m_pStack.size(); ++i) {
        CON_GameObject& t = *m_pStack[i];
        for (eng::Node* node :
             {static_cast<eng::Node*>(t.m_pSprite.get()), static_cast<eng::Node*>(t.m_pLabel.get())}) {
            node->stopAllActions();
            node->runAction(eng::moveTo(kColumnMove, slotPosition(static_cast<int>(i))));
        }
        // The zero count lets the next entry from below open the column again.
        t.m_iMoveCount = 0;
        t.m_bInOwnSlot = true;
    }
    // The column is closed again: no slot shows a gap any more.
    std::fill(m_vecSlotFilled.begin(), m_vecSlotFilled.end(), true);
}

// Shifts tile i to slot i + 1, which leaves slot 0 as the gap. The running moves are stopped first
// so that they do not pull against the new ones.
void CON_GamePlay::AllStacksMovingUp() {
    for (size_t i = 0; i < m_pStack.size(); ++i) {
        CON_GameObject& t = *m_pStack[i];
        for (eng::Node* node :
             {static_cast<eng::Node*>(t.m_pSprite.get()), static_cast<eng::Node*>(t.m_pLabel.get())}) {
            node->stopAllActions();
            node->runAction(eng::moveTo(kColumnMove, slotPosition(static_cast<int>(i) + 1)));
        }
        t.m_bInOwnSlot = false;
        t.m_iMoveCount += 1;
    }
    if (!m_vecSlotFilled.empty())
        m_vecSlotFilled[0] = false;
}

void CON_GamePlay::EachStackMovements(float, float) {
    const eng::Rect tile = m_pNewTile->boundingBox();
    // At most one tile moves per call, as the gap travels one slot at a time. With the gap at 0, a
    // dragged top edge above the middle of slot 1 drops tile 0 back into slot 0 and moves the gap
    // to 1.
    for (size_t i = 0; i < m_pStack.size() && i + 1 < m_vecSlotFilled.size(); ++i) {
        CON_GameObject& t = *m_pStack[i];
        const int to = t.m_bInOwnSlot ? static_cast<int>(i) + 1 : static_cast<int>(i);
        if (t.m_bInOwnSlot && tile.minY() < m_vSlots[i]->boundingBox().midY()) {
            t.m_bInOwnSlot = false;
            m_vecSlotFilled[i + 1] = true;
            m_vecSlotFilled[i] = false;
        } else if (!t.m_bInOwnSlot && i + 1 < m_vSlots.size() && tile.maxY() > m_vSlots[i + 1]->boundingBox().midY()) {
            t.m_bInOwnSlot = true;
            m_vecSlotFilled[i + 1] = false;
            m_vecSlotFilled[i] = true;
        } else {
            continue;
        }
        t.m_iMoveCount += 1;
        t.m_pSprite->runAction(eng::moveTo(kColumnMove, slotPosition(to)));
        t.m_pLabel->runAction(eng::moveTo(kColumnMove, slotPosition(to)));
        return;
    }
}

} // namespace quibbet::conversions
