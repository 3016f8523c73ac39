// The picture options of the verbal games keep their shape on a screen taller than the design: the button
// takes the height correction, and the picture on it must not take it a second time, or a circle shows as
// an ellipse and a square as a bar.

#include "driver/Driver.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "shell/Globals.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// The pictures on option buttons: sprites on a button with a scale of their own.
void pictures(eng::Node* n, std::vector<eng::Sprite*>& out) {
    if (!n->isVisible())
        return;
    if (auto* s = dynamic_cast<eng::Sprite*>(n);
        s && dynamic_cast<eng::MenuItem*>(n->parent()) && std::fabs(s->scaleX() - 1) > 1e-3f)
        out.push_back(s);
    for (const auto& child : n->children())
        pictures(child.get(), out);
}

class PictureShape : public ::testing::TestWithParam<int> {};

TEST_P(PictureShape, APictureOptionIsAsTallAsItIsWideOnTheTallScreen) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("qb-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    std::filesystem::remove_all(dir);
    quibbet::drive::Options o;
    o.data = dir.string();
    o.builtAssets = QB_ASSETS_DIR;
    o.seeded = true;
    o.seed = 5;
    o.width = 720;
    o.height = 1600;
    quibbet::drive::Driver driver(o);
    auto send = [&](const std::string& line) {
        rapidjson::Document d;
        d.Parse(driver.handle(line).c_str());
        return d;
    };
    send(R"({"do":"setting","key":"ISPLAYED)" + std::to_string(GetParam()) + R"(","value":true})");
    send(R"({"do":"launch"})");
    send(R"({"do":"startGame","game":)" + std::to_string(GetParam()) + R"(,"skill":9,"name":"x","multiplayer":false})");

    // Questions are answered with the first option until one of pictures comes up.
    std::vector<eng::Sprite*> found;
    for (int step = 0; step < 600 && found.empty(); ++step) {
        send(R"({"do":"frames","count":20})");
        if (eng::Scene* scene = eng::Director::get().runningScene())
            pictures(scene, found);
        if (!found.empty())
            break;
        auto look = send(R"({"do":"look"})");
        for (const auto& n : look["nodes"].GetArray())
            if (std::string(n["kind"].GetString()) == "button" && n["enabled"].GetBool() && n["y"].GetFloat() < 1026) {
                const std::string x = std::to_string(n["x"].GetFloat()), y = std::to_string(n["y"].GetFloat());
                std::string at = R"(,"x":)";
                at.append(x).append(R"(,"y":)").append(y).append("}");
                send(R"({"do":"touch","phase":"began")" + at);
                send(R"({"do":"touch","phase":"ended")" + at);
                break;
            }
    }
    ASSERT_FALSE(found.empty()) << "no picture question came up in game " << GetParam();
    // Once the options have grown and settled.
    send(R"({"do":"frames","count":100})");
    found.clear();
    pictures(eng::Director::get().runningScene(), found);
    ASSERT_FALSE(found.empty());
    // The frame stretches design units by 720 / 640 across and 1600 / 1136 up; me_fScaleY undoes the difference.
    for (eng::Sprite* s : found) {
        const eng::Affine m = s->worldTransform();
        const float across = std::hypot(m.a, m.b), up = std::hypot(m.c, m.d);
        EXPECT_NEAR(up / across, me_fScaleY, 0.01f) << s->imageName() << " in game " << GetParam();
    }
    eng::files::finishWrites(); // the driver may still be saving into the folder
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Games, PictureShape, ::testing::Values(31, 32, 33),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

} // namespace
