#pragma once
/// Analytics: one event is built as a small JSON document of typed parameters and handed to the host as
/// text; screen names go to the host as they are. Two stopwatches, one for the current question and one for
/// the whole game, in milliseconds of the wall clock, skip the time the game spends paused.

#include "engine/Ref.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

class EventBuilder {
public:
    enum EVENT_TYPE {
        EVENT_GAME_STARTED = 0,
        EVENT_GAME_COMPLETED,
        EVENT_GAME_QUIT,
        EVENT_CONTENT_DIFFICULTY,
        EVENT_CONTENT_PROGRESSION,
        EVENT_GAME_SCORE,
    };
    enum PARAMS {
        PARAM_GAME_ID = 0,
        PARAM_GAME_NAME,
        PARAM_ATTEMPT_NO,
        PARAM_ROUND_NO,
        PARAM_CONTENT_ID,
        PARAM_SUCCESS,
        PARAM_TIME,
        PARAM_LIVES_SAVED,
        PARAM_ROUNDS_PLAYED,
        PARAM_LEVELS_PLAYED,
        PARAM_LAST_CONTENT_ID,
        PARAM_SCORE,
        PARAM_SCORE_TIME_BONUS,
        PARAM_SCORE_LIFE_BONUS,
        PARAM_HAND1_MAX_SPEED,
        PARAM_HAND2_MAX_SPEED,
        PARAM_DIAL1_MAX_SPEED,
        PARAM_DIAL2_MAX_SPEED,
        PARAM_RIGHT_ATTEMPTS,
        PARAM_SET_ID,
        PARAM_LAST_GROUP_ID,
        PARAM_GROUP_ID,
        PARAM_RANGE,
        PARAM_CONTENT_TYPE,
        PARAM_SEGMENT_ID,
        PARAM_SKILL_ID,
        PARAM_ATTEMPT_TIME,
        PARAM_NO_WORDS_FOUND,
    };
    enum SUCCESS_VAL { SUCCESS_FALSE = 0, SUCCESS_TRUE = 1 };
    /// Type codes of the parameters: 0 "string", 1 "long", 2 "double".
    enum PARAM_TYPE { TYPE_STRING = 0, TYPE_LONG = 1, TYPE_DOUBLE = 2 };

    /// An event with no parameters yet. A type outside the enumeration throws std::out_of_range.
    explicit EventBuilder(EVENT_TYPE type);
    /// Appends {"key", "value", "type"}; repeats are kept. A parameter outside the enumeration throws
    /// std::out_of_range and adds nothing.
    void addParameter(PARAMS param, const std::string& value);
    /// success "0" or "1".
    void addSuccessParam(SUCCESS_VAL value);
    /// The event as compact JSON, also printed as a debug line.
    std::string getEventAsString();
    int lookUpType(PARAMS param) const;
    const std::string& eventName() const { return m_strEventName; }

private:
    rapidjson::Document m_Document;
    std::string m_strEventName;
};

class EventManager : public eng::RefCounted {
public:
    static EventManager* getInstance();

    void startTimer();
    void startTimer(long long offset);
    void startTimerforwholeGame();
    void startTimerforwholeGame(long long offset);
    /// Milliseconds on the question and whole-game stopwatches.
    long long fetchTimer();
    long long fetchgameTimer();
    /// Freeze and continue both stopwatches (the pause and the background).
    void PauseTime();
    void ResumeTime();

    /// Hands the event's text to the host; the caller keeps the builder.
    void postEvent(EventBuilder* event);
    void PostAnalyticsFirebaseScreen(const std::string& name);

    /// All four readings back to 0 (a fresh process).
    void resetClocks() { m_lQuestionStart = m_lGameElapsedAtPause = m_lQuestionElapsedAtPause = m_lGameStart = 0; }
    /// Milliseconds of the wall clock.
    static long long now();

    static EventManager* m_PtrEventManager;

private:
    EventManager() = default;
    long long m_lQuestionStart = 0;
    long long m_lGameElapsedAtPause = 0;
    long long m_lQuestionElapsedAtPause = 0;
    long long m_lGameStart = 0;
};
