// The scripted host's commands. Every reply carries the step count and what happened since the last
// reply, in order: host calls, sounds, vibrations and missing files (and, when asked for, stored ones).

#include "driver/Driver.h"

#include "driver/DriverInterfaceManager.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RenderQueue.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/Window.h"
#include "shell/InterfaceManager.h"
#include "shell/Module.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <mutex>
#include <utility>

namespace quibbet::drive {

namespace {
// The driver built last, or null when there is none. The constructor sets it, and the destructor
// clears it only if it still points to the driver being destroyed.
Driver* gCurrent = nullptr;
constexpr int64_t kStartMicros = 1'767'225'600'000'000; // a fixed first instant for the wall clock

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
} // namespace

Driver* current() { return gCurrent; }

// What the driver keeps between commands. Reports from the engine and the host gather in the log
// until the next reply takes them.
struct Driver::Impl {
    Options options;
    // JSON objects, already written. The engine may report from other threads (a file missing from a read
    // that runs ahead of the game), so the log is only touched under its lock.
    std::mutex logMutex;
    std::vector<std::string> log;
    // Differs from frame() once the module has been in the background: there the wall clock goes
    // on while the director stands still.
    uint64_t wallSteps = 0; // steps of the wall clock (moves in the background too)
    bool background = false;
    // Set by the first launch command and not cleared again, so a second one on the same driver is
    // answered with an error.
    bool launched = false;
    // Made by the first screenshot. The window is declared before the renderer, as the renderer
    // needs its GL context and has to go first.
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<DriverInterfaceManager> host;

    int64_t frame() const { return int64_t(eng::Director::get().steps()); }
    void add(std::string entry) {
        std::lock_guard lock(logMutex);
        log.push_back(std::move(entry));
    }
    // Copying out and emptying happen under one lock, so an entry reported meanwhile from another
    // thread lands either in this reply or in the next, never in both or neither.
    std::vector<std::string> takeLog() {
        std::lock_guard lock(logMutex);
        return std::exchange(log, {});
    }
};

// The engine's state is global, so a driver first clears what an earlier one left. The order
// matters: the trace is set first so that reports from the setup are caught, folders come before
// the settings stored in them, and seed and clock are set before the module is made anew.
Driver::Driver(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    auto& o = impl_->options;
    gCurrent = this;
    eng::setTrace(this);
    eng::Director::get().reset();
    eng::Director::get().setFrameSize({float(o.width), float(o.height)});
    // The script's folders come first and the built assets last, so a script can put its own file
    // in place of a built one.
    std::vector<std::string> paths = o.assets;
    if (!o.builtAssets.empty())
        paths.push_back(o.builtAssets);
    eng::files::setSearchPaths(paths);
    eng::files::setWritableDir(o.data);
    eng::settings::reset();
    // The path is made from the writable folder, so that folder must have been set above.
    eng::settings::open(eng::files::writableDir() + "/settings.json");
    // Without a seed the random sources are left as they are, and runs may differ.
    if (o.seeded)
        eng::random::seed(o.seed);
    // From here on time moves only through frames(), so a script sees the same times however fast
    // it runs.
    eng::clock::setFixed(kStartMicros);
    // A fresh module, answering to this script from before the launch on.
    quibbet::resetModule();
    impl_->host = std::make_unique<DriverInterfaceManager>(*this);
    // Only a raw pointer is handed over; impl_ keeps the ownership, and the destructor takes the
    // pointer back before the object goes.
    InterfaceManagerInstance::getInstance()->setInterfaceManager(impl_->host.get());
    // Answers are held as text, even the numbers and bools. These are the ones a script starts
    // with; the host command can set others, and a method without an entry is answered with an
    // empty text.
    answers_ = {{"getGameAttemptNumber", "0"},
                {"getAverageScore", "0"},
                {"getSectionID", "0"},
                {"getGameTitle", "T"},
                {"getDeviceName", "Test"},
                {"isShowHowtoPlay", "false"},
                {"getColorPrimary", "063081181"},
                {"getColorPrimaryDark", "048063159"},
                {"getColorPrimaryLight", "197202233"},
                {"getColorAccent", "255064129"},
                {"getAscendingColor", "076175080"},
                {"getDescendingColor", "244067054"},
                {"getRightAnsColor", "067160071"},
                {"getWrongAnsColor", "229057053"},
                {"getSynonymColor", "003169244"},
                {"getAntonymColor", "255152000"}};
}

// Order matters here too. Settings are flushed, then the scenes are destroyed, and only then are
// the pending writes waited for, since scenes may have saved files. The trace stays set until
// after that, so late reports still find a living driver.
Driver::~Driver() {
    eng::settings::flush();
    eng::Director::get().reset();
    eng::files::finishWrites(); // also what the scenes saved as they went
    // Another manager may have been installed since, and that one is left in place.
    if (InterfaceManagerInstance::getInstance()->getInterfaceManager() == impl_->host.get())
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
    // The renderer's GL objects belong to the window's context, so they are released while the
    // window still exists.
    impl_->renderer.reset();
    impl_->window.reset();
    if (eng::trace() == this)
        eng::setTrace(nullptr);
    if (gCurrent == this)
        gCurrent = nullptr;
}

const std::string& Driver::answer(const std::string& method) const {
    // Static, so that the reference returned for an unknown method stays valid after the call.
    static const std::string empty;
    auto it = answers_.find(method);
    return it == answers_.end() ? empty : it->second;
}

namespace {
// Gives the text as a JSON string, with its quotes and escapes. The length is passed along, so a
// zero byte inside the text is escaped instead of ending it.
std::string quoted(const std::string& s) {
    rapidjson::StringBuffer b;
    Writer w(b);
    w.String(s.c_str(), rapidjson::SizeType(s.size()));
    return b.GetString();
}
} // namespace

void Driver::recordHostCall(const std::string& method, const std::string& argsJson) {
    // The arguments go in as they are, so they must already be a JSON value; an empty text stands
    // for a call without arguments and becomes [].
    impl_->add("{\"frame\":" + std::to_string(impl_->frame()) + ",\"host\":" + quoted(method) +
               ",\"args\":" + (argsJson.empty() ? "[]" : argsJson) + "}");
}

void Driver::sound(const std::string& name) {
    impl_->add("{\"frame\":" + std::to_string(impl_->frame()) + ",\"sound\":" + quoted(name) + "}");
}

void Driver::stopSounds() { impl_->add("{\"frame\":" + std::to_string(impl_->frame()) + ",\"stopSounds\":true}"); }

void Driver::vibrate(float seconds) {
    rapidjson::StringBuffer b;
    Writer w(b);
    // A float widened to a double shows its error: 0.1f would be written as 0.10000000149011612.
    // Rounding to six places gives 0.1.
    w.Double(std::round(double(seconds) * 1e6) / 1e6);
    impl_->add("{\"frame\":" + std::to_string(impl_->frame()) + ",\"vibrate\":" + b.GetString() + "}");
}

void Driver::missing(const std::string& what) {
    impl_->add("{\"frame\":" + std::to_string(impl_->frame()) + ",\"missing\":" + quoted(what) + "}");
}

void Driver::stored(const std::string& path, std::string_view bytes) {
    if (!impl_->options.logStores)
        return;
    // A file inside the writable folder is named relative to it, so a reply does not depend on
    // where the folder lies: "<folder>/settings.json" becomes "settings.json". Other paths are
    // given whole.
    const std::string folder = eng::files::writableDir() + "/";
    const std::string name = path.starts_with(folder) ? path.substr(folder.size()) : path;
    impl_->add("{\"frame\":" + std::to_string(impl_->frame()) + ",\"stored\":" + quoted(name) +
               ",\"text\":" + quoted(std::string(bytes)) + "}");
}

// --- The node listing ------------------------------------------------------------------------------------

namespace {

// Writes one node as an object, or nothing when it is of none of the four kinds. A node that fits
// several kinds is listed under the first one tested, so the order of the tests is part of the
// output.
void writeNode(Writer& w, eng::Node* n) {
    using namespace eng;
    const char* kind = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(n);
    auto* label = dynamic_cast<Label*>(n);
    auto* bar = dynamic_cast<ProgressBar*>(n);
    auto* button = dynamic_cast<MenuItem*>(n);
    if (sprite)
        kind = "sprite";
    else if (label)
        kind = "label";
    else if (bar)
        kind = "bar";
    else if (button)
        kind = "button";
    if (!kind)
        return;
    Affine m = n->worldTransform();
    Size s = n->contentSize();
    // The upright box around the transformed content, so a turned node reports the space it takes
    // up: 100 by 50 turned by 90 degrees gives w 50 and h 100. The centre is the transformed
    // middle of the content.
    Rect box = transformRect({0, 0, s.width, s.height}, m);
    Vec2 centre = m.apply({s.width / 2, s.height / 2});
    auto num = [&](const char* key, double v) {
        w.Key(key);
        // Rounds to three places and writes whole results as integers, so tiny float differences
        // do not show: 2.0004 becomes 2 and 0.3337 becomes 0.334. The bound of 1e15 keeps the cast
        // to a 64-bit integer in range.
        double r = std::round(v * 1000) / 1000;
        if (r == std::floor(r) && std::fabs(r) < 1e15)
            w.Int64(int64_t(r));
        else
            w.Double(r);
    };
    w.StartObject();
    w.Key("kind");
    w.String(kind);
    if (label) {
        w.Key("text");
        w.String(label->string().c_str());
    }
    if (sprite) {
        w.Key("image");
        w.String(sprite->imageName().c_str());
    }
    num("x", centre.x);
    num("y", centre.y);
    num("w", box.size.width);
    num("h", box.size.height);
    num("scaleX", n->scaleX());
    num("scaleY", n->scaleY());
    num("rotation", n->rotation());
    num("opacity", n->displayedOpacity());
    Color3B c = n->displayedColor();
    w.Key("color");
    w.StartArray();
    w.Int(c.r);
    w.Int(c.g);
    w.Int(c.b);
    w.EndArray();
    w.Key("tag");
    w.Int(n->tag());
    if (bar)
        num("percent", bar->percentage());
    // Asks the button pointer and not the kind, so a button listed under another kind still
    // reports whether it is enabled.
    if (button) {
        w.Key("enabled");
        w.Bool(button->isEnabled());
    }
    w.EndObject();
}

// Lists nodes from back to front: children with a negative z, then the node itself, then the rest.
// With children at -1, 0 and 3 the node comes second. An invisible node hides its whole subtree
// from the list.
void writeTree(Writer& w, eng::Node* n) {
    if (!n->isVisible())
        return;
    const auto& kids = n->sortedChildren();
    size_t i = 0;
    // Stops at the first child that is not negative, which relies on the children being sorted by
    // z. The index carries on into the loop after the node, so each child is visited once.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
        writeTree(w, kids[i].get());
    writeNode(w, n);
    for (; i < kids.size(); ++i)
        writeTree(w, kids[i].get());
}

} // namespace

// --- Commands --------------------------------------------------------------------------------------------

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves before the step, so the step already sees the new time.
        ++impl_->wallSteps;
        // Worked out from the whole count instead of adding a rounded step each time, so no error
        // builds up: one step is 16666 microseconds, and sixty are exactly 1000000.
        eng::clock::setFixed(kStartMicros + int64_t(impl_->wallSteps) * 1'000'000 / 60);
        if (!impl_->background)
            eng::Director::get().step();
    }
}

// Runs one command and always gives back one JSON object. Each branch either acts, perhaps adding
// members to x, or sets error; both ways lead to the same reply at the end, so an error does not
// lose the log.
std::string Driver::handle(const std::string& line) {
    Impl& im = *impl_;
    rapidjson::Document cmd;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot use up the
    // call stack. Text that does not parse leaves cmd null, which the object check below turns
    // into "not a command".
    cmd.Parse<rapidjson::kParseIterativeFlag>(line.c_str(), line.size());
    std::string error;
    rapidjson::StringBuffer extra; // members the reply adds
    Writer x(extra);
    x.StartObject();
    // A missing key and a value that is not a text both give an empty string. FindMember needs an
    // object, so this is called only once cmd is known to be one.
    auto str = [&](const char* key) -> std::string {
        auto it = cmd.FindMember(key);
        return it != cmd.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
    };
    // The fallback also stands in for a number that is not a 32-bit integer, such as 2.5.
    auto integer = [&](const char* key, int fallback) {
        auto it = cmd.FindMember(key);
        return it != cmd.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
    };
    std::string what = cmd.IsObject() ? str("do") : "";
    auto& director = eng::Director::get();

    if (!cmd.IsObject() || what.empty()) {
        error = "not a command";
    } else if (what == "host") {
        auto it = cmd.FindMember("answers");
        if (it == cmd.MemberEnd() || !it->value.IsObject()) {
            error = "host needs an object of answers";
        } else {
            // Every answer is checked before any is taken, so that a bad line changes nothing.
            for (auto& m : it->value.GetObject())
                if (!m.value.IsString() && !m.value.IsBool() && !m.value.IsNumber())
                    error = std::string("answer of ") + m.name.GetString() + " is not a text, a bool or a number";
            for (auto& m : it->value.GetObject()) {
                if (!error.empty())
                    break;
                // Whole numbers are tried before other numbers so that they get no decimals: 12
                // becomes "12", while 0.5 becomes "0.500000".
                std::string v;
                if (m.value.IsString())
                    v = m.value.GetString();
                else if (m.value.IsBool())
                    v = m.value.GetBool() ? "true" : "false";
                else if (m.value.IsInt64())
                    v = std::to_string(m.value.GetInt64());
                else if (m.value.IsNumber())
                    v = std::to_string(m.value.GetDouble());
                setAnswer(m.name.GetString(), v);
            }
        }
    } else if (what == "launch") {
        if (im.launched) {
            error = "already launched";
        } else {
            im.launched = true;
            quibbet::launch();
        }
    } else if (what == "startGame") {
        // Name and multiplayer are optional: without a text the name is empty, and only a real
        // true turns multiplayer on. Game and skill must both be integers, or no game is started.
        auto name = cmd.FindMember("name");
        auto multi = cmd.FindMember("multiplayer");
        if (!cmd.HasMember("game") || !cmd["game"].IsInt() || !cmd.HasMember("skill") || !cmd["skill"].IsInt())
            error = "startGame needs a game and a skill";
        else
            quibbet::startGame(integer("game", 0), integer("skill", 0),
                               name != cmd.MemberEnd() && name->value.IsString() ? name->value.GetString() : "",
                               multi != cmd.MemberEnd() && multi->value.IsBool() && multi->value.GetBool());
    } else if (what == "retrieveMultiplayerGameData") {
        // HasMember comes first because indexing a name that the object does not have is an
        // assertion failure in RapidJSON.
        if (!cmd.HasMember("game") || !cmd["game"].IsInt()) {
            error = "retrieveMultiplayerGameData needs a game";
        } else {
            std::string result = quibbet::retrieveMultiplayerGameData(integer("game", 0), str("text"));
            x.Key("result");
            x.String(result.c_str(), rapidjson::SizeType(result.size()));
        }
    } else if (what == "enableGameSounds") {
        auto on = cmd.FindMember("on");
        if (on == cmd.MemberEnd() || !on->value.IsBool())
            error = "enableGameSounds needs on";
        else
            quibbet::enableGameSounds(on->value.GetBool());
    } else if (what == "showNotificationQuitDialog") {
        quibbet::showNotificationQuitDialog();
    } else if (what == "frames") {
        // The fallback of -1 sends a missing count, one that is not an integer and a negative one
        // to the same error. A count of 0 is accepted and steps nothing.
        int n = integer("count", -1);
        if (n < 0) {
            error = "frames needs a count";
        } else {
            frames(n);
        }
    } else if (what == "touch") {
        std::string phase = str("phase");
        auto x0 = cmd.FindMember("x"), y0 = cmd.FindMember("y");
        using P = eng::Director::TouchPhase;
        // Only a starting value: an unknown phase sets an error below, and then nothing is queued.
        P p = P::Began;
        if (phase == "began")
            p = P::Began;
        else if (phase == "moved")
            p = P::Moved;
        else if (phase == "ended")
            p = P::Ended;
        else if (phase == "cancelled")
            p = P::Cancelled;
        else
            error = "unknown touch phase";
        if (error.empty() &&
            (x0 == cmd.MemberEnd() || !x0->value.IsNumber() || y0 == cmd.MemberEnd() || !y0->value.IsNumber()))
            error = "touch needs x and y";
        // The touch is only queued here; a script has to step frames for the game to react to it.
        if (error.empty())
            director.queueTouch(p, {float(x0->value.GetDouble()), float(y0->value.GetDouble())});
    } else if (what == "key") {
        // Press and release are queued together, so one command is a complete press of Back.
        director.queueKey(eng::KeyCode::Back, true);
        director.queueKey(eng::KeyCode::Back, false);
    } else if (what == "background") {
        // Repeating the command does nothing, so the module sees entering the background and the
        // foreground strictly in turn. The flag also stops frames() from stepping the director.
        if (!im.background) {
            im.background = true;
            quibbet::enterBackground();
        }
    } else if (what == "foreground") {
        if (im.background) {
            im.background = false;
            quibbet::enterForeground();
        }
    } else if (what == "setting") {
        // Without a value the command reads, and with one it writes. The JSON type picks the
        // stored type: true is stored as a bool, 1 as an int and "1" as a text, while 2.5 or null
        // is refused.
        std::string key = str("key");
        auto v = cmd.FindMember("value");
        if (key.empty()) {
            error = "setting needs a key";
        } else if (v == cmd.MemberEnd()) {
            x.Key("value");
            // The store is typed; a read answers with whatever type the key holds.
            switch (eng::settings::kind(key)) {
            case eng::settings::Kind::None:
                x.Null();
                break;
            case eng::settings::Kind::Bool:
                x.Bool(eng::settings::getBool(key));
                break;
            case eng::settings::Kind::Int:
                x.Int(eng::settings::getInt(key));
                break;
            case eng::settings::Kind::Text:
                x.String(eng::settings::getString(key).c_str());
                break;
            }
        } else if (v->value.IsBool()) {
            eng::settings::setBool(key, v->value.GetBool());
        } else if (v->value.IsInt()) {
            eng::settings::setInt(key, v->value.GetInt());
        } else if (v->value.IsString()) {
            eng::settings::setString(key, v->value.GetString());
        } else {
            error = "a setting is a bool, an int or a text";
        }
    } else if (what == "look") {
        x.Key("state");
        x.Int(quibbet::gameState());
        x.Key("score");
        x.Int(quibbet::currentScore());
        x.Key("nodes");
        // The array is written even when no scene is running; it is then empty.
        x.StartArray();
        if (eng::Scene* s = director.runningScene())
            writeTree(x, s);
        x.EndArray();
    } else if (what == "screenshot") {
        std::string path = str("path");
        if (path.empty()) {
            error = "screenshot needs a path";
        } else {
            // Window and renderer are made on first use and kept for later pictures, so a script
            // that takes none needs no GL.
            if (!im.window) {
                im.window = eng::Window::offscreen(im.options.width, im.options.height);
                if (im.window)
                    im.renderer = eng::Renderer::create();
            }
            if (!im.window || !im.renderer) {
                error = "no GL context for a screenshot";
            } else {
                // The context has to be current before the renderer makes GL calls and reads the
                // pixels back. The scene is drawn without a step, so a picture moves neither the
                // frame count nor the clock.
                im.window->makeCurrent();
                eng::RenderQueue q;
                director.draw(q);
                im.renderer->render(q, im.options.width, im.options.height, {0, 0, 0, 255});
                auto px = im.renderer->readPixels(im.options.width, im.options.height);
                if (!eng::image::savePng(px, path))
                    error = "could not write " + path;
                // Reported even when the file could not be written, since the drawing itself was
                // done.
                x.Key("drawCalls");
                x.Int(im.renderer->drawCalls());
            }
        }
    } else if (what == "stats") {
        x.Key("liveNodes");
        // Comparing this count before and after a scene shows whether nodes were left behind.
        x.Int64(eng::Node::liveCount());
    } else {
        error = "unknown command: " + what;
    }
    x.EndObject();

    // The reply: frame, log, the command's own members, and an error when there was one.
    std::string reply = "{\"frame\":" + std::to_string(im.frame()) + ",\"log\":[";
    // Taken after the command has run, so the reply includes what the command itself caused as
    // well as what was reported since the last one.
    const std::vector<std::string> log = im.takeLog();
    for (size_t i = 0; i < log.size(); ++i)
        reply += (i ? "," : "") + log[i];
    reply += "]";
    std::string members = extra.GetString();
    // A length of 2 means the object is just "{}" and adds nothing. Otherwise its outer braces are
    // cut off and the members joined on: {"liveNodes":5} becomes ,"liveNodes":5.
    if (members.size() > 2)
        reply += "," + members.substr(1, members.size() - 2);
    if (!error.empty())
        reply += ",\"error\":" + quoted(error);
    reply += "}";
    return reply;
}

} // namespace quibbet::drive
