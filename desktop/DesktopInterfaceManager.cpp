/*
 * Answers the module's calls on its host from a small set of state: the current game, whether two
 * people play, the turn, both scores and the round's questions. play() resets that state and
 * starts the module, whose questions are then answered for game_. When a game ends, onGameOver()
 * either stores the score and shows the list, or hands the same round to the second player through
 * startTurn() before comparing the two results. Names and skill colours come from the catalogue,
 * averages, attempts and tracking from the store, and what the player sees goes to the screens.
 */
#include "DesktopInterfaceManager.h"

#include "shell/Module.h"

#include <cstdio>
#include <cstring>

namespace desktop {

namespace {

// The host's own theme colours for what the skills catalogue does not give.
struct OwnColour {
    const char* which;
    eng::Color3B colour;
};
// Searched by name when the name asked for is not one of the four skill colours, so these are the
// same for every game.
constexpr OwnColour kOwnColours[] = {
    {"right", {67, 160, 71}},   {"wrong", {229, 57, 53}},     {"synonym", {3, 169, 244}},
    {"antonym", {255, 152, 0}}, {"ascending", {76, 175, 80}}, {"descending", {94, 53, 177}},
};

// Writes three zero-padded digits per channel with no separator, so {3, 169, 244} becomes
// "003169244". The padding is what lets the text be split again at fixed places.
std::string digits(eng::Color3B c) {
    char s[16];
    std::snprintf(s, sizeof s, "%03d%03d%03d", c.r, c.g, c.b);
    return s;
}

} // namespace

// Only the request for a two-player round uses this mapping: for game 35 the round is asked of
// creator 32, while the average score and the start of the game still use 35.
int roundCreatorId(int game) {
    switch (game) {
    case 35:
        return 32;
    case 36:
        return 31;
    default:
        return game;
    }
}

DesktopInterfaceManager::DesktopInterfaceManager(const Catalogue& catalogue, HostStore& store, Screens& screens,
                                                 bool verbose)
    : catalogue_(catalogue), store_(store), screens_(screens), verbose_(verbose) {}

// An empty answer prints the call alone, so a getter that answered "" looks the same in the output
// as a call that returns nothing.
void DesktopInterfaceManager::log(const char* call, const std::string& answer) const {
    if (!verbose_)
        return;
    if (answer.empty())
        std::fprintf(stderr, "host: %s\n", call);
    else
        std::fprintf(stderr, "host: %s -> \"%s\"\n", call, answer.c_str());
}

std::string DesktopInterfaceManager::gameName(int game) const {
    const GameEntry* g = catalogue_.game(game);
    return g ? g->name : "";
}

// Looks in the game's skill first and in the host's own table second. "light" can only come from
// the skill, while "synonym" matches no skill colour and falls through to the table, giving
// "003169244". A game without a skill gets "" for the four skill colours, and so does an unknown
// name.
std::string DesktopInterfaceManager::colourText(const char* which, int game) const {
    if (const SkillEntry* s = catalogue_.skillOf(game)) {
        // The pointer separates two cases: null means the name is not a skill colour and the table
        // is tried, while a pointer to an empty optional means the skill gives no such colour and
        // the search ends there.
        const std::optional<eng::Color3B>* c = std::strcmp(which, "primary") == 0  ? &s->primary
                                               : std::strcmp(which, "light") == 0  ? &s->light
                                               : std::strcmp(which, "dark") == 0   ? &s->dark
                                               : std::strcmp(which, "accent") == 0 ? &s->accent
                                                                                   : nullptr;
        if (c)
            return *c ? digits(**c) : ""; // the module reads an empty answer as black
    }
    for (const auto& own : kOwnColours)
        if (std::strcmp(own.which, which) == 0)
            return digits(own.colour);
    return "";
}

// The colour is that of game_, so game_ has to be set before the module asks.
std::string DesktopInterfaceManager::answerColour(const char* method, const char* which) {
    std::string c = colourText(which, game_);
    log(method, c);
    return c;
}

// Only stores the choice; initialize() acts on it. A game of 0 or less leaves the list as the
// first screen.
void DesktopInterfaceManager::setFirstGame(int game, bool twoPlayer) {
    firstGame_ = game;
    firstTwoPlayer_ = twoPlayer;
}

// All state is set before startTurn(), because the getters read these fields once the module runs.
// Clearing round_ keeps the questions of an earlier round out of a new one.
void DesktopInterfaceManager::play(int game, bool twoPlayer) {
    game_ = game;
    twoPlayer_ = twoPlayer;
    turn_ = 0;
    scores_[0] = scores_[1] = 0;
    round_.clear();
    if (twoPlayer) {
        // The round is asked for once, with the first player's average as the reference score.
        round_ = quibbet::retrieveMultiplayerGameData(roundCreatorId(game), std::to_string(store_.averageScore(game)));
        if (verbose_)
            std::fprintf(stderr, "host: the round of game %d is %s\n", game, round_.c_str());
    }
    startTurn();
}

// Runs once per turn: from play(), and again from the callback given to showNextTurn(). It resets
// nothing, so the first player's score and the round survive into the second turn. A game missing
// from the catalogue starts with skill 0 and an empty name.
void DesktopInterfaceManager::startTurn() {
    const GameEntry* g = catalogue_.game(game_);
    quibbet::startGame(game_, g ? g->skill : 0, g ? g->name : "", twoPlayer_);
}

void DesktopInterfaceManager::testMethod() { log("testMethod()"); }

void DesktopInterfaceManager::initialize() {
    log("initialize()");
    if (firstGame_ > 0) {
        // The stored game is used up before it starts, so a further initialize() shows the list.
        // With 33 set, the first call plays game 33 and the next one finds 0.
        const int game = firstGame_;
        firstGame_ = 0;
        play(game, firstTwoPlayer_);
    } else {
        screens_.showList("", "");
    }
}

std::string DesktopInterfaceManager::getAscendingColor() { return answerColour("getAscendingColor()", "ascending"); }
std::string DesktopInterfaceManager::getDescendingColor() { return answerColour("getDescendingColor()", "descending"); }
std::string DesktopInterfaceManager::getColorPrimary() { return answerColour("getColorPrimary()", "primary"); }
std::string DesktopInterfaceManager::getColorPrimaryDark() { return answerColour("getColorPrimaryDark()", "dark"); }
std::string DesktopInterfaceManager::getColorAccent() { return answerColour("getColorAccent()", "accent"); }
std::string DesktopInterfaceManager::getColorPrimaryLight() { return answerColour("getColorPrimaryLight()", "light"); }
std::string DesktopInterfaceManager::getRightAnsColor() { return answerColour("getRightAnsColor()", "right"); }
std::string DesktopInterfaceManager::getWrongAnsColor() { return answerColour("getWrongAnsColor()", "wrong"); }
std::string DesktopInterfaceManager::getAntonymColor() { return answerColour("getAntonymColor()", "antonym"); }
std::string DesktopInterfaceManager::getSynonymColor() { return answerColour("getSynonymColor()", "synonym"); }

std::string DesktopInterfaceManager::getGameTitle() {
    std::string t = gameName(game_);
    log("getGameTitle()", t);
    return t;
}

int DesktopInterfaceManager::getGameID() {
    log("getGameID()", std::to_string(game_));
    return game_;
}

int DesktopInterfaceManager::getSectionID() {
    log("getSectionID()", "0");
    return 0;
}

void DesktopInterfaceManager::showToast(const std::string& message) {
    log(("showToast(" + message + ")").c_str());
    screens_.showToast(message);
}

void DesktopInterfaceManager::gotoHome() {
    log("gotoHome()");
    // Gives up a two-player round: the opponent and round getters answer with empty text from here
    // on, and no score is stored.
    twoPlayer_ = false;
    screens_.showList("", "");
}

void DesktopInterfaceManager::goBack() {
    log("goBack()");
    twoPlayer_ = false;
    screens_.showList("", "");
}

// A single game is stored and summed up on the list. In a two-player round nothing reaches the
// store; the first call keeps the score and passes the turn, the second gives the verdict. With 12
// and then 9, the scores become {12, 9} and the line ends in "Player 1 wins."
void DesktopInterfaceManager::onGameOver(int score, int game, int skill) {
    if (verbose_)
        std::fprintf(stderr, "host: onGameOver(%d, %d, %d)\n", score, game, skill);
    const std::string name = gameName(game);
    if (!twoPlayer_) {
        // Stored first, because the average and the number of games in the message are read from
        // the store afterwards.
        store_.addScore(game, score);
        screens_.showList(name, "You scored " + std::to_string(score) + ". Average " +
                                    std::to_string(store_.averageScore(game)) + " over " +
                                    std::to_string(store_.attempts(game)) + " games.");
        return;
    }
    scores_[turn_] = score;
    if (turn_ == 0) {
        turn_ = 1;
        // The callback holds this object by pointer, so the manager must outlive the scene that
        // may call it. twoPlayer_ stays true meanwhile, which keeps round_ and the first score
        // available to the second turn.
        screens_.showNextTurn(name, "Player 1 scored " + std::to_string(score) + ". Player 2, your turn.",
                              [this] { startTurn(); });
        return;
    }
    twoPlayer_ = false;
    const char* verdict = scores_[0] > scores_[1]   ? "Player 1 wins."
                          : scores_[1] > scores_[0] ? "Player 2 wins."
                                                    : "A draw.";
    screens_.showList(name, "Player 1: " + std::to_string(scores_[0]) + "   Player 2: " + std::to_string(scores_[1]) +
                                ". " + verdict);
}

void DesktopInterfaceManager::setCurrentRoundGameData(const std::string& data) {
    log(("setCurrentRoundGameData(" + data + ")").c_str());
    // In a two-player round the module's data replaces what play() fetched, and later calls to
    // getCurrentRoundGameData() return it. In a single game it is only logged.
    if (twoPlayer_)
        round_ = data;
}

std::string DesktopInterfaceManager::getOpponentName() { return twoPlayer_ ? "Player 1" : ""; }
std::string DesktopInterfaceManager::getOpponentProfileUrl() { return ""; }
// By the second turn scores_[0] holds the first player's result, which is the score to beat.
std::string DesktopInterfaceManager::getOpponentScore() { return twoPlayer_ ? std::to_string(scores_[0]) : ""; }

std::string DesktopInterfaceManager::getCurrentRoundGameData() {
    // round_ is not cleared when a round ends, so the flag is what keeps old questions from a
    // single game.
    std::string r = twoPlayer_ ? round_ : "";
    log("getCurrentRoundGameData()", r);
    return r;
}

std::string DesktopInterfaceManager::getAverageScore() {
    std::string a = std::to_string(store_.averageScore(game_));
    log("getAverageScore()", a);
    return a;
}

bool DesktopInterfaceManager::isShowHowtoPlay() {
    log("isShowHowtoPlay()", "false");
    return false;
}

int64_t DesktopInterfaceManager::getGameAttemptNumber() {
    // Turns of a two-player round are not added by onGameOver(), which stores single games only.
    const int64_t n = store_.attempts(game_);
    log("getGameAttemptNumber()", std::to_string(n));
    return n;
}

std::string DesktopInterfaceManager::getUserTrackingData(int game) {
    // Looked up by the id passed in, which need not be the game being played.
    std::string t = store_.tracking(game);
    log(("getUserTrackingData(" + std::to_string(game) + ")").c_str(), t);
    return t;
}

void DesktopInterfaceManager::updateUserTracking(int game, const std::string& json) {
    log(("updateUserTracking(" + std::to_string(game) + ", " + json + ")").c_str());
    store_.setTracking(game, json);
}

// Events and screen names go no further than the verbose output. The logged name is spelt
// differently from the method, which matters when searching the output.
void DesktopInterfaceManager::postFirbaseAnalyticsEvents(const std::string& event) {
    log(("postFirebaseAnalyticsEvents(" + event + ")").c_str());
}

void DesktopInterfaceManager::PostAnalyticsFirebaseScreen(const std::string& screen) {
    log(("postFirebaseAnalyticsScreen(" + screen + ")").c_str());
}

void DesktopInterfaceManager::notificationDialogDismissed() { log("notificationDialogDismissed()"); }

std::string DesktopInterfaceManager::getDeviceName() {
    log("getDeviceName()", "Desktop");
    return "Desktop";
}

void DesktopInterfaceManager::startGame(int game, int skill, const std::string& name, bool multiplayer) {
    // Only play() resets the turn, the scores and the round; a start through here leaves them as
    // they are.
    game_ = game; // the module may be started by the app or, later, by itself
    startGameInModule(game, skill, name, multiplayer);
}

void DesktopInterfaceManager::OpenVideoInstruction(int game) {
    log(("openVideoInstruction(" + std::to_string(game) + ")").c_str());
}

} // namespace desktop
