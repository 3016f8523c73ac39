// Ordered analytics events.

#include "games/kit/Events.h"

#include "shell/Globals.h"

#include "engine/Settings.h"

namespace quibbet::kit {

// Turns the game's globals and settings into text parameters and posts them as one event. Values
// are read as the caller builds the list, so later changes do not reach it.
Param gameId() { return number(EventBuilder::PARAM_GAME_ID, me_eiGame); }
Param attemptNo() { return number(EventBuilder::PARAM_ATTEMPT_NO, me_lAttemptNum); }
Param success(bool ok) { return {EventBuilder::PARAM_SUCCESS, ok ? "1" : "0"}; }
Param number(EventBuilder::PARAMS key, int64_t value) { return {key, std::to_string(value)}; }
Param text(EventBuilder::PARAMS key, std::string value) { return {key, std::move(value)}; }
Param skillId() { return number(EventBuilder::PARAM_SKILL_ID, eng::settings::getInt("SKILL_NO")); }

void post(EventBuilder::EVENT_TYPE type, std::initializer_list<Param> params) {
    EventBuilder event(type);
    for (const Param& p : params) {
        // Success takes its own typed call; any value other than "1" counts as false.
        if (p.key == EventBuilder::PARAM_SUCCESS)
            event.addSuccessParam(p.value == "1" ? EventBuilder::SUCCESS_TRUE : EventBuilder::SUCCESS_FALSE);
        else
            event.addParameter(p.key, p.value);
    }
    // The event is a local, so this pointer is valid only until post() returns.
    EventManager::getInstance()->postEvent(&event);
}

} // namespace quibbet::kit
