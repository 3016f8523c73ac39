// Pictures of the frame for a person to look at: with QB_SCREENSHOT_DIR set, the countdown, play and each
// pop-up are saved there. Without it the test still walks the same road and checks the pop-ups come up.

#include "frame/FrameFixture.h"

#include <cstdlib>

TEST_F(FrameTest, EveryScreenOfTheFrameComesUp) {
    const char* dir = std::getenv("QB_SCREENSHOT_DIR");
    auto shot = [&](const char* name) {
        if (dir)
            send(std::string(R"({"do":"screenshot","path":")") + dir + "/" + name + ".png\"}");
    };
    startGame({}, false);
    frames(60);
    shot("countdown");
    frames(kPlayFrame);
    shot("play");
    tap(kPauseButton);
    frames(kSlide + 10);
    ASSERT_NE(shownPopUp(), nullptr);
    shot("pause");
    tap(kResume);
    frames(kSlide + 10);
    setFlag("FROM_LINKS", true);
    frames(120);
    ASSERT_NE(shownPopUp(), nullptr);
    shot("quit");
}
