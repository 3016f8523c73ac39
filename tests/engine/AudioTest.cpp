// Sound without a device: effects play silently, are traced, and can be stopped; missing sounds are not.
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;

TEST(Audio, PlaysTracesAndStopsWithoutADevice) {
    testsupport::TempDir dir;
    const std::string mp3 = dir / "Sound/Beep.mp3";
    std::filesystem::create_directories(dir / "Sound");
    // Makes a short test tone on the spot, 0.2 s of a 440 Hz sine in mono, with sox's own messages
    // silenced.
    const std::string command = "sox -q -n -r 22050 -c 1 '" + mp3 + "' synth 0.2 sine 440 2>/dev/null";
    if (std::system(command.c_str()) != 0 || !files::exists(mp3))
        GTEST_SKIP() << "sox cannot make an mp3 here";

    const auto& saved = files::searchPaths();
    files::addSearchPathFront(dir.path());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver has to be chosen before this, as SDL looks at the variable when it starts
    // audio. The second init must do no harm.
    audio::init();
    audio::init();
    testsupport::RecordingTrace trace;

    audio::preloadEffect("Sound/Beep.mp3");
    const int first = audio::playEffect("Sound/Beep.mp3");
    // The same file played again gets an id of its own, so either can be stopped alone.
    const int second = audio::playEffect("Sound/Beep.mp3", true, 1.5f, -0.5f, 0.3f);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    audio::stopEffect(first);
    // Stopping an effect twice, or an id never given out, must pass quietly.
    audio::stopEffect(first);
    audio::stopEffect(12345);

    // A missing sound is reported on stderr once per name, so the count of one line needs a name
    // not used before.
    const std::string missing = testsupport::freshName("Sound/NotThere", ".mp3");
    const std::string err = testsupport::stderrOf([&] {
        EXPECT_EQ(audio::playEffect(missing), 0);
        EXPECT_EQ(audio::playEffect(missing), 0);
    });
    EXPECT_EQ(testsupport::lineCount(err), 1) << err;
    audio::stopAllEffects();
    device::vibrate(0.2f);

    // Both failed plays are traced though only one line was printed. Preloading and stopping
    // single effects leave no entry.
    const std::vector<std::string> expected = {"sound Sound/Beep.mp3", "sound Sound/Beep.mp3", "missing " + missing,
                                               "missing " + missing,   "stopSounds",           "vibrate 0.200000"};
    EXPECT_EQ(trace.events(), expected);
    audio::shutdown();
    files::setSearchPaths(saved);
}
