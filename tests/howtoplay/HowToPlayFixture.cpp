/*
 * Drives a game through the scripted host's JSON commands and flattens the replies into lists of
 * strings that a test can compare whole. Starting a game and sending touches go out as commands,
 * while the search for the pager and the reading of a setting skip the replies and ask the running
 * engine directly.
 */
#include "HowToPlayFixture.h"

#include "engine/Settings.h"

#include <functional>

namespace howtoplaytest {

std::vector<std::string> themeCalls() {
    return {"getColorPrimary", "getColorPrimaryLight", "getColorPrimaryDark", "getRightAnsColor", "getWrongAnsColor",
            "getSynonymColor", "getAntonymColor",      "getDescendingColor",  "getAscendingColor"};
}

// Gives one string per host call, in log order: the name, then a colon and the arguments joined by
// commas, or the bare name without arguments. A call "f" with 4 and true becomes "f:4,true". A
// reply without a log gives an empty list.
std::vector<std::string> HowToPlayTest::hostCalls(const rapidjson::Document& reply) {
    std::vector<std::string> calls;
    if (!reply.HasMember("log"))
        return calls;
    for (const auto& e : reply["log"].GetArray()) {
        if (!e.HasMember("host"))
            continue;
        std::string call = e["host"].GetString();
        std::string args;
        for (const auto& a : e["args"].GetArray()) {
            args += args.empty() ? "" : ",";
            if (a.IsString())
                args += a.GetString();
            else if (a.IsInt())
                args += std::to_string(a.GetInt());
            else if (a.IsBool())
                args += a.GetBool() ? "true" : "false";
        }
        calls.push_back(args.empty() ? call : call.append(":").append(args));
    }
    return calls;
}

// The reply must hold a "log" array, as its presence is not checked here.
std::vector<std::string> HowToPlayTest::sounds(const rapidjson::Document& reply) {
    std::vector<std::string> out;
    for (const auto& e : reply["log"].GetArray())
        if (e.HasMember("sound"))
            out.push_back(e["sound"].GetString());
    return out;
}

std::vector<std::string> HowToPlayTest::startGame(int game, int steps) {
    auto calls = hostCalls(
        send(R"({"do":"startGame","game":)" + std::to_string(game) + R"(,"skill":9,"name":"x","multiplayer":false})"));
    // Calls made by the start command itself come before those of the frames stepped after it.
    auto more = frames(steps);
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

void HowToPlayTest::touch(const char* phase, float x, float y) {
    send(std::string(R"({"do":"touch","phase":")") + phase + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
         std::to_string(y) + "}");
}

quibbet::howto::InstructionPager* HowToPlayTest::pager() {
    // The lambda calls itself, so it needs a named std::function type. It tests a node before its
    // children, and the first pager found depth-first wins.
    std::function<quibbet::howto::InstructionPager*(eng::Node*)> find = [&](eng::Node* n) {
        if (auto* p = dynamic_cast<quibbet::howto::InstructionPager*>(n))
            return p;
        for (const auto& c : n->children())
            if (auto* p = find(c.get()))
                return p;
        // The cast keeps the lambda's deduced return type the same on each return; a bare nullptr
        // would not compile.
        return static_cast<quibbet::howto::InstructionPager*>(nullptr);
    };
    eng::Scene* s = eng::Director::get().runningScene();
    return s ? find(s) : nullptr;
}

// Keeps the order in which the "look" reply lists its nodes, so a test may compare positions.
std::vector<std::string> HowToPlayTest::labels() {
    std::vector<std::string> out;
    auto r = send(R"({"do":"look"})");
    for (const auto& n : r["nodes"].GetArray())
        if (std::string(n["kind"].GetString()) == "label")
            out.push_back(n["text"].GetString());
    return out;
}

bool HowToPlayTest::setting(const std::string& key) { return eng::settings::getBool(key); }

} // namespace howtoplaytest
