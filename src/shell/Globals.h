#pragma once
/// The module's shared state: what the launch measured, the theme of the running game, and the ids, name,
/// mode and score of that game. Everything lives for the whole process and starts zeroed (numbers 0, flags
/// false, texts empty, colours black). Positions and sizes are design units of the 640 x 1136 space.

#include "engine/Types.h"

#include <cstdint>
#include <string>

// --- Measured at launch -------------------------------------------------------------------------------------
extern float me_fWinSizeHeight; ///< frame height in pixels
extern float me_fWinSizeWidth;  ///< frame width in pixels
/// Vertical correction of the stretched design space: (frame width / frame height) x 1.775. Heights, vertical
/// scales and distances from the top are multiplied by it; a y is written 1136 - d x me_fScaleY.
extern float me_fScaleY;

// --- Heads-up anchors (set at launch) -----------------------------------------------------------------------
extern eng::Vec2 Score_labelPos; ///< the score or timer label, right of the top bar
extern eng::Vec2 Life_Pos;       ///< the first life heart; further hearts go to its right
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the one the layout tables give
extern eng::Vec2 _SetPos; ///< the question counter label

// --- Colours and sizes ----------------------------------------------------------------------------------------
extern eng::Color3B me_lifeColor;
extern eng::Color3B me_eRightAnsColor;
extern eng::Color3B me_eWrongAnsColor;
extern eng::Color3B me_eWPrimaryColor;        ///< background of the launch and transit scenes
extern eng::Color3B me_eWSecondaryColor;      ///< accent of the in-game how-to-play page
extern eng::Color3B me_eColorRipple;          ///< touch ripples
extern eng::Size me_ePrimarySize;             ///< instruction page buttons
extern eng::Color3B me_eColorStartPagesPrim;  ///< theme primary (the host's)
extern eng::Color3B me_eColorStartPagesSecnd; ///< theme light (the host's)
extern eng::Color3B me_eColorStartPagesThrd;  ///< theme dark (the host's)
extern eng::Color3B me_eSynonymclr;
extern eng::Color3B me_eAntonymclr;
extern eng::Color3B me_eSequenceAscendingColor;
extern eng::Color3B me_eSequenceDescendingColor;

// --- The game being played ------------------------------------------------------------------------------------
extern int me_eiGame;                       ///< game id, 1 to 36
extern int me_eiSkill;                      ///< skill id, reported with the score
extern std::string me_estrgameName;         ///< the name the host gave
extern bool me_bIsMultiplayer;              ///< a two-player round
extern bool me_bSound;                      ///< sound effects are on
extern bool me_bHowtoPlayback;              ///< the how-to-play page was opened from a running game
extern bool me_bIsReveseRipple;             ///< a game scene plays the shrinking reveal instead of the growing one
extern bool me_bIsPopUpCanRemove;           ///< a tap outside a pop-up may close it
extern int me_eiCurrentScore;               ///< running score
extern int64_t me_lAttemptNum;              ///< the host's attempt number of this game
extern std::string me_estrGNameAnalytics;   ///< prefix of analytics screen names
extern std::string me_estrCurrentMulData;   ///< the current two-player round document (compact JSON)
extern std::string me_estrGameCreationInfo; ///< the state of a two-player match, as the match-state reader reads it
extern bool me_ebIsPlayerTurn;              ///< it is the user's turn in a two-player match
extern std::string me_Language;             ///< language key of the translation file ("ENGLISH" once asked)
extern int me_eiTotalSkills;                ///< entries of the skills catalogue
extern int me_eiTotalGames;                 ///< entries of the games catalogue

/// Puts every global back to its start value (a fresh process; used by hosts that launch more than once).
void resetGlobals();
