// Every shipped text, checked where the code puts it: each game is played on both screens through its
// how-to-play pages, the countdown, play (with the answers that bring up its messages), the pause and quit
// pop-ups and on to its end, and a two-player round up to its pause pop-up. Every label on show whose words
// are one of the translation file's texts is held to its place. A text fits when no word is wider than the
// label's box (the label would break it between letters), a text broken into lines by hand wraps no
// further, it is no taller than a box of fixed height, its letters lie within the button under it, and,
// once it stands still, on the screen. Each failure names the text's tag, its game, the screen and the
// moment. Each game must also show every text of its own and the frame's.

#include "driver/Driver.h"
#include "games/visual/voroduvezevev/RG_GameObject.h"
#include "games/visual/voroduvezevev/RG_GamePlayManager.h"
#include "games/visual/voroduvezevev/RG_GameScene.h"
#include "games/word/Dictionary.h"
#include "games/word/grow/Grow_GamePlayManager.h"
#include "games/word/grow/Grow_GameScene.h"
#include "shell/CMenuItemImage.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kScreenWidth = 640, kScreenHeight = 1136;
constexpr float kSlack = 0.5f; // design units of ink allowed past an edge (anti-aliasing, rounding)

struct Shipped {
    std::string tag, text, upper;
};

std::string upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// The English texts of the built translation file.
const std::vector<Shipped>& shippedTexts() {
    static const std::vector<Shipped> texts = [] {
        std::vector<Shipped> out;
        std::ifstream in(std::string(QB_ASSETS_DIR) + "/Jsons/Quibbet/LanguageData.json");
        std::stringstream body;
        body << in.rdbuf();
        rapidjson::Document d;
        d.Parse(body.str().c_str());
        if (!d.IsObject())
            return out;
        for (const auto& m : d.GetObject())
            if (m.value.IsObject() && m.value.HasMember("ENGLISH") && m.value["ENGLISH"].IsString()) {
                std::string text = m.value["ENGLISH"].GetString();
                out.push_back({m.name.GetString(), text, upper(text)});
            }
        return out;
    }();
    return texts;
}

/// The shipped text a label shows: the whole label, in any case, or its start when the text is a lead-in
/// that the code follows with a count.
const Shipped* shippedIn(const std::string& shown) {
    const std::string u = upper(shown);
    for (const Shipped& s : shippedTexts()) {
        if (s.text.empty())
            continue;
        if (u == s.upper || (s.upper.back() == ' ' && u.rfind(s.upper, 0) == 0))
            return &s;
    }
    return nullptr;
}

/// How wide and tall a text is in a label's font and size, unwrapped or wrapped at `width`.
eng::Size measure(const eng::Label& like, const std::string& text, float width = 0) {
    auto l = eng::Label::createWithSystemFont(text, like.fontPath(), like.fontSize(), {width, 0});
    l->setBold(like.bold());
    return {width > 0 ? 0 : l->contentSize().width, l->contentSize().height};
}

int wrappedLines(const eng::Label& like, const std::string& text) {
    auto l = eng::Label::createWithSystemFont(text, like.fontPath(), like.fontSize(), {like.box().width, 0});
    l->setBold(like.bold());
    return l->lineCount();
}

eng::Rect united(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

eng::Rect worldRect(const eng::Rect& r, const eng::Affine& m) { return eng::transformRect(r, m); }

bool within(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

std::string describe(const eng::Rect& r) {
    std::ostringstream o;
    o << "(" << r.minX() << ", " << r.minY() << ")-(" << r.maxX() << ", " << r.maxY() << ")";
    return o.str();
}

class TextsFit : public ::testing::TestWithParam<int> {
protected:
    void open(int width, int height) {
        dir = std::filesystem::temp_directory_path() / ("qb-texts-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(GetParam()) + "-" + std::to_string(height));
        std::filesystem::remove_all(dir);
        quibbet::drive::Options o;
        o.data = dir.string();
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 7;
        o.width = width;
        o.height = height;
        driver = std::make_unique<quibbet::drive::Driver>(o);
        screen = std::to_string(width) + "x" + std::to_string(height);
        previous.clear();
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(dir);
    }

    rapidjson::Document send(const std::string& line) {
        rapidjson::Document d;
        d.Parse(driver->handle(line).c_str());
        if (d.HasMember("log"))
            for (const auto& e : d["log"].GetArray())
                if (e.HasMember("host") && std::string(e["host"].GetString()) == "onGameOver")
                    over = true;
        return d;
    }
    void frames(int n) { send(R"({"do":"frames","count":)" + std::to_string(n) + "}"); }
    void tap(float x, float y) {
        for (const char* phase : {"began", "ended"})
            send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
                 std::to_string(y) + "}");
        frames(1);
    }
    int state() { return send(R"({"do":"look"})")["state"].GetInt(); }

    /// Where the first node on show with this text or image stands; false when there is none.
    bool find(const std::string& what, float& x, float& y) {
        auto r = send(R"({"do":"look"})");
        for (const auto& n : r["nodes"].GetArray())
            if ((n.HasMember("text") && upper(what) == upper(n["text"].GetString())) ||
                (n.HasMember("image") && what == n["image"].GetString())) {
                x = n["x"].GetFloat();
                y = n["y"].GetFloat();
                return true;
            }
        return false;
    }
    /// The enabled buttons on show below the heads-up bar, as points to tap.
    std::vector<eng::Vec2> buttons() {
        std::vector<eng::Vec2> out;
        auto r = send(R"({"do":"look"})");
        for (const auto& n : r["nodes"].GetArray())
            if (std::string(n["kind"].GetString()) == "button" && n["enabled"].GetBool() && n["y"].GetFloat() < 1026)
                out.push_back({n["x"].GetFloat(), n["y"].GetFloat()});
        return out;
    }

    /// Holds every shipped text on show to its place.
    void check(const char* moment) {
        eng::Scene* scene = eng::Director::get().runningScene();
        if (scene)
            visit(scene, moment, {});
    }

    void visit(eng::Node* n, const char* moment, std::vector<eng::Node*> holders) {
        if (!n->isVisible())
            return;
        if (auto* label = dynamic_cast<eng::Label*>(n); label && label->displayedOpacity() > 0)
            judge(*label, moment, holders);
        const eng::Size s = n->contentSize();
        if (dynamic_cast<eng::MenuItem*>(n) && s.width > 0 && s.height > 0)
            holders.push_back(n);
        for (const auto& child : n->children())
            visit(child.get(), moment, holders);
    }

    void judge(const eng::Label& label, const char* moment, const std::vector<eng::Node*>& holders) {
        const Shipped* shipped = shippedIn(label.string());
        if (!shipped)
            return;
        const eng::Size box = label.box();
        const std::string& text = label.string();
        auto fail = [&](const std::string& what) {
            const std::string key = shipped->tag + "|" + what.substr(0, what.find(':'));
            if (!reported.insert(key).second)
                return;
            ADD_FAILURE() << "\"" << shipped->tag << "\" (" << text << ") in game " << GetParam() << " on " << screen
                          << ", " << moment << ", " << label.fontPath() << " " << label.fontSize() << ", box "
                          << box.width << " x " << box.height << ": " << what;
        };

        // Words the box would break between letters.
        if (box.width > 0) {
            std::string word;
            std::istringstream words(text);
            while (words >> word)
                if (const float w = measure(label, word).width; w > box.width + kSlack)
                    fail("too wide: the word \"" + word + "\" takes " + std::to_string(w));
            // A text with line breaks of its own was broken where it reads best; a further wrap spoils that.
            if (text.find('\n') != std::string::npos) {
                const int written = 1 + int(std::count(text.begin(), text.end(), '\n'));
                if (const int laid = wrappedLines(label, text); laid > written)
                    fail("wraps again: " + std::to_string(written) + " lines written, " + std::to_string(laid) +
                         " laid out");
            }
        }
        if (box.height > 0)
            if (const float h = measure(label, text, box.width).height; h > box.height + kSlack)
                fail("too tall: the text takes " + std::to_string(h));

        // The letters' ink, on screen.
        eng::Rect ink;
        bool any = false;
        const eng::Affine m = label.worldTransform();
        for (int k = 0; k < label.letterCount(); ++k) {
            const eng::Rect r = label.letterBox(k);
            if (r.size.width <= 0)
                continue;
            const eng::Rect w = worldRect(r, m);
            ink = any ? united(ink, w) : w;
            any = true;
        }
        if (!any)
            return;
        if (ink.intersects({0, 0, kScreenWidth, kScreenHeight}))
            seen.insert(shipped->tag);
        // A button that the text sits on holds all of it.
        // NOLINTNEXTLINE(modernize-loop-convert): clang's tools cannot read the ranges a reversed loop by range needs
        for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
            eng::Node* holder = *it;
            const eng::Size s = holder->contentSize();
            const eng::Rect under = worldRect({0, 0, s.width, s.height}, holder->worldTransform());
            const eng::Vec2 centre{ink.midX(), ink.midY()};
            if (!under.contains(centre))
                continue;
            if (!within(ink, under))
                fail("sticks out: its letters " + describe(ink) + " leave what it sits on " + describe(under));
            break;
        }
        // Partly off the screen, once it stands still (things slide and bounce on their way in). A text wholly
        // off it is not on show: the how-to-play pages wait beside the screen.
        const auto key = &label;
        const auto was = previous.find(key);
        const bool still = was != previous.end() && was->second == ink;
        now[key] = ink;
        const eng::Rect frame{0, 0, kScreenWidth, kScreenHeight};
        if (still && ink.intersects(frame) && !within(ink, frame))
            fail("off the screen: its letters " + describe(ink));
    }
    /// Checks now, and remembers where each text stood for the next check.
    void look(const char* moment) {
        now.clear();
        check(moment);
        previous = now;
    }
    void settle(const char* moment, int steps = 3) {
        for (int i = 0; i < steps; ++i) {
            look(moment);
            frames(10);
        }
    }

    /// The moves that bring up the texts a game shows only for a certain answer.
    void playForMessages() {
        if (GetParam() == 1)
            growMessages();
        if (GetParam() == 22)
            allTilesFound();
    }
    /// Grow: a word that is not in the list, then one word twice.
    void growMessages() {
        auto* scene = dynamic_cast<quibbet::grow::Grow_GameScene*>(eng::Director::get().runningScene());
        auto* layer = scene ? dynamic_cast<quibbet::grow::Grow_GameLayer*>(scene->gameLayer()) : nullptr;
        auto* manager = layer ? layer->getGameManagerPtr() : nullptr;
        const auto dictionary = quibbet::word::Dictionary::packaged(true);
        if (!manager || !dictionary)
            return;
        const std::string seed = manager->seedWord();
        std::string ending;
        for (const char* e : {"T", "D", "N", "S", "Y", "R", "G", "P", "LL", "ND", "ST", "CK", "NT", "TE", "LE", "RE"})
            if (dictionary->contains(seed + e)) {
                ending = e;
                break;
            }
        for (const std::string& letters : {std::string("QXJ"), ending, ending}) {
            if (letters.empty())
                continue;
            for (char c : letters) {
                float x, y;
                if (find(std::string(1, char(std::tolower(static_cast<unsigned char>(c)))), x, y))
                    tap(x, y);
            }
            float x, y;
            if (find("SUBMIT", x, y))
                tap(x, y);
            for (int i = 0; i < 4; ++i) {
                frames(5);
                look("play");
            }
            frames(40);
        }
    }
    /// Voroduve Zevev: every lit tile tapped, once the grid takes taps.
    void allTilesFound() {
        auto manager = [] {
            auto* scene = dynamic_cast<quibbet::voroduvezevev::RG_GameScene*>(eng::Director::get().runningScene());
            auto* layer = scene ? dynamic_cast<quibbet::voroduvezevev::RG_GameLayer*>(scene->gameLayer()) : nullptr;
            return layer ? layer->getGameManagerPtr() : nullptr;
        };
        for (int i = 0; i < 900 && manager() && (manager()->answerShowing() || state() != 1); ++i)
            frames(1);
        if (!manager())
            return;
        std::vector<eng::Vec2> lit;
        for (const auto& cell : manager()->cells())
            if (cell->m_bLit) {
                const eng::Size s = cell->button()->contentSize();
                lit.push_back(cell->button()->convertToWorldSpace({s.width / 2, s.height / 2}));
            }
        for (const eng::Vec2& at : lit)
            tap(at.x, at.y);
        for (int i = 0; i < 6; ++i) {
            frames(5);
            look("play");
        }
    }

    /// Opens the pause pop-up, looks at it and plays on; false when the game would not pause just now.
    bool pause() {
        float x, y;
        if (!find("PauseBtn_1.png", x, y))
            return false;
        tap(x, y);
        frames(40);
        if (!find(text("GamePaused_PopUp"), x, y))
            return false;
        settle("the pause pop-up");
        if (find(text("Resume_button"), x, y))
            tap(x, y);
        return true;
    }

    /// The whole walk through one game on one screen; a two-player round stops at its pause pop-up.
    void walk(int width, int height, bool twoPlayer = false) {
        open(width, height);
        over = false;
        if (twoPlayer)
            send(R"({"do":"setting","key":"ISPLAYED)" + std::to_string(GetParam()) + R"(","value":true})");
        send(R"({"do":"launch"})");
        send(R"({"do":"startGame","game":)" + std::to_string(GetParam()) + R"(,"skill":5,"name":"x","multiplayer":)" +
             (twoPlayer ? "true" : "false") + "}");
        frames(40);
        // The how-to-play pages, each turned with its button.
        for (int page = 0; page < 10; ++page) {
            settle("how-to-play");
            float x, y;
            const bool next = find(text("Next_Ins"), x, y);
            const bool done = !next && find(text("Done_Ins"), x, y);
            if (!next && !done)
                break;
            tap(x, y);
            frames(50);
            if (done)
                break;
        }
        // The countdown.
        for (int i = 0; i < 16; ++i) {
            look("countdown");
            frames(10);
        }
        // Play, with taps on what can be tapped, and the pause pop-up once on the way.
        bool paused = false;
        for (int step = 0; step < 400 && !over && state() != 2; ++step) {
            look("play");
            if (step == 12 && !twoPlayer)
                playForMessages();
            if (step >= 8 && !paused && pause())
                paused = true;
            if (paused && twoPlayer)
                break;
            if (step == 40 && !over && !twoPlayer) {
                // The pop-up that a link from outside brings up.
                send(R"({"do":"setting","key":"FROM_LINKS","value":true})");
                frames(60);
                settle("the quit pop-up");
                float x, y;
                if (find("NO", x, y))
                    tap(x, y);
                frames(40);
            }
            const auto targets = buttons();
            if (!targets.empty() && step % 3 == 0)
                tap(targets[size_t(step / 3) % targets.size()].x, targets[size_t(step / 3) % targets.size()].y);
            frames(15);
        }
        look("the end");
    }
    static std::string text(const std::string& tag) {
        for (const Shipped& s : shippedTexts())
            if (s.tag == tag)
                return s.text;
        return tag;
    }

    std::filesystem::path dir;
    std::unique_ptr<quibbet::drive::Driver> driver;
    std::string screen;
    bool over = false;
    std::set<std::string> seen, reported;
    std::map<const eng::Label*, eng::Rect> previous, now;
};

/// The game whose texts a tag belongs to: the number before its "_" (twins share their first id's texts).
int ownerOf(const std::string& tag) {
    const size_t cut = tag.find('_');
    if (cut == 0 || cut == std::string::npos || !std::all_of(tag.begin(), tag.begin() + long(cut), ::isdigit))
        return 0;
    return std::stoi(tag.substr(0, cut));
}

int twinOf(int game) { return game == 35 ? 32 : game == 36 ? 31 : game; }

TEST_P(TextsFit, EveryTextOfTheGameFitsWhereItIsShown) {
    ASSERT_FALSE(shippedTexts().empty()) << "no translation file in " << QB_ASSETS_DIR;
    walk(640, 1136);
    walk(720, 1600);
    walk(640, 1136, true);
    // The frame's own texts come up in every game.
    const std::set<std::string> common{"Done_Ins",         "Getready_Loading",  "Go_Loading",
                                       "GamePaused_PopUp", "Resume_button",     "Restart_button",
                                       "Home_button",      "HowToPlay_Btn_Ins", "Quit_button"};
    for (const Shipped& s : shippedTexts())
        if (ownerOf(s.tag) == twinOf(GetParam()) || common.count(s.tag)) {
            EXPECT_TRUE(seen.count(s.tag)) << "\"" << s.tag << "\" was never on show in game " << GetParam();
        }
}

INSTANTIATE_TEST_SUITE_P(Games, TextsFit,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31,
                                           32, 33, 35, 36),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

} // namespace
