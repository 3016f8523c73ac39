#pragma once
/// The process-wide statistics manager: the skills and games catalogues read at start-up, the theme colours
/// fetched from the host, the per-game score keys in the settings store, the number of difficulty levels
/// of each game, and the progress documents of every game (one first-launch writer and, for most games, one
/// updater each; all of them are rows of the document table in ProgressDocuments.h).

#include "shell/ThemeData.h"

#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>
#include <vector>

class StatsManager {
public:
    static StatsManager* getInstance();
    static StatsManager* m_PtrStatsManager;
    /// No path runs it: the manager lives as long as the process.
    ~StatsManager() = default;

    // --- Catalogues ----------------------------------------------------------------------------------------
    /// Appends one record per skill of "Jsons/Quibbet/Skils/SKILLS.json"; never clears, so a second call
    /// appends a second copy (lookups read the first).
    void parseSkillData();
    /// Appends one record per game of "Jsons/Quibbet/Games/GameData.json".
    void parseGameData();
    /// "SKILL NO" of game record `gameId`; 1 when there is none.
    int fetchSkillId(int gameId) const;
    /// "NAME" of game record `gameId`; empty when there is none.
    std::string fetchGameName(int gameId) const;

    const std::vector<eng::Ptr<QB_ThemeData>>& skills() const { return m_vSkills; }
    const std::vector<eng::Ptr<QB_IConData>>& games() const { return m_vGames; }

    // --- Theme colours from the host -----------------------------------------------------------------------
    /// Asks the host for its nine colours, in a fixed order, and stores them in the colour globals.
    void fetchGameColorUnderSkill();
    eng::Color3B getThemePrimaryColor();
    eng::Color3B getThemePrimaryColorLight();
    eng::Color3B getThemePrimaryColorDark();
    eng::Color3B getRightAnsColor();
    eng::Color3B getWrongAnsColor();
    eng::Color3B getWDSynonymColor();
    eng::Color3B getWDAntoNymColor();
    eng::Color3B getSQDescendingColor();
    eng::Color3B getSQAscendingColor();
    /// A host colour text: three digits each of red, green and blue (low eight bits of each); a missing
    /// group leaves its channel 0.
    static eng::Color3B colorFromHostText(const std::string& text);

    // --- Scores --------------------------------------------------------------------------------------------
    /// Stores the running total under "Score_Game_<id>" and "Previous_Score_<id>"; `points` is not read.
    void updateScoreForEachGame(int points, int total);
    /// Adds the points to "Score_Game_<id>".
    void updateScoreForEachGame(int points);
    int fetchOverAllScoreOfTheGame() const;
    /// The overall score, or 39 when it is below 1.
    int getRefenceScore() const;

    /// Levels of the current game id (0 outside 1 to 36).
    int fetchDifficultyLevelsForEachGame() const;

    // --- Lookups by skill record or game record (1-based); defaults when out of range ---------------------
    eng::Color3B FetchThemePrimaryColor(int skill) const;
    eng::Color3B FetchThemePrimaryEndColor(int skill) const;
    eng::Color3B FetchThemeDPrimaryColor(int skill) const;
    eng::Color3B FetchThemeLPrimaryColor(int skill) const;
    std::string FetchThemeName(int skill) const;
    std::vector<int> FetchUnLockedGameIdsArray(int skill) const;
    std::vector<int> FetchLockedGameIdsArray(int skill) const;
    std::string fetchIconName(int gameId) const;
    std::string fetchSkillUnderGameName(int gameId) const;

    // --- Fixed tables ---------------------------------------------------------------------------------------
    eng::Color3B fetchBarColor(int skill) const;
    std::string fetchSkillName(int skill) const;
    int fetchSkillNumber(int skill) const;
    float fetchSkillPerformance(int skill) const;
    int fetchTotalGamesUnderSkill(int skill) const;
    std::string fetchGameNameUnderSkill(int skill, int n) const;
    float fetchSkillProgressUnderSkill(int skill, int n) const;
    int fetchNumberOfInstructionPages() const;
    int getTotalWordsForDifficultyLp(int difficulty) const;

    // --- Progress documents: first-launch writers (every entry 0) -----------------------------------------
    void InitializeDataForGro();
    void InitializeDataForANg();
    void InitializeDataForDazoZuz();
    void InitializeDataForSpelling();
    void InitializeDataRizero();
    void InitializeDataForSequence();
    void InitializeDataForTileRecall();
    void InitializeDataForMemorySequence();
    void InitializeDataForZozarEvizi();
    void InitializeDataVerbalOddOneOut();
    void InitializeDataForSeriesCompletion();
    void InitializeDataForAnalogy();
    void InitializeDataForIV();
    void InitializeDataForSimpleMaths();
    void InitializeDataForConversions();
    void InitializeDataForLargest();
    void InitializeDataForMindTurn();
    void InitializeDataForBlockPyramid();
    void InitializeDataForRotatinGrids();
    void InitializeDataForClockWise();
    void InitializeDataZuvaraZud();
    void InitializeDataForNumberSeries();
    void InitializeDataSizeCount();
    void InitializeDataTapTheSign();
    void InitializeDataForColorCrazy();
    void InitializeDataForMissingPieces();
    void InitializeDataForNonVerbalSeries();
    void InitializeDataForWRf();
    void InitializeDataForOddoneOut();

    // --- Progress documents: updaters (arguments fill the members in this order) --------------------------
    using List = std::vector<int>;
    void UpdateDataForGro(List twoLetters, List twoLCount, List threeLetters, List threeLCount);
    void UpdateDataForANg(List letters, List counts);
    void UpdateDataForDazoZuz(List similar, List similarCounts, List opposite, List oppositeCounts);
    void UpdateDataForSpelling(List content, List contentCount);
    void updateJsonForRizero(List content, List contentCount);
    void updateJsonForTileRecall(List content, List contentCount);
    void updateJsonForVerbalOddOneOut(List verbal, List verbalCount, List nonVerbal, List nonVerbalCount);
    void updateJsonForSeriesCompletion(List verbal, List verbalCount, List nonVerbal, List nonVerbalCount);
    void updateJsonForAnalogy(List verbal, List verbalCount, List nonVerbal, List nonVerbalCount);
    void UpdateDataForLP(const List& data);
    void UpdateDataForMemorySequences(List data);
    void updateJsonForSimpleMaths(List addition, List addCount, List subtraction, List subCount, List multiplication,
                                  List mulCount, List division, List divCount);
    void updateJsonForConversions(std::vector<List> content, std::vector<List> contentCount);
    void updateJsonForLargest(List content, List counts);
    void updateJsonForMindTurn(List content, List contentCount);
    void updateJsonForBlockPyramid(List content, List counts);
    void updateJsonForRotatingGrids(List content, List contentCount);
    void updateJsonForDorudUza(List content, List contentCount);
    void UpdateDataForNumberSeries(List incDec, List middleNumbers, List patterns);
    void UpdateDataSizeCount(List numbers, List simpleMath, List fractions);
    void UpdateDataTapTheSign(List addition, List subtraction, List multiplication, List division);
    void UpdateDataForNVS(List content);

private:
    StatsManager();

    std::vector<eng::Ptr<QB_ThemeData>> m_vSkills;
    std::vector<eng::Ptr<QB_IConData>> m_vGames;
};
