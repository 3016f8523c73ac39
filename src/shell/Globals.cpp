// The shared state and its start values.

#include "shell/Globals.h"

namespace {
// Shared by the initialisers below and by resetGlobals, so both give the colours the same start
// value.
constexpr eng::Color3B kBlack{0, 0, 0};
}

float me_fWinSizeHeight = 0;
float me_fWinSizeWidth = 0;
// While this is 0, convertHeight gives 1136 whatever y it gets, so work out positions only after
// the launch has set it.
float me_fScaleY = 0;
eng::Vec2 Score_labelPos;
eng::Vec2 Life_Pos;
eng::Vec2 _SetPos;
eng::Color3B me_lifeColor = kBlack;
eng::Color3B me_eRightAnsColor = kBlack;
eng::Color3B me_eWrongAnsColor = kBlack;
// Black until the QB_Initailizations constructor sets {250, 250, 250}; a scene built before that
// gets a black background.
eng::Color3B me_eWPrimaryColor = kBlack;
eng::Color3B me_eWSecondaryColor = kBlack;
eng::Color3B me_eColorRipple = kBlack;
eng::Size me_ePrimarySize;
eng::Color3B me_eColorStartPagesPrim = kBlack;
eng::Color3B me_eColorStartPagesSecnd = kBlack;
eng::Color3B me_eColorStartPagesThrd = kBlack;
eng::Color3B me_eSynonymclr = kBlack;
eng::Color3B me_eAntonymclr = kBlack;
eng::Color3B me_eSequenceAscendingColor = kBlack;
eng::Color3B me_eSequenceDescendingColor = kBlack;
int me_eiGame = 0;
int me_eiSkill = 0;
std::string me_estrgameName;
bool me_bIsMultiplayer = false;
bool me_bSound = false;
bool me_bHowtoPlayback = false;
bool me_bIsReveseRipple = false;
bool me_bIsPopUpCanRemove = false;
int me_eiCurrentScore = 0;
int64_t me_lAttemptNum = 0;
std::string me_estrGNameAnalytics;
std::string me_estrCurrentMulData;
std::string me_estrGameCreationInfo;
bool me_ebIsPlayerTurn = false;
// Empty means not chosen yet: the first translation lookup then writes "ENGLISH" here.
std::string me_Language;
int me_eiTotalSkills = 0;
int me_eiTotalGames = 0;

// Repeats the start values above by hand, so a new global must be added here too, or its value
// carries over into the next launch.
void resetGlobals() {
    me_fWinSizeHeight = me_fWinSizeWidth = me_fScaleY = 0;
    Score_labelPos = Life_Pos = _SetPos = {};
    // The list holds addresses, so the loop writes to the globals themselves and not to copies.
    for (eng::Color3B* c :
         {&me_lifeColor, &me_eRightAnsColor, &me_eWrongAnsColor, &me_eWPrimaryColor, &me_eWSecondaryColor,
          &me_eColorRipple, &me_eColorStartPagesPrim, &me_eColorStartPagesSecnd, &me_eColorStartPagesThrd,
          &me_eSynonymclr, &me_eAntonymclr, &me_eSequenceAscendingColor, &me_eSequenceDescendingColor})
        *c = kBlack;
    me_ePrimarySize = {};
    me_eiGame = me_eiSkill = me_eiCurrentScore = me_eiTotalSkills = me_eiTotalGames = 0;
    me_lAttemptNum = 0;
    me_bIsMultiplayer = me_bSound = me_bHowtoPlayback = me_bIsReveseRipple = me_bIsPopUpCanRemove = false;
    me_estrgameName.clear();
    me_estrGNameAnalytics.clear();
    me_estrCurrentMulData.clear();
    me_estrGameCreationInfo.clear();
    me_ebIsPlayerTurn = false;
    me_Language.clear();
}
