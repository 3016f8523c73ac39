// The round details view: opened by the heads-up layer's details operation and closed into the game over,
// a tall row that scrolls, and what the rows of several shapes write where, in which colour.

#include "frame/FrameFixture.h"

#include "details/DetailsView.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RenderQueue.h"

#include <cstdio>
#include <cstdlib>

namespace {

using Calls = std::vector<std::string>;
using VI = DetailsViewObj::VI;
using VVI = DetailsViewObj::VVI;
using VVVI = DetailsViewObj::VVVI;
using VS = DetailsViewObj::VS;
using VVS = DetailsViewObj::VVS;
using VVVS = DetailsViewObj::VVVS;
using VVD = DetailsViewObj::VVD;

constexpr eng::Color3B kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A copy of what a label displays, taken by value so that the checks no longer depend on the row
// it came from.
struct Shown {
    std::string text;
    float x, y;
    eng::Color3B colour;
    float size;
};

// The labels of a row, in the order they were made.
std::vector<Shown> labels(const eng::Node& row) {
    // Only direct children of the row count. The weight, layer and tag that the labels share are
    // checked here, so each test that lists a row checks them too.
    std::vector<Shown> out;
    for (auto& c : row.children())
        if (auto* l = dynamic_cast<const eng::Label*>(c.get())) {
            EXPECT_TRUE(l->bold());
            EXPECT_EQ(l->zOrder(), 3);
            EXPECT_EQ(l->tag(), 1);
            out.push_back({l->string(), l->position().x, l->position().y, l->color(), l->fontSize()});
        }
    return out;
}

// The first match wins, so a test picks texts that occur once where it checks a place or colour.
// The pointer leads into the given vector: with a temporary, as in find(labels(row), "x")->y, it
// holds only until the end of that statement.
const Shown* find(const std::vector<Shown>& shown, const std::string& text) {
    for (const Shown& s : shown)
        if (s.text == text)
            return &s;
    return nullptr;
}

// The entries of one column (x), below the header line, from the top (info and total lines are larger).
std::vector<Shown> column(const std::vector<Shown>& shown, float x, float headerY) {
    // The x is compared exactly, which works because the expected columns are whole numbers such
    // as 300 and 500. Entries keep the order in which their labels were made, so index 0 is the
    // first entry written.
    std::vector<Shown> out;
    for (const Shown& s : shown)
        if (s.x == x && s.y < headerY && s.size < 30)
            out.push_back(s);
    return out;
}

// Adds three helpers to the frame fixture: one runs a view as the only content of a scene, one
// places the list's items without drawing them, and one finds the close button.
class DetailsTest : public FrameTest {
protected:
    // The view runs without the heads-up layer here, so its close callback is whatever the test
    // handed it. One frame is stepped so that the checks see a running scene.
    void showAlone(const eng::Ptr<DetailsView>& view) {
        auto scene = eng::Scene::create();
        scene->addChild(view);
        eng::Director::get().runScene(scene);
        frames(1);
    }
    /// The list places its items as it is drawn: draws the frame into a queue, without GL.
    static void layOut() {
        // The queue is thrown away; only the positions that drawing leaves in the nodes matter to
        // the caller.
        eng::RenderQueue q;
        eng::Director::get().draw(q);
    }
    // Gives the first item of the first menu that has one, or null when there is none, so a caller
    // that is unsure has to check before using it.
    static eng::MenuItem* closeItem(DetailsView& view) {
        for (auto& c : view.children())
            if (auto* menu = dynamic_cast<eng::Menu*>(c.get()))
                for (auto& item : menu->children())
                    if (auto* i = dynamic_cast<eng::MenuItem*>(item.get()))
                        return i;
        return nullptr;
    }
};

TEST_F(DetailsTest, TheDetailsOperationShowsAnEmptyListAndClosingEndsTheGame) {
    // Set before the view is built, because the close button is expected to carry this scale from
    // the start.
    me_fScaleY = 0.9f;
    startGame();
    // The 3 selects the details operation. The closing 70 is the score that must come back as the
    // first argument of onGameOver once the view is closed.
    hud()->createPopup(3, VI{10, 20}, VVS{{"a"}, {"b"}}, VS{"q1", "q2"}, VI{2, 3}, 70);
    EXPECT_EQ(state(), GameStatePlaying) << "opening changes no state";
    DetailsView* view = nullptr;
    for (auto& c : hud()->children())
        if (auto* v = dynamic_cast<DetailsView*>(c.get()))
            view = v;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->zOrder(), 30);
    EXPECT_EQ(view->listView()->items().size(), 2u) << "only the two spacers";
    EXPECT_EQ(view->row(), nullptr);
    EXPECT_EQ(view->listView()->contentSize(), (eng::Size{640, 1136}));
    eng::MenuItem* close = closeItem(*view);
    ASSERT_NE(close, nullptr);
    // The button sits at 95% of the 640 by 1136 list: 0.95 * 640 = 608 and 0.95 * 1136 = 1079.2.
    EXPECT_EQ(close->position(), (eng::Vec2{608, 1079.2f}));
    EXPECT_FLOAT_EQ(close->scaleY(), 0.9f);
    auto* gradient = dynamic_cast<eng::GradientLayer*>(view->children().front().get());
    EXPECT_NE(gradient, nullptr) << "the gradient is the first child";
    // A weak pointer does not keep the view alive, so it can show after the tap whether the view
    // was really destroyed.
    eng::Weak<DetailsView> alive(view);

    // The list bounces under a drag but has nothing to scroll.
    send(R"({"do":"touch","phase":"began","x":320,"y":500})");
    // Touches are queued and handled by a later step, hence the frame before the offset is read.
    // Moving up by 200 gives a positive offset.
    send(R"({"do":"touch","phase":"moved","x":320,"y":700})");
    frames(1);
    EXPECT_GT(view->listView()->scrollOffset(), 0);
    send(R"({"do":"touch","phase":"ended","x":320,"y":700})");
    // Ninety frames are a second and a half at 60 a second, time enough for the list to spring
    // back to rest.
    frames(90);
    EXPECT_NEAR(view->listView()->scrollOffset(), 0, 0.5f);
    // Drops what was recorded up to now, so that the host calls compared at the end are only those
    // that closing causes.
    take();

    // The button is drawn closer to the top edge than its position says: it lies 56.8 below the
    // top, scaled to 51.12, so the tap goes to y = 1084.88.
    tap({608, 1136 - (1136 - 1079.2f) * 0.9f}); // where the scaled button is drawn
    EXPECT_EQ(state(), GameStateOver);
    EXPECT_FALSE(alive) << "the heads-up layer removed and released it";
    frames(2);
    EXPECT_EQ(takeHostCalls(), (Calls{R"(postFirebaseAnalyticsScreen("AnalogygameOver"))", "onGameOver(70,33,9)"}));
}

TEST_F(DetailsTest, ARowTallerThanTheListScrollsToItsBottomEdge) {
    // The callback does nothing, so closing this view later neither removes it nor ends the game.
    auto view = eng::make<DetailsView>([] {}, 4, VI{10, 20, 30}, VVI{{4, 7}, {1}, {}}, VI{1, 2, 3});
    showAlone(view);
    DetailsViewObj* row = view->row();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->contentSize().height, 2136);
    eng::ListView* list = view->listView();
    // The list can scroll by the part of the row that does not fit: 2136 - 1136 = 1000.
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), 2136 - 1136);
    layOut();
    const float top = row->convertToWorldSpace({0, 2136}).y;
    EXPECT_FLOAT_EQ(top, 1136) << "the row's top edge is the list's";
    // Eight drags of 400 ask for 3200 in all, far more than the 1000 there is, so the list is
    // surely pulled past its end.
    for (int drag = 0; drag < 8; ++drag) {
        send(R"({"do":"touch","phase":"began","x":320,"y":200})");
        send(R"({"do":"touch","phase":"moved","x":320,"y":600})");
        frames(1);
        send(R"({"do":"touch","phase":"ended","x":320,"y":600})");
        frames(1);
    }
    frames(120);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 1000) << "past the end it springs back to the bottom edge";
    // The row's place is only brought up to date by a draw, so a layout comes before its bottom
    // edge is compared with the screen's.
    layOut();
    EXPECT_NEAR(row->convertToWorldSpace({0, 0}).y, 0, 0.5f);

    // Closing with an empty callback only lets play go on; the view stays.
    GameStateManager::getInstance()->SetGameState(GameStateIdle);
    // The state was set to idle just before, so that the change to playing can be seen.
    view->onCloseBtnPressed();
    EXPECT_EQ(state(), GameStatePlaying);
    EXPECT_TRUE(view->isRunning());
}

TEST_F(DetailsTest, DashedEntriesAndTheSingleValueRule) {
    // Rows read the stored skill while they are built, so it has to be stored before the first one
    // is made.
    eng::settings::setInt("SKILL_NO", 6);
    {
        // With two or more values a group writes each with a dash and then a bar, so {1, 2} gives
        // "1-2- | ". A group of one value is written bare and ends the entry: {3} adds "3" and {4,
        // 5} is not shown. The second entry, {{7}}, is therefore just "7".
        DetailsViewObj row(2, VI{5, 6}, VVVI{{{1, 2}, {3}, {4, 5}}, {{7}}}, VI{1, 2});
        auto shown = labels(row);
        EXPECT_EQ(row.contentSize(), (eng::Size{320, 4200}));
        ASSERT_NE(find(shown, "SKILL IS 6"), nullptr);
        EXPECT_EQ(find(shown, "SKILL IS 6")->y, 4150);
        EXPECT_EQ(find(shown, "SEGMENT IS 2")->y, 4100);
        EXPECT_EQ(find(shown, "Range"), nullptr);
        ASSERT_NE(find(shown, "QUES_ NO"), nullptr);
        EXPECT_EQ(find(shown, "QUES_ NO")->colour, kRed);
        auto range = column(shown, 300, 4050);
        // The header line is at 4050; the first entry lies 50 below it at 4000, and the next one
        // 40 lower at 3960.
        ASSERT_EQ(range.size(), 2u);
        EXPECT_EQ(range[0].text, "1-2- | 3");
        EXPECT_EQ(range[0].y, 4000);
        EXPECT_EQ(range[1].text, "7");
        EXPECT_EQ(range[1].y, 3960);
    }
    {
        // Here an entry is one flat group, and the bar is written even after an empty one: {4, 7}
        // gives "4-7- | " and {} gives " | ".
        DetailsViewObj row(1, VI{9}, VVI{{4, 7}, {}}, VI{3});
        auto range = column(labels(row), 300, 1936);
        ASSERT_EQ(range.size(), 2u);
        EXPECT_EQ(range[0].text, "4-7- | ");
        EXPECT_EQ(range[1].text, " | ");
    }
    {
        // The single value rule does not hold in this shape: {{3}} keeps its dash and bar as "3- |
        // ".
        DetailsViewObj row(1, 30, VI{9}, VVVI{{{3}}, {}}, VI{3});
        auto shown = labels(row);
        EXPECT_NE(find(shown, "switching"), nullptr) << "no rename in this shape";
        EXPECT_NE(find(shown, "3- | "), nullptr);
        EXPECT_NE(find(shown, "ATTEMPTTIME IS 30"), nullptr);
        EXPECT_EQ(row.skillLevel(), 6);
    }
    {
        // Groups of texts do not follow the single value rule either, so "sun" keeps its dash and
        // bar.
        DetailsViewObj row(1, VI{9}, VVVS{{{"cat", "dog"}, {"sun"}}}, VI{3});
        EXPECT_NE(find(labels(row), "cat-dog- | sun- | "), nullptr);
    }
}

TEST_F(DetailsTest, FlagsColourTheirColumnAndEntriesPastThemAreBlack) {
    // Four entries meet three flags. Flag 1 gives green, 0 gives red, another value such as 5
    // gives black, and the fourth entry, which has no flag, is black as well.
    DetailsViewObj row(1, VI{1, 2, 3, 4}, VVVI{{{1, 1}}, {{2, 2}}, {{3, 3}}, {{4, 4}}}, VI{1, 1, 1, 1}, VI{1, 0, 5},
                       90);
    auto shown = labels(row);
    auto range = column(shown, 300, 2850);
    ASSERT_EQ(range.size(), 4u);
    EXPECT_EQ(range[0].colour, kGreen);
    EXPECT_EQ(range[1].colour, kRed);
    EXPECT_EQ(range[2].colour, kBlack);
    EXPECT_EQ(range[3].colour, kBlack);
    for (const Shown& s : column(shown, 500, 2850))
        EXPECT_EQ(s.colour, kBlack);
    ASSERT_NE(find(shown, "TOTAL SCORE IS 90"), nullptr);
    // The total follows the last entry: 50 below the header and then 40 for each of the four
    // entries, 2850 - 50 - 160 = 2640.
    EXPECT_EQ(find(shown, "TOTAL SCORE IS 90")->y, 2850 - 50 - 4 * 40);
    EXPECT_EQ(find(shown, "TOTAL SCORE IS 90")->x, 300);

    DetailsViewObj seven(1, VI{1, 2, 3}, VS{"a", "b", "c"}, VI{1, 2, 3}, VI{}, 40);
    EXPECT_EQ(find(labels(seven), "TOTAL SCORE IS 40")->y, 1786);

    // This shape takes no total as an argument; the 55 in its last line comes from this global, so
    // it is set before the row is built.
    me_eiCurrentScore = 55;
    eng::settings::setInt("SKILL_NO", 8);
    // Texts are blue when flagged and red when not; the third list is blue or black by the same
    // flags. The first list goes by its own value: 0 is black although its flag is 1, and 4 is
    // blue although its flag is 0.
    DetailsViewObj answers(VI{0, 4}, VI{1, 0}, VI{5, 6}, VS{"apple", "pear"});
    EXPECT_EQ(answers.skillLevel(), 0) << "this shape does not read the skill";
    auto a = labels(answers);
    EXPECT_EQ(find(a, "apple")->colour, kBlue);
    EXPECT_EQ(find(a, "pear")->colour, kRed);
    EXPECT_EQ(find(a, "5")->colour, kBlue);
    EXPECT_EQ(find(a, "6")->colour, kBlack);
    EXPECT_EQ(find(a, "0")->colour, kBlack);
    EXPECT_EQ(find(a, "4")->colour, kBlue);
    EXPECT_EQ(find(a, "Total Score = 55")->y, 1936 - 50 - 2 * 60);
    EXPECT_EQ(find(a, "SKILL IS 8"), nullptr);
}

// Lists shorter than the ones they are read beside give empty entries, never a read past their end.
TEST_F(DetailsTest, ShortListsGiveEmptyEntries) {
    // The longest list, with three values, sets the number of entries. A missing flag differs from
    // a flag of 0: "pear" was written in red above, but past the end of the flags neither "pear"
    // nor 6 is written.
    DetailsViewObj answers(VI{1}, VI{1}, VI{5, 6, 7}, VS{"apple", "pear"});
    auto a = labels(answers);
    EXPECT_NE(find(a, "apple"), nullptr);
    EXPECT_EQ(find(a, "pear"), nullptr);
    EXPECT_NE(find(a, "5"), nullptr);
    EXPECT_EQ(find(a, "6"), nullptr);
    EXPECT_EQ(column(a, 300, 1936).size(), 3u) << "one entry for each length, the unflagged ones empty";

    for (bool flagged : {false, true}) {
        SCOPED_TRACE(flagged);
        // Both shapes get the same short lists, the second with flags and a total added. The one
        // text "S" fills the first of three entries, and the other two stay empty.
        auto row = flagged ? eng::make<DetailsViewObj>(1, 20, 3, 15, VI{4}, VI{1, 2, 3}, VS{"S"}, VI{1}, 99)
                           : eng::make<DetailsViewObj>(1, 20, 3, 15, VI{4}, VI{1, 2, 3}, VS{"S"});
        auto shown = labels(*row);
        auto types = column(shown, 300, 1850);
        ASSERT_EQ(types.size(), 3u);
        EXPECT_EQ(types[0].text, "S");
        EXPECT_EQ(types[1].text, "");
        EXPECT_EQ(types[0].colour, flagged ? kBlue : kBlack);
        // The lone 4 has no partner, and it must not appear as a pair completed with a 0.
        EXPECT_EQ(find(shown, "HIDE INS 4-0"), nullptr);
        auto scores = column(shown, 500, 1850);
        ASSERT_EQ(scores.size(), 3u);
        EXPECT_EQ(scores[2].text, "15");
        EXPECT_EQ(scores[2].size, 25);
        EXPECT_EQ(find(shown, "ATTEMPT TIME   20")->size, 25);
        if (flagged) {
            EXPECT_EQ(find(shown, "TOTAL SCORE IS 99")->y, 150);
        }
    }
}

TEST_F(DetailsTest, TheEntryGridAndTheLongStepOfShapeTen) {
    VI values;
    // Fifteen values are enough to fill the first line of eleven and start a second. The value at
    // index 10 stands at x = 450, and the one at index 11 starts again at x = 250, 30 lower.
    for (int i = 0; i < 15; ++i)
        values.push_back(i + 10);
    DetailsViewObj grid(2, 30, 1, 4, values, 77);
    auto g = labels(grid);
    for (int i = 0; i < 15; ++i) {
        const Shown* s = find(g, std::to_string(i + 10) + "-");
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->x, i <= 10 ? 250 + 20 * i : 250 + 20 * (i - 11)) << i;
        EXPECT_EQ(s->y, i <= 10 ? 1816 : 1786) << i;
    }
    EXPECT_EQ(find(g, "4")->y, 1816);
    EXPECT_EQ(find(g, "TOTAL SCORE IS 77")->y, 1716);
    EXPECT_EQ(find(g, "STARTS WITH    1")->y, 1920);

    // Each group has six questions 60 apart, so the second heading stands 6 * 60 = 360 below the
    // first: 1886 - 360 = 1526, level with the first question of its group.
    DetailsViewObj ten(1, VVD{{0.5}, {1.25, 2}}, VVS{VS(6, "q"), VS(6, "r")}, VS{"easy", "hard"});
    auto t = labels(ten);
    EXPECT_EQ(find(t, "easy")->y, 1886);
    EXPECT_EQ(find(t, "hard")->y, 1526);
    auto questions = column(t, 300, 1936);
    ASSERT_EQ(questions.size(), 12u);
    EXPECT_EQ(questions[11].y, 1886 - 11 * 60);
    EXPECT_NE(find(t, "1.250000"), nullptr);

    // A real of hundreds of digits is shown whole.
    DetailsViewObj large(1, VVD{{1e300}}, VVS{}, VS{});
    // In %f form 1e300 has 301 digits before the point and six after it, 309 characters with the
    // point and the closing zero, so 400 are enough.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%f", 1e300);
    EXPECT_NE(find(labels(large), whole), nullptr);
}

TEST_F(DetailsTest, EveryShapeOfTheViewBuildsItsRow) {
    me_fScaleY = 0.8f;
    const auto cb = [] {};
    const VI v{1, 2};
    // The order matters: a view's index plus one is the shape number used by the checks below, and
    // the table of scaled buttons runs in the same order. A new shape goes at the end of both.
    const std::vector<eng::Ptr<DetailsView>> views = {
        eng::make<DetailsView>(cb, 1, v, VVVI{{{1}}}, v),
        eng::make<DetailsView>(cb, 1, v, VVVI{{{1}}}, v, v, 3),
        eng::make<DetailsView>(cb, 1, v, v, v),
        eng::make<DetailsView>(cb, 1, v, v, v, v, 3),
        eng::make<DetailsView>(cb, v, v, v, VS{"a"}),
        eng::make<DetailsView>(cb, 1, v, VS{"a"}, v),
        eng::make<DetailsView>(cb, 1, v, VS{"a"}, v, v, 3),
        eng::make<DetailsView>(cb, 1, v, VVI{v}, v),
        eng::make<DetailsView>(cb, 1, v, VVI{v}, v, v, 3),
        eng::make<DetailsView>(cb, 1, VVD{{1.5}}, VVS{{"a"}}, VS{"a"}),
        eng::make<DetailsView>(cb, 1, v, VVS{{"a"}}, VS{"a"}, v, 3),
        eng::make<DetailsView>(cb, 1, 2, 3, 4, v),
        eng::make<DetailsView>(cb, 1, 2, 3, 4, v, 3),
        eng::make<DetailsView>(cb, 1, 2, v, VVVI{{{1}}}, v),
        eng::make<DetailsView>(cb, 1, 2, v, v, 3, 4, 5),
        eng::make<DetailsView>(cb, 1, 2, 3, 4, v, v, VS{"a", "b"}),
        eng::make<DetailsView>(cb, 1, 2, 3, 4, v, v, VS{"a", "b"}, v, 3),
        eng::make<DetailsView>(cb, 1, v, VVVS{{{"a"}}}, v),
        eng::make<DetailsView>(cb, 1, v, VVVS{{{"a"}}}, v, v, 3),
    };
    const bool scaled[] = {false, true,  false, true,  true, false, true,  false, true, false,
                           true,  false, false, false, true, false, false, false, true};
    for (size_t i = 0; i < views.size(); ++i) {
        const int shape = int(i) + 1;
        SCOPED_TRACE(shape);
        // Shape 11 is the one that builds no row, which is why the popup in the first test showed
        // only the two spacers.
        EXPECT_EQ(views[i]->row() != nullptr, shape != 11);
        EXPECT_EQ(views[i]->listView()->contentSize().height, shape == 16 || shape == 17 ? 1150 : 1136);
        EXPECT_FLOAT_EQ(closeItem(*views[i])->scaleY(), scaled[i] ? 0.8f : 1.0f);
        // The position is the same in every shape, whether or not its button is scaled.
        EXPECT_EQ(closeItem(*views[i])->position(), (eng::Vec2{608, 1079.2f}));
    }
    EXPECT_NE(find(labels(*views[5]->row()), "TotaL QueS: 0"), nullptr);

    // Destroying a view takes its row and spacers with it.
    const int64_t before = eng::Node::liveCount();
    { auto view = eng::make<DetailsView>(cb, 1, v, VVI{v}, v); }
    EXPECT_EQ(eng::Node::liveCount(), before);
}

// Pictures for a person to look at: with QB_SCREENSHOT_DIR set, several shapes are saved there.
TEST_F(DetailsTest, ScreensOfSeveralShapes) {
    const char* dir = std::getenv("QB_SCREENSHOT_DIR");
    // Without the folder this does nothing, but the views are still built and run, so the test
    // also covers that when no pictures are wanted.
    auto shot = [&](const std::string& name) {
        if (dir)
            send(std::string(R"({"do":"screenshot","path":")") + dir + "/details-" + name + ".png\"}");
    };
    eng::settings::setInt("SKILL_NO", 4);
    // Shape 5 writes this global as its total, so its picture shows 140.
    me_eiCurrentScore = 140;
    startGame();
    frames(60); // past the reveal
    hud()->createPopup(3, VI{10, 20}, VVS{{"a"}}, VS{"q"}, VI{2}, 70);
    frames(2);
    shot("shape11");
    showAlone(eng::make<DetailsView>([] {}, 3, VI{10, 0, 30, 20}, VVVI{{{2, 5}, {7, 9}}, {{4}}, {{1, 3}}, {{6, 8}}},
                                     VI{1, 2, 2, 3}, VI{1, 0, 1}, 60));
    shot("shape2");
    showAlone(eng::make<DetailsView>([] {}, VI{20, 0, 40}, VI{1, 0, 1}, VI{4, 5, 6}, VS{"tide", "oats", "plane"}));
    shot("shape5");
    VI grid;
    for (int i = 1; i <= 15; ++i)
        grid.push_back(i * 3);
    showAlone(eng::make<DetailsView>([] {}, 5, 42, 1, 3, grid, 90));
    shot("shape13");
    // Kept in a variable, unlike the other views, because its list is scrolled after the first
    // picture to show the lower end of the row.
    auto typed = eng::make<DetailsView>([] {}, 2, 30, 0, 15, VI{3, 5}, VI{1, 2, 2, 3, 4}, VS{"S", "A", "S", "A", "S"},
                                        VI{1, 1, 0, 1}, 45);
    showAlone(typed);
    shot("shape17-top");
    typed->listView()->jumpToBottom();
    frames(1);
    shot("shape17-bottom");
    EXPECT_NE(typed->row(), nullptr);
}

} // namespace
