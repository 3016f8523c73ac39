// A missing picture, sound, font or sheet frame: one line on standard error, a trace entry each time, no crash.

#include "support/TestSupport.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RenderQueue.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace testsupport;

// Runs one table of cases, each a kind of asset and a call that uses it by name. Every case makes
// its call twice with the same unused name while standard error is captured, then checks that one
// line came out, that it holds the name, and that the trace heard of it.
TEST(MissingAssets, EachKindIsReportedOnceAndTheCallerGoesOn) {
    struct Case {
        const char* kind;
        std::function<void(const std::string&)> use;
    } cases[] = {
        {"picture", [](const std::string& n) { EXPECT_EQ(Sprite::create(n)->frame(), nullptr); }},
        {"sound", [](const std::string& n) { EXPECT_EQ(audio::playEffect(n), 0); }},
        {"frame", [](const std::string& n) { EXPECT_FALSE(Sprite::createWithFrame(n)->frame()); }},
        {"font",
         [](const std::string& n) {
             auto label = Label::create("still shown", n, 30);
             RenderQueue q;
             // The label is drawn as well as laid out, so a missing font has to be survived in
             // both.
             label->draw(q, Affine::identity(), {255, 255, 255, 255});
             EXPECT_GT(label->letterCount(), 0);
         }},
    };
    audio::init();
    for (auto& c : cases) {
        RecordingTrace recorder;
        setTrace(&recorder);
        const std::string name =
            freshName(std::string("absent-") + c.kind, c.kind == std::string("font") ? "ttf" : "png");
        std::string err = stderrOf([&] {
            c.use(name);
            c.use(name);
        });
        // The recorder lives only for this turn of the loop, so it is unhooked before it goes.
        setTrace(nullptr);
        EXPECT_EQ(lineCount(err), 1) << c.kind << ": " << err;
        EXPECT_NE(err.find(name), std::string::npos) << c.kind;
        EXPECT_FALSE(recorder.events().empty()) << c.kind;
    }
}
