// The demonstration widgets: where each page's picture and caption stand on a tall screen (sY = 0.8), which
// index shows what, what the card passes on, and the back key.

#include "driver/Driver.h"
#include "howtoplay/PageTable.h"
#include "howtoplay/widgets/WidgetClasses.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/MediationScene.h"

#include "engine/Director.h"
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <unistd.h>

using namespace quibbet::howto;

namespace {

// 640 / 1420 × 1.775 = 0.8. This has to change together with the height given in SetUp, and the
// position test checks it against me_fScaleY first.
constexpr float kSY = 0.8f; // a 640 × 1420 frame

// Widgets are built on a plain layer in a launched host's running scene, without a real pager. The
// helpers then search below one widget for its picture and caption and measure them in that
// widget's space.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir =
            std::filesystem::temp_directory_path() / (std::string("qb-widget-") + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // Every caption tag reads as itself, so a caption shows which tag it was made from.
        std::filesystem::create_directories(dir / "assets/Jsons/Quibbet");
        std::ofstream texts(dir / "assets/Jsons/Quibbet/LanguageData.json");
        // A set, because rows can share a widget class and the file needs each tag once.
        std::set<std::string> tags;
        for (const PageRow& r : pageRows())
            if (r.widget)
                for (const Page& p : r.widget->pages)
                    tags.insert(p.caption.tag);
        texts << "{";
        // Each tag but the first gets a comma before it, giving
        // {"a":{"ENGLISH":"a"},"b":{"ENGLISH":"b"}}. Tags are not escaped, so one with a quote or
        // backslash would break the file.
        for (const auto& t : tags)
            texts << (t == *tags.begin() ? "" : ",") << '"' << t << "\":{\"ENGLISH\":\"" << t << "\"}";
        texts << "}";
        // Closing writes out the buffered text. Without it the stream would stay open until SetUp
        // returns, and the launch below could meet an incomplete file.
        texts.close();
        quibbet::drive::Options o;
        o.data = (dir / "data").string();
        o.assets = {(dir / "assets").string()};
        o.builtAssets = QB_ASSETS_DIR;
        o.height = 1420;
        driver = std::make_unique<quibbet::drive::Driver>(o);
        // The launch must come before the layer is added, since it provides the running scene.
        driver->handle(R"({"do":"launch"})");
        pager = eng::Layer::create();
        eng::Director::get().runningScene()->addChild(pager);
    }
    // The playback flag and the game state are globals that outlive the driver, so they are reset
    // for the next test. The layer is let go while the host still exists.
    void TearDown() override {
        me_bHowtoPlayback = false;
        GameStateManager::getInstance()->SetGameState(GameStateIdle);
        pager.reset();
        driver.reset();
        std::filesystem::remove_all(dir);
    }

    eng::Ptr<QB_INSWidg> widget(const WidgetClass& cls, int page) {
        return QB_INSWidg::create(cls, {}, page, pager.get());
    }

    /// The first node below the widget that matches, or null.
    static eng::Node* find(eng::Node* root, const std::function<bool(eng::Node*)>& match) {
        // Searches depth first, testing a child before what lies below it. The root itself is
        // never tested.
        for (const auto& c : root->children()) {
            if (match(c.get()))
                return c.get();
            if (eng::Node* n = find(c.get(), match))
                return n;
        }
        return nullptr;
    }
    static eng::Node* picture(QB_INSWidg* w, const std::string& file) {
        return find(w, [&](eng::Node* n) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            return s && s->imageName() == file;
        });
    }
    static eng::Label* caption(QB_INSWidg* w) {
        // The match has already checked the type, so a static cast is enough, and a null result
        // stays null.
        return static_cast<eng::Label*>(find(w, [](eng::Node* n) { return dynamic_cast<eng::Label*>(n); }));
    }
    /// A node's centre in the widget's space.
    static eng::Vec2 centre(QB_INSWidg* w, eng::Node* n) {
        // Takes the middle of the node's own box to world space and back into the widget's.
        // Anchors, scales and parents in between are thereby counted, and a picture on the card
        // compares directly with one on the widget.
        eng::Size s = n->contentSize();
        return w->convertToNodeSpace(n->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    /// The vertical scale a node is drawn with, relative to the widget.
    static float drawnScaleY(eng::Node* n) { return n->worldTransform().d; }

    std::filesystem::path dir;
    std::unique_ptr<quibbet::drive::Driver> driver;
    eng::Ptr<eng::Layer> pager;
};

// One expected page. Both positions are centres in the widget's space, and the index may lie
// outside the usual range.
struct Shown {
    const WidgetClass* cls;
    int page;
    const char* picture;
    eng::Vec2 pictureAt;
    const char* tag;
    eng::Vec2 captionAt;
    eng::Color3B colour;
};

constexpr eng::Color3B kGrey{33, 33, 33}, kBlack{0, 0, 0};

TEST_F(WidgetTest, EachPageStandsWhereItsClassPutsIt) {
    // Parts multiplied by kSY follow the vertical correction and the rest are fixed: the first
    // picture stands at 305 × 0.8 = 244, and the TT caption at 44 + 35 × 0.8 = 72. TileRecall at
    // -1 and SeriesCompletion at 5 still show a page, unlike the indexes in the bare-card test
    // below.
    const Shown cases[] = {
        {&QB_INSWidgAnalogy, 0, "AN_INS_IMAGE1.png", {307, 305 * kSY}, "33_InsText1", {330, 10}, kGrey},
        {&QB_INSWidgSeriesCompletion, 5, "SC_Ins2.png", {329, 305 * kSY}, "32_InsText", {310, -40}, kGrey},
        {&QB_INSWidgVO, 1, "VO_INS_2.png", {310, 290}, "31_InsText", {318, -5}, kGrey},
        {&QB_INSWidgTT, 0, "TT_INS1.png", {300, 44 + 300 * kSY}, "21_Ins1", {320, 44 + 35 * kSY}, kGrey},
        {&QB_INSWidgTileRecall,
         -1,
         "TR_inScreen3.png",
         {320, 328.32f * kSY},
         "11_InsText3",
         {320, 13.68f * kSY},
         kGrey},
        {&QB_INSWidgRizEro,
         1,
         "Rizero_Ins_02.png",
         {300, 268.8f + 70 * kSY},
         "5_InsText2",
         {335, 268.8f - 215 * kSY},
         kBlack},
        {&QB_INSWidgSM, 0, "SM_InsScreen1.png", {310, 230.4f + 85 * kSY}, "7_InsText", {330, 34.56f * kSY}, kGrey},
        {&QB_INSWidgImageVortex, 0, "IV_Ins_1.png", {320, 420 * kSY}, "14_Ins1", {320, 108 * kSY + 15}, kGrey},
        {&QB_INSWidgRG, 3, "RG_InsScreen3.png", {320, 268.8f}, "22_InsText3", {320, 268.8f - 300 * kSY}, kGrey},
        {&QB_INSWidgConversions,
         0,
         "Conversion_ins.png",
         {320, 304 * kSY},
         "9_InsText",
         {320, 36.48f * kSY - 55},
         kGrey},
        {&QB_INSWidgMT,
         1,
         "MT_InsScreen_2.png",
         {285, 268.8f + 70 * kSY},
         "18_InsText2",
         {339, 268.8f - 265 * kSY},
         kBlack},
    };
    // Stops here if the host computed another scale, since the expected heights below would then
    // be wrong together.
    ASSERT_FLOAT_EQ(me_fScaleY, kSY);
    for (const Shown& c : cases) {
        SCOPED_TRACE(std::string(c.cls->name) + " page " + std::to_string(c.page));
        auto w = widget(*c.cls, c.page);
        // The search starts at this widget, so pictures from widgets of earlier rows cannot be
        // found by mistake.
        eng::Node* p = picture(w.get(), c.picture);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(centre(w.get(), p).x, c.pictureAt.x, 1e-3);
        EXPECT_NEAR(centre(w.get(), p).y, c.pictureAt.y, 1e-3);
        eng::Label* l = caption(w.get());
        ASSERT_NE(l, nullptr);
        // The caption equals its tag because SetUp's language file maps each tag to itself.
        EXPECT_EQ(l->string(), c.tag);
        EXPECT_NEAR(centre(w.get(), l).x, c.captionAt.x, 1e-3);
        EXPECT_NEAR(centre(w.get(), l).y, c.captionAt.y, 1e-3);
        EXPECT_EQ(l->color(), c.colour);
    }
}

TEST_F(WidgetTest, PicturesAndCaptionsFollowTheVerticalCorrectionWhereTheirClassSaysSo) {
    auto analogy = widget(QB_INSWidgAnalogy, 0);
    EXPECT_FLOAT_EQ(picture(analogy.get(), "AN_INS_IMAGE1.png")->scaleX(), 0.9f);
    // The horizontal scale stays 0.9 while the drawn vertical one becomes 0.9 × 0.8 = 0.72.
    EXPECT_FLOAT_EQ(drawnScaleY(picture(analogy.get(), "AN_INS_IMAGE1.png")), 0.9f * kSY);
    EXPECT_FLOAT_EQ(drawnScaleY(caption(analogy.get())), kSY);
    // On an anchor card, the card's vertical scale stretches what hangs on it.
    auto tt = widget(QB_INSWidgTT, 0);
    EXPECT_FLOAT_EQ(drawnScaleY(picture(tt.get(), "TT_INS1.png")), 0.44f * kSY);
    EXPECT_FLOAT_EQ(drawnScaleY(caption(tt.get())), kSY);
    EXPECT_EQ(caption(tt.get())->box(), eng::Size(520, 150));
}

TEST_F(WidgetTest, AnIndexWithoutContentLeavesTheCardAlone) {
    // These indexes have no page in their class. MT has none at -1, although TileRecall shows one
    // there.
    const std::pair<const WidgetClass*, int> cases[] = {
        {&QB_INSWidgAnalogy, 2},     {&QB_INSWidgVO, 2},  {&QB_INSWidgGrow, 2},     {&QB_INSWidgDazoZuz, 3},
        {&QB_INSWidgLargest, 1},     {&QB_INSWidgTT, 4},  {&QB_INSWidgMSQ, 3},      {&QB_INSWidgClockWise, 3},
        {&QB_INSWidgSQ, 2},          {&QB_INSWidgMT, -1}, {&QB_INSWidgBP, 2},       {&QB_INSWidgCS, 2},
        {&QB_INSWidgConversions, 1}, {&QB_INSWidgSM, 1},  {&QB_INSWidgAnagrams, 3}, {&QB_INSWidgZuziRaro, 3},
        {&QB_INSWidgImageVortex, 2}, {&QB_INSWidgTP, 2},  {&QB_INSWidgRizEro, 2},   {&QB_INSWidgSpelling, 2},
    };
    for (auto [cls, page] : cases) {
        auto w = widget(*cls, page);
        // Asserted before the first child is read. The single child must be the card, with nothing
        // hung on it.
        ASSERT_EQ(w->childCount(), 1u) << cls->name << " " << page;
        EXPECT_EQ(w->children()[0], w->card());
        EXPECT_EQ(w->card()->childCount(), 0u) << cls->name;
        EXPECT_EQ(w->card()->imageName(), "particle.png");
    }
}

TEST_F(WidgetTest, ASeeThroughCardStillShowsItsPageAtFullOpacity) {
    // Set before the widgets are made, because BP's card takes this colour. TT's card keeps its
    // fixed 250 grey in spite of it.
    me_eColorStartPagesPrim = {10, 20, 30};
    auto grow = widget(QB_INSWidgGrow, 0);
    EXPECT_EQ(grow->card()->opacity(), 0);
    // The displayed opacity is checked because it is what gets drawn: a card at 0 must not fade
    // the page's picture or caption.
    EXPECT_EQ(picture(grow.get(), "Grow_Ins.png")->displayedOpacity(), 255);
    EXPECT_EQ(caption(grow.get())->displayedOpacity(), 255);
    // The temporary widget lives until the end of this statement, long enough for its card to be
    // read.
    EXPECT_EQ(widget(QB_INSWidgDazoZuz, 0)->card()->opacity(), 255);
    auto bp = widget(QB_INSWidgBP, 0);
    EXPECT_EQ(bp->card()->color(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(bp->card()->opacity(), 0);
    EXPECT_EQ(widget(QB_INSWidgTT, 0)->card()->color(), (eng::Color3B{250, 250, 250}));
}

TEST_F(WidgetTest, TheBackKeySendsTheHostHomeOnlyFromThePageBeforeAGame) {
    std::set<const WidgetClass*> classes;
    for (const PageRow& r : pageRows())
        if (r.widget)
            classes.insert(r.widget);
    // Fixes the number of distinct classes, so the loops below cannot pass by running over too
    // few.
    ASSERT_EQ(classes.size(), 23u);
    struct Case {
        eGameState state;
        bool fromRunningGame;
        bool goesHome;
    };
    // The key leads home only if no game is being played and the page was not opened from a
    // running game. Either condition alone blocks it.
    for (const Case& c : {Case{GameStateIdle, false, true}, Case{GameStateOver, false, true},
                          Case{GameStatePlaying, false, false}, Case{GameStateIdle, true, false}}) {
        for (const WidgetClass* cls : classes) {
            // Each class gets a new scene, because a key that goes home replaces the running one
            // and would otherwise affect the next class.
            auto scene = eng::Scene::create();
            auto layer = eng::Layer::create();
            scene->addChild(layer);
            eng::Director::get().runScene(scene);
            QB_INSWidg::create(*cls, {}, 0, layer.get());
            // State and flag are set after the widget is made, so the values at the moment of the
            // key press must decide, not those at creation.
            GameStateManager::getInstance()->SetGameState(c.state);
            me_bHowtoPlayback = c.fromRunningGame;
            driver->handle(R"({"do":"key"})");
            // The key takes effect in the next step, so the running scene is looked at only after
            // it.
            driver->handle(R"({"do":"frames","count":1})");
            auto* home = dynamic_cast<MediationScene*>(eng::Director::get().runningScene());
            EXPECT_EQ(home != nullptr, c.goesHome) << cls->name << " state " << c.state << " " << c.fromRunningGame;
            if (home) {
                EXPECT_TRUE(home->homeFlag());
            }
        }
    }
}

TEST_F(WidgetTest, ThePageTableAgreesWithTheWidgetClasses) {
    for (const PageRow& r : pageRows()) {
        // A row without a widget class has no page list to compare with, so it only has to claim
        // more than one page.
        if (!r.widget) {
            EXPECT_GT(r.pageCount, 1) << r.gameId;
            continue;
        }
        EXPECT_EQ(size_t(r.pageCount), r.widget->pages.size()) << r.gameId;
    }
    EXPECT_EQ(findPageRow(35)->widget, findPageRow(32)->widget);
    EXPECT_EQ(findPageRow(36)->widget, findPageRow(31)->widget);
    // These ids have no row, and the lookup must answer null. Game 10 is the one the instruction
    // page tests open without pages.
    for (int id : {0, 10, 19, 20, 25, 29, 30, 37})
        EXPECT_EQ(findPageRow(id), nullptr) << id;
}

} // namespace
