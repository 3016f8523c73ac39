// Analytics events as JSON text, and the two stopwatches.

#include "shell/EventManager.h"

#include "engine/Platform.h"
#include "shell/InterfaceManager.h"
#include "shell/Json.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace {

// Indexed by EVENT_TYPE, so the order must follow that enumeration.
constexpr std::array<const char*, 6> kEventNames = {"game_started",       "game_completed",      "game_quit",
                                                    "content_difficulty", "content_progression", "game_score"};
// Indexed by the PARAM_TYPE codes.
constexpr std::array<const char*, 3> kTypeNames = {"string", "long", "double"};

struct Param {
    const char* key;
    int type;
};
constexpr int S = EventBuilder::TYPE_STRING, L = EventBuilder::TYPE_LONG, D = EventBuilder::TYPE_DOUBLE;
// Indexed by PARAMS: PARAM_SUCCESS is 5 and finds "success". An entry added or moved here without
// the same change in the enumeration would give later parameters the wrong key and type.
constexpr std::array<Param, 28> kParams = {{
    {"game_id", S},
    {"game_name", S},
    {"attempt_no", L},
    {"round_no", L},
    {"content_id", S},
    {"success", L},
    {"time", L},
    {"lives_saved", L},
    {"rounds_played", L},
    {"levels_played", L},
    {"last_content_id", S},
    {"score", L},
    {"score_time_bonus", L},
    {"score_life_bonus", L},
    {"hand1_max_speed", D},
    {"hand2_max_speed", D},
    {"dial1_max_speed", D},
    {"dial2_max_speed", D},
    {"right_attempts", L},
    {"set_id", S},
    {"last_group_id", S},
    {"group_id", S},
    {"range", S},
    {"content_type", S},
    {"segment_id", S},
    {"skill_id", S},
    {"attempt_time", L},
    {"no_words_found", L},
}};

// Passing the allocator makes the value copy the characters, so it does not depend on the source
// string staying alive.
rapidjson::Value text(const char* s, rapidjson::Document::AllocatorType& a) { return rapidjson::Value(s, a); }

} // namespace

EventBuilder::EventBuilder(EVENT_TYPE type) {
    // at() throws for a type outside the table, before the document is touched.
    m_strEventName = kEventNames.at(size_t(type));
    auto& a = m_Document.GetAllocator();
    m_Document.SetObject();
    // The root object holds one member, the event name with an empty array, as in
    // {"game_quit":[]}. addParameter() relies on that array being the first member.
    m_Document.AddMember(text(m_strEventName.c_str(), a), rapidjson::Value(rapidjson::kArrayType), a);
}

int EventBuilder::lookUpType(PARAMS param) const { return kParams.at(size_t(param)).type; }

void EventBuilder::addParameter(PARAMS param, const std::string& value) {
    // The range check comes before any change, so a failed call leaves the event as it was.
    const Param& p = kParams.at(size_t(param));
    auto& a = m_Document.GetAllocator();
    rapidjson::Value record(rapidjson::kObjectType);
    record.AddMember("key", text(p.key, a), a);
    // The value is written as a JSON string even for long and double parameters; the "type" entry
    // tells them apart. The explicit size keeps any zero characters inside the text.
    record.AddMember("value", rapidjson::Value(value.c_str(), rapidjson::SizeType(value.size()), a), a);
    record.AddMember("type", text(kTypeNames[size_t(p.type)], a), a);
    // The first member is the event's array. After a score of 7 the event reads
    // {"game_quit":[{"key":"score","value":"7","type":"long"}]}.
    m_Document.MemberBegin()->value.PushBack(record, a);
}

void EventBuilder::addSuccessParam(SUCCESS_VAL value) {
    switch (value) {
    case SUCCESS_FALSE:
        addParameter(PARAM_SUCCESS, "0");
        return;
    case SUCCESS_TRUE:
        addParameter(PARAM_SUCCESS, "1");
        return;
    }
    // Reached only by a value cast from outside the enumeration; nothing has been added by then.
    throw std::out_of_range("success value");
}

std::string EventBuilder::getEventAsString() {
    std::string s = json::compact(m_Document);
    eng::debugLog("\n FIREBASE_ANALYTICS_EVENT-->%s\n", s.c_str());
    return s;
}

EventManager* EventManager::m_PtrEventManager = nullptr;

EventManager* EventManager::getInstance() {
    if (!m_PtrEventManager) {
        static EventManager instance; // counted by nobody, so never released
        m_PtrEventManager = &instance;
    }
    return m_PtrEventManager;
}

long long EventManager::now() {
    // Whole seconds and the microseconds within them, as the time of day gives them.
    int64_t us = eng::clock::nowMicros();
    // Cuts to whole milliseconds: 1,234,567 microseconds give 1000 + 234 = 1234.
    return (us / 1'000'000) * 1000 + (us % 1'000'000) / 1000;
}

// A stopwatch is stored as its starting moment, not as a running count; readings subtract it from
// now().
void EventManager::startTimer() { m_lQuestionStart = now(); }
// Moving the start back by the offset makes the stopwatch begin at that reading: with 5000,
// fetchTimer() gives about 5000 at once.
void EventManager::startTimer(long long offset) { m_lQuestionStart = now() - offset; }
void EventManager::startTimerforwholeGame() { m_lGameStart = now(); }
void EventManager::startTimerforwholeGame(long long offset) { m_lGameStart = now() - offset; }
// The absolute value keeps the reading from going negative if the wall clock is set back behind
// the start.
long long EventManager::fetchTimer() { return std::llabs(now() - m_lQuestionStart); }
long long EventManager::fetchgameTimer() { return std::llabs(now() - m_lGameStart); }

// Only notes the elapsed times; the starting moments stay, and the paused stretch is taken out by
// ResumeTime().
void EventManager::PauseTime() {
    m_lQuestionElapsedAtPause = std::llabs(now() - m_lQuestionStart);
    m_lGameElapsedAtPause = std::llabs(now() - m_lGameStart);
}

// Needs a PauseTime() before it, as it restores the times noted there. Started at 1000 and paused
// at 4000, 3000 is noted; resuming at 9000 moves the start to 6000, so at 10000 the reading is
// 4000.
void EventManager::ResumeTime() {
    m_lQuestionStart = now() - m_lQuestionElapsedAtPause;
    m_lGameStart = now() - m_lGameElapsedAtPause;
}

// The event must not be null. Its text is made here, so parameters added afterwards are not in
// what the host receives.
void EventManager::postEvent(EventBuilder* event) {
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->postFirbaseAnalyticsEvents(
        event->getEventAsString());
}

void EventManager::PostAnalyticsFirebaseScreen(const std::string& name) {
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->PostAnalyticsFirebaseScreen(name);
}
