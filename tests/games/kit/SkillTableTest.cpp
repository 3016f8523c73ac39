// The skill tables on the shipped content: three test players, strong, middling and weak, each play one game
// several times in a row through real touches, and the host answers each new game with the attempt number
// and the average of the scores so far, as the app does. The level the table then places the player on must
// rise for the strong one, stay low for the weak one, and lie between them for the middling one. One row per
// game that asks its skill table for a segment; a new such game adds its row and, when none of the players
// below fits, a player of its own. Series Completion (32, 35) has no row: a single player's round takes the
// start level's segments in turn whatever the score, so its table places nobody.

#include "GameFixture.h"

#include "games/kit/GameLayer.h"
#include "games/kit/GameScene.h"
#include "games/memory/sequence/NumberGrid.h"
#include "games/memory/sequence/SQ_GamePlayManager.h"
#include "games/number/conversions/CON_GamePlay.h"
#include "games/number/largest/Largest_GamePlayManager.h"
#include "games/number/simplemaths/SM_GamePlayManager.h"
#include "games/number/simplemaths/SM_GameScene.h"
#include "games/number/simplemaths/SM_KeyBoard.h"
#include "games/verbal/VerbalQuiz.h"
#include "games/verbal/errors/Errors_GamePlayManager.h"
#include "games/word/anagrams/ANG_GamePlayManager.h"
#include "games/word/anagrams/ANG_GameScene.h"
#include "games/word/anagrams/ANG_KeyBoard.h"
#include "games/word/dazozuz/WD_GameManager.h"
#include "games/word/dazozuz/WD_GameObject.h"
#include "games/word/grow/Grow_GamePlayManager.h"
#include "games/word/spelling/SPL_GameObject.h"
#include "games/word/spelling/SPL_GamePlayManager.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

namespace gametest {

namespace {

/// How a test player plays: the chance that an answer is right, how long he looks before answering, how long
/// each key takes him when he types, and the longest word he finds.
struct Ability {
    const char* name;
    double right;
    float think, key; // seconds
    size_t longest;   // letters
};

const Ability kStrong{"strong", 0.97, 0.5f, 0.2f, 9};
const Ability kMiddling{"middling", 0.75, 1.4f, 0.35f, 6};
const Ability kWeak{"weak", 0.25, 3.0f, 0.6f, 4};

constexpr int kGames = 6;

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// The shipped word list, read once: the lower-case words under each first letter.
const std::map<char, std::vector<std::string>>& wordList() {
    static const std::map<char, std::vector<std::string>> words = [] {
        std::map<char, std::vector<std::string>> out;
        rapidjson::Document d;
        d.Parse(eng::files::read(std::string(QB_ASSETS_DIR) + "/Jsons/Grow/Dictionary.json").value_or("").c_str());
        if (d.IsObject())
            for (const auto& m : d.GetObject())
                for (const auto& w : m.value.GetArray())
                    if (w.IsString())
                        out[m.name.GetString()[0]].push_back(w.GetString());
        return out;
    }();
    return words;
}

} // namespace

class SkillTableTest;
using Answer = bool (SkillTableTest::*)(bool right);

struct SkillRow {
    int id;
    /// One answer, right or not, after the player's look; false when the game is over.
    Answer answer;
};

void PrintTo(const SkillRow& row, std::ostream* os) { *os << "game " << row.id; }

class SkillTableTest : public GameTest, public ::testing::WithParamInterface<SkillRow> {
public:
    template <class M> static M* manager() {
        auto* scene = dynamic_cast<quibbet::kit::GameScene*>(eng::Director::get().runningScene());
        auto* layer = scene ? scene->gameLayer() : nullptr;
        return layer ? dynamic_cast<M*>(layer->manager()) : nullptr;
    }
    bool over() const { return calls("onGameOver").size() > played; }
    /// Runs frames until `ready` holds (true) or the game is over or `limit` seconds have passed (false).
    template <class F> bool waitFor(F ready, float limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (over())
                return false;
            if (ready())
                return true;
            frames(1);
        }
        return false;
    }
    void think() { seconds(ability->think); }
    /// A key typed: the tap, then the time the player takes to find the next one.
    void key(eng::Vec2 at) {
        tapAt(at);
        seconds(ability->key);
    }
    void touch(const char* phase, eng::Vec2 at) {
        send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(at.x) + R"(,"y":)" +
             std::to_string(at.y) + "}");
    }
    void tapAt(eng::Vec2 p) { tap(p.x, p.y); }

    // The players, one per kind of game.

    /// The verbal question games: taps the right option or another one.
    bool verbal(bool right) {
        using quibbet::verbal::VerbalQuiz;
        auto ready = [] {
            auto* m = manager<VerbalQuiz>();
            return m && !m->m_pOptionObjects.empty() && m->m_pOptionObjects[0]->button()->isEnabled() &&
                   m->m_pOptionObjects[0]->button()->scaleX() > 0.95f;
        };
        if (!waitFor(ready))
            return false;
        const int q = manager<VerbalQuiz>()->questionIndex();
        think();
        auto* m = manager<VerbalQuiz>();
        if (over() || !m || m->questionIndex() != q || !ready())
            return !over();
        for (const auto& o : m->m_pOptionObjects)
            if ((o->text() == m->m_strRightAnswer) == right) {
                tapAt(o->button()->position());
                break;
            }
        waitFor([q] { return !manager<VerbalQuiz>() || manager<VerbalQuiz>()->questionIndex() != q; }, 5);
        return !over();
    }

    /// The sentence-error game: taps the wrong word of the sentence, or another word.
    bool errors(bool right) {
        using quibbet::errors::Errors_GamePlayManager;
        int round = -1;
        std::string pick;
        float x = 0, y = 0;
        auto ready = [&] {
            auto* m = manager<Errors_GamePlayManager>();
            if (!m || state() != 1 || static_cast<size_t>(m->roundIndex()) >= m->roundOptions().size())
                return false;
            const auto& options = m->roundOptions()[static_cast<size_t>(m->roundIndex())];
            round = m->roundIndex();
            pick = right ? options.at(0) : options.at(1);
            return find(pick, x, y);
        };
        if (!waitFor(ready))
            return false;
        think();
        if (over() || !manager<Errors_GamePlayManager>() || manager<Errors_GamePlayManager>()->roundIndex() != round ||
            !find(pick, x, y))
            return !over();
        tap(x, y);
        waitFor([round] { return manager<Errors_GamePlayManager>()->roundIndex() != round; }, 5);
        return !over();
    }

    bool dazozuz(bool right) {
        using quibbet::dazozuz::WD_GameManager;
        if (!waitFor([] { return manager<WD_GameManager>() && manager<WD_GameManager>()->buttonsReady(); }))
            return false;
        frames(12); // the buttons grow in
        think();
        auto* m = manager<WD_GameManager>();
        if (over() || !m || !m->buttonsReady())
            return !over();
        for (const auto& b : m->buttons())
            if (b->m_bIsAnswer == right) {
                tapAt(b->m_pButton->position());
                break;
            }
        frames(2);
        return !over();
    }

    bool spelling(bool right) {
        using quibbet::spelling::SPL_GamePlayManager;
        float x = 0, y = 0;
        auto ready = [&] {
            auto* m = manager<SPL_GamePlayManager>();
            if (!m)
                return false;
            if (m->tips().isUp()) {
                if (find("CONTINUE", x, y))
                    tap(x, y);
                return false;
            }
            return state() == 1 && m->options().size() == 2 && m->options()[0]->label()->scaleX() > 0.95f;
        };
        if (!waitFor(ready))
            return false;
        const int q = manager<SPL_GamePlayManager>()->questionIndex();
        think();
        auto* m = manager<SPL_GamePlayManager>();
        if (over() || !m || m->questionIndex() != q || m->options().size() != 2)
            return !over();
        for (const auto& o : m->options())
            if ((o->label()->string() == m->rightSentence()) == right && find(o->label()->string(), x, y)) {
                tap(x, y);
                break;
            }
        waitFor(
            [q] {
                return !manager<SPL_GamePlayManager>() || manager<SPL_GamePlayManager>()->questionIndex() != q ||
                       manager<SPL_GamePlayManager>()->tips().isUp();
            },
            5);
        return !over();
    }

    /// Sequence: a round right is every circle in order; a wrong one taps the last of the order first.
    bool sequence(bool right) {
        using quibbet::sequence::SQ_GamePlayManager;
        if (!waitFor([] { return manager<SQ_GamePlayManager>() && manager<SQ_GamePlayManager>()->touchEnabled(); }))
            return false;
        think();
        auto* m = manager<SQ_GamePlayManager>();
        if (over() || !m || !m->touchEnabled())
            return !over();
        const std::vector<int> order = m->order().expected();
        auto tapNumber = [](int number, SkillTableTest& t) {
            auto* mm = manager<SQ_GamePlayManager>();
            if (!mm)
                return;
            for (const auto& c : mm->circles())
                if (c->number() == number && !c->tapped()) {
                    t.tapAt(c->position());
                    return;
                }
        };
        if (right)
            for (int n : order) {
                tapNumber(n, *this);
                seconds(0.15f);
            }
        else
            tapNumber(order.back(), *this);
        waitFor([] { return !manager<SQ_GamePlayManager>() || !manager<SQ_GamePlayManager>()->touchEnabled(); }, 3);
        return !over();
    }

    /// Zarade Verid: types the answer, or a wrong one, on the keypad.
    bool simpleMaths(bool right) {
        using namespace quibbet::simplemaths;
        auto* scene = dynamic_cast<SM_GameScene*>(eng::Director::get().runningScene());
        auto* layer = scene ? dynamic_cast<SM_GameLayer*>(scene->gameLayer()) : nullptr;
        if (!layer || !waitFor([] {
                return manager<SM_GamePlayManager>() && !manager<SM_GamePlayManager>()->m_bIsAnswered &&
                       !manager<SM_GamePlayManager>()->m_strAnswer.empty();
            }))
            return false;
        think();
        auto* m = manager<SM_GamePlayManager>();
        if (over() || !m)
            return !over();
        const std::string digits = right ? m->m_strAnswer : "9" + m->m_strAnswer;
        for (char c : digits) {
            scene = dynamic_cast<SM_GameScene*>(eng::Director::get().runningScene());
            layer = scene ? dynamic_cast<SM_GameLayer*>(scene->gameLayer()) : nullptr;
            if (over() || !layer)
                return false;
            for (const auto& k : layer->getKeyboardManagerPtr()->m_pKeys)
                if (k->m_pKeyLabel->string() == std::string(1, c)) {
                    key(k->m_pButton->position());
                    break;
                }
        }
        if (over())
            return false;
        tapAt(SM_KeyBoardManager::kSubmitAt);
        waitFor([] { return !manager<SM_GamePlayManager>() || !manager<SM_GamePlayManager>()->m_bIsAnswered; }, 4);
        return !over();
    }

    /// Largest: taps the largest quantity, or the smallest.
    bool largest(bool right) {
        using quibbet::largest::Largest_GamePlayManager;
        auto ready = [this] {
            auto* m = manager<Largest_GamePlayManager>();
            if (!m || state() != 1 || m->options().empty())
                return false;
            return std::all_of(m->options().begin(), m->options().end(), [](const auto& o) {
                return o->button()->isEnabled() && o->button()->scaleX() > 0.95f && !o->highlight()->isVisible();
            });
        };
        if (!waitFor(ready))
            return false;
        think();
        auto* m = manager<Largest_GamePlayManager>();
        if (over() || !m || !ready())
            return !over();
        const auto& os = m->options();
        size_t pick = 0;
        for (size_t i = 1; i < os.size(); ++i)
            if (right ? os[i]->value() > os[pick]->value() : os[i]->value() < os[pick]->value())
                pick = i;
        tapAt(os[pick]->button()->position());
        frames(30);
        return !over();
    }

    /// Conversions: carries the waiting tile to its place in the column, or onto the top of it.
    bool conversions(bool right) {
        using quibbet::conversions::CON_GamePlay;
        if (!waitFor([] { return manager<CON_GamePlay>() && manager<CON_GamePlay>()->m_bTouchEnabled; }))
            return false;
        auto* m = manager<CON_GamePlay>();
        if (m->m_bTapPending) {
            tap(320, 600);
            return !over();
        }
        think();
        m = manager<CON_GamePlay>();
        if (over() || !m || !m->m_bTouchEnabled || m->m_bTapPending || !m->waitingTile())
            return !over();
        const double v = quibbet::conversions::StrToDbl(
            m->m_vecRoundQuantities[static_cast<size_t>(m->m_iRoundIndex)][static_cast<size_t>(m->m_iNextQuantity)][1]);
        const int n = static_cast<int>(m->stack().size());
        int k = 0;
        for (const auto& tile : m->stack())
            k += tile->m_dValue < v ? 1 : 0;
        if (!right && k == n)
            k = 0;
        else if (!right)
            k = n;
        const float top = k == 0 ? 260
                          : k == n
                              ? CON_GamePlay::kFirstSlotY + CON_GamePlay::kSlotStep * static_cast<float>(k) + 60
                              : CON_GamePlay::kFirstSlotY + CON_GamePlay::kSlotStep * static_cast<float>(k) + 54.75f;
        eng::Vec2 p{320, 90};
        touch("began", p);
        frames(1);
        auto tileTop = [] { return manager<CON_GamePlay>()->waitingTile()->boundingBox().maxY(); };
        for (int i = 0; i < 200 && manager<CON_GamePlay>() && manager<CON_GamePlay>()->m_bDragging &&
                        manager<CON_GamePlay>()->waitingTile() && tileTop() < top;
             ++i) {
            p.y += std::max(1.0f, std::min(10.0f, top - tileTop()));
            touch("moved", p);
            frames(1);
        }
        touch("ended", p);
        frames(2);
        return !over();
    }

    /// Grow: types a word that begins with the seed, from the word list, or one that is none.
    bool grow(bool right) {
        using quibbet::grow::Grow_GamePlayManager;
        if (!waitFor([this] { return manager<Grow_GamePlayManager>() && state() == 1; }))
            return false;
        think();
        auto* m = manager<Grow_GamePlayManager>();
        if (over() || !m || state() != 1)
            return !over();
        const std::string seed = upper(m->periodSeed());
        std::string ending = "QXZ";
        if (right) {
            std::vector<std::string> fresh;
            const auto it = wordList().find(seed.empty() ? ' ' : seed[0]);
            if (it != wordList().end())
                for (const std::string& w : it->second) {
                    const std::string u = upper(w);
                    if (u.size() > seed.size() && u.size() <= ability->longest &&
                        u.compare(0, seed.size(), seed) == 0 && !used.count(u))
                        fresh.push_back(u);
                }
            if (fresh.empty())
                return !over();
            const std::string word = fresh[rng() % fresh.size()];
            used.insert(word);
            ending = word.substr(seed.size());
        }
        static const std::map<char, eng::Vec2> keys = [] {
            std::map<char, eng::Vec2> k;
            const struct {
                const char* letters;
                float x, y;
            } rows[] = {{"QWERTYUIOP", 40, 330}, {"ASDFGHJKL", 70, 240}, {"ZXCVBNM", 133, 150}};
            for (const auto& r : rows)
                for (int i = 0; r.letters[i]; ++i)
                    k[r.letters[i]] = {r.x + 62.5f * static_cast<float>(i), r.y};
            return k;
        }();
        for (char c : ending)
            if (keys.count(c) && !over())
                key(keys.at(c));
        if (over())
            return false;
        tap(320, 57.5f);
        seconds(0.6f);
        return !over();
    }

    /// Anagrams: makes a word of the six letters, from the word list, or three letters that make none.
    bool anagrams(bool right) {
        using namespace quibbet::anagrams;
        auto* scene = dynamic_cast<ANG_GameScene*>(eng::Director::get().runningScene());
        auto* layer = scene ? dynamic_cast<ANG_GameLayer*>(scene->gameLayer()) : nullptr;
        if (!layer || !waitFor([this] { return manager<ANG_GamePlayManager>() && state() == 1; }))
            return false;
        think();
        auto* m = manager<ANG_GamePlayManager>();
        if (over() || !m || state() != 1)
            return !over();
        if (words.empty())
            words = wordsOf(m->m_vLetterStrings);
        std::string word;
        if (right) {
            std::vector<std::string> fresh;
            for (const std::string& w : words)
                if (!used.count(w) && w.size() <= ability->longest)
                    fresh.push_back(w);
            if (fresh.empty())
                return !over();
            word = fresh[rng() % fresh.size()];
            used.insert(word);
        } else {
            const auto& l = m->m_vLetterStrings;
            for (size_t i = 0; i + 2 < l.size() && word.empty(); ++i) {
                const std::string three = l[i] + l[(i + 2) % l.size()] + l[(i + 4) % l.size()];
                if (std::find(words.begin(), words.end(), three) == words.end())
                    word = three;
            }
            if (word.empty())
                return !over();
        }
        for (char c : word) {
            // The game may end while the word is typed, and its layer with it.
            scene = dynamic_cast<ANG_GameScene*>(eng::Director::get().runningScene());
            layer = scene ? dynamic_cast<ANG_GameLayer*>(scene->gameLayer()) : nullptr;
            if (over() || !layer)
                return false;
            const auto& keys = layer->getKeyboardManagerPtr()->m_pKeyBoards;
            const auto k = std::find_if(keys.begin(), keys.end(), [c](const auto& kb) {
                return !kb->m_bIsSelected && kb->m_strDisplayLetter == std::string(1, c);
            });
            if (k != keys.end())
                key((*k)->m_pKeySprite->position());
        }
        if (over())
            return false;
        tap(378, 69);
        seconds(0.9f);
        return !over();
    }

    static std::vector<std::string> wordsOf(const std::vector<std::string>& letters) {
        std::set<std::string> found;
        std::vector<int> order(letters.size());
        std::iota(order.begin(), order.end(), 0);
        do {
            std::string word;
            for (int i : order) {
                word += letters[static_cast<size_t>(i)];
                if (word.size() < 3)
                    continue;
                const auto it = wordList().find(word[0]);
                const std::string lower = [&] {
                    std::string s = word;
                    for (char& c : s)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    return s;
                }();
                if (it != wordList().end() && std::binary_search(it->second.begin(), it->second.end(), lower))
                    found.insert(word);
            }
        } while (std::next_permutation(order.begin(), order.end()));
        return {found.begin(), found.end()};
    }

    /// Plays one game to its end; returns its score, or -1 when it did not end.
    int playOne() {
        if (played == 0) {
            startGame(GetParam().id);
        } else { // the module is running: the host only starts the next game
            send(R"({"do":"startGame","game":)" + std::to_string(GetParam().id) +
                 R"(,"skill":9,"name":"x","multiplayer":false})");
            for (int i = 0; i < 900 && state() != 1; ++i)
                frames(1);
        }
        std::bernoulli_distribution rightAnswer(ability->right);
        words.clear();
        used.clear();
        for (int i = 0; i < 400 && !over(); ++i)
            if (!(this->*GetParam().answer)(rightAnswer(rng)))
                break;
        waitFor([] { return false; }, 200); // the clock runs out
        if (!over())
            return -1;
        const int score = std::stoi(calls("onGameOver").back().args.at(0));
        played = calls("onGameOver").size();
        seconds(2);
        return score;
    }

    /// The levels that `a` is placed on, game by game; the first game starts on the table's start level.
    std::vector<int> levels(const Ability& a, std::vector<int>& scores) {
        ability = &a;
        rng.seed(static_cast<uint32_t>(GetParam().id * 31 + static_cast<int>(a.right * 100)));
        log.clear();
        open("", static_cast<uint32_t>(GetParam().id));
        played = 0;
        std::vector<int> out;
        for (int g = 0; g < kGames; ++g) {
            const int sum = std::accumulate(scores.begin(), scores.end(), 0);
            host("getGameAttemptNumber", std::to_string(g));
            host("getAverageScore", std::to_string(scores.empty() ? 0 : sum / static_cast<int>(scores.size())));
            const int score = playOne();
            const auto level = send(R"({"do":"setting","key":"SKILL_NO"})");
            out.push_back(level["value"].IsInt() ? level["value"].GetInt() : 0);
            if (score < 0) {
                ADD_FAILURE() << a.name << " game " << g << " did not end";
                break;
            }
            scores.push_back(score);
        }
        TearDown();
        return out;
    }

    const Ability* ability = &kStrong;
    std::mt19937 rng;
    size_t played = 0;
    std::vector<std::string> words; // Anagrams: the words of this game's letters
    std::set<std::string> used;     // the words typed this game
};

std::string show(const std::vector<int>& v) {
    std::ostringstream s;
    for (int x : v)
        s << x << " ";
    return s.str();
}

TEST_P(SkillTableTest, AStrongPlayerRisesAWeakOneStaysLowAndAMiddlingOneLiesBetween) {
    std::map<std::string, std::vector<int>> levels, scores;
    for (const Ability* a : {&kStrong, &kMiddling, &kWeak})
        levels[a->name] = this->levels(*a, scores[a->name]);
    const std::string report = "strong " + show(levels["strong"]) + "(scores " + show(scores["strong"]) +
                               ") middling " + show(levels["middling"]) + "(scores " + show(scores["middling"]) +
                               ") weak " + show(levels["weak"]) + "(scores " + show(scores["weak"]) + ")";
    std::cout << "game " << GetParam().id << ": " << report << "\n";
    const int strong = levels["strong"].back(), middling = levels["middling"].back(), weak = levels["weak"].back();
    EXPECT_GE(strong, levels["strong"].front() + 2) << report;
    EXPECT_LE(weak, 2) << report;
    EXPECT_GE(strong, middling) << report;
    EXPECT_GE(middling, weak) << report;
    EXPECT_GT(strong, weak) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Games, SkillTableTest,
    ::testing::Values(SkillRow{1, &SkillTableTest::grow}, SkillRow{2, &SkillTableTest::anagrams},
                      SkillRow{3, &SkillTableTest::dazozuz}, SkillRow{4, &SkillTableTest::spelling},
                      SkillRow{5, &SkillTableTest::errors}, SkillRow{6, &SkillTableTest::sequence},
                      SkillRow{7, &SkillTableTest::simpleMaths}, SkillRow{8, &SkillTableTest::largest},
                      SkillRow{9, &SkillTableTest::conversions}, SkillRow{31, &SkillTableTest::verbal},
                      SkillRow{33, &SkillTableTest::verbal}, SkillRow{36, &SkillTableTest::verbal}),
    [](const auto& info) { return "Game" + std::to_string(info.param.id); });

} // namespace gametest
