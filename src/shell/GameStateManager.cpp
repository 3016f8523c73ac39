/*
 * Holds the one shared game state object and the public pointer set on first request.
 */
#include "shell/GameStateManager.h"

GameStateManager* GameStateManager::m_PtrGameStateManager = nullptr;

GameStateManager* GameStateManager::getInstance() {
    if (!m_PtrGameStateManager) {
        static GameStateManager instance;
        m_PtrGameStateManager = &instance;
    }
    return m_PtrGameStateManager;
}
