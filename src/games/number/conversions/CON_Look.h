#pragma once
/// What the three source files of Conversions' play share: pictures, sounds, font sizes, scales, offsets,
/// durations and z orders, and the few helpers each of them needs. Positions are design units of the
/// 640 x 1136 space; times are seconds.

#include "games/number/conversions/CON_GamePlay.h"

#include "shell/GameStateManager.h"
#include "shell/Globals.h"

#include "engine/Audio.h"

#include <string>

namespace quibbet::conversions::look {

inline constexpr const char* kRightSound = "Sound/MeasurementsSounds/10661 bonus correct answer_RightAnswer_1.mp3";
inline constexpr const char* kCompleteSound = "Sound/MeasurementsSounds/Modern UI SFX_StackComplete_1.mp3";
inline constexpr const char* kWrongSound = "Sound/MeasurementsSounds/Game Negative SFX 3_WrongAnswer_1.mp3";
inline constexpr const char* kTile = "CON_Obj.png";

inline constexpr float kCounterSize = 42.624f, kTileTextSize = 26.4f, kExplanationSize = 28.16f, kTimeUpSize = 39.6f;
inline constexpr float kTapSize = 26.4f;
inline constexpr float kTileScaleX = 1.6f, kTileScaleY = 1.8f, kLiftedScaleX = 1.7f, kLiftedScaleY = 1.9f;
inline constexpr float kTileTextScaleX = 0.9f, kTileTextScaleY = 0.85f;
inline constexpr float kSlotScaleX = 2.52f, kSlotScaleY = 2.05f;
inline constexpr float kBarScaleX = 10, kBarScaleY = 3.5f;
inline constexpr float kBandInset = 30, kWaitingStartY = -100, kFirstTileX = 960, kBackdropLift = 69.5f,
                       kBannerDrop = 39.5f, kAwayDrop = 200, kOffLeftX = -320;
inline constexpr float kRise = 0.15f, kColumnMove = 0.25f, kBump = 0.15f, kWrongShrink = 0.1f, kNextOffer = 0.4f,
                       kCompleteEnd = 0.7f, kSortMove = 0.5f, kSortScale = 0.15f, kExplainAfter = 0.6f,
                       kLastWrongEnd = 0.85f, kTimeUpEnd = 0.8f, kSlideAwayEnd = 0.3f, kBackdropGrow = 0.3f,
                       kPulse = 0.15f, kTapPulse = 0.5f, kCollapseGrowAfter = 0.7f, kCollapseGrow = 0.1f;
inline constexpr float kWrongOffset = 37, kTimeUpOffset = 0;
inline constexpr int kCounterZ = 2, kScoreZ = 3, kBurstZ = 2, kBarZ = 1, kTimeBarZ = 1, kSlotZ = 1, kTileZ = 1,
                     kTileTextZ = 2, kBackdropZ = 2, kExplanationZ = 2, kBannerZ = 12, kTimeUpTextZ = 13, kTapZ = 14;

inline GameStateManager& gameState() { return *GameStateManager::getInstance(); }
inline bool playing() { return gameState().getGameState() == GameStatePlaying; }

/// A sound of the play: the others stop first; nothing when the sound is off.
inline void play(const char* sound) {
    if (!me_bSound)
        return;
    eng::audio::stopAllEffects();
    eng::audio::playEffect(sound);
}

/// Where slot i of the column stands (0 at the bottom).
inline eng::Vec2 slotPosition(int i) { return {320, CON_GamePlay::kFirstSlotY + CON_GamePlay::kSlotStep * i}; }

inline std::string decimal(int v) { return std::to_string(v); }

} // namespace quibbet::conversions::look
