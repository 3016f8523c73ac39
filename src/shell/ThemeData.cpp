/*
 * Turns a catalogue's list of numbers into an engine colour, whatever the list's length.
 */
#include "shell/ThemeData.h"

eng::Color3B QB_ThemeData::colorFromList(const std::vector<int>& list) {
    eng::Color3B c{0, 0, 0};
    uint8_t* channels[] = {&c.r, &c.g, &c.b};
    // Elements after the third are ignored, and 256 wraps to 0.
    for (size_t i = 0; i < 3 && i < list.size(); ++i)
        *channels[i] = uint8_t(list[i] & 0xff);
    return c;
}
