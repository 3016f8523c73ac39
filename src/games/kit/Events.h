#pragma once
/// Analytics events as ordered parameter lists: each game writes its events as the list it sends, in the
/// order its records must appear.
///
///     post(EventBuilder::EVENT_GAME_QUIT, {gameId(), attemptNo()});

#include "shell/EventManager.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace quibbet::kit {

struct Param {
    EventBuilder::PARAMS key;
    std::string value;
};

/// "game_id" and "attempt_no" of the running game.
Param gameId();
Param attemptNo();
/// "success", "1" or "0".
Param success(bool ok);
/// A number in decimal.
Param number(EventBuilder::PARAMS key, int64_t value);
Param text(EventBuilder::PARAMS key, std::string value);
/// "skill_id": the skill level reached, from the settings.
Param skillId();

/// Builds the event with these records in this order and hands it to the host.
void post(EventBuilder::EVENT_TYPE type, std::initializer_list<Param> params);

} // namespace quibbet::kit
