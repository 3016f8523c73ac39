#pragma once
/// Records of the two packaged catalogues: one skill of the skills catalogue (QB_ThemeData) and one game of
/// the games catalogue (QB_IConData). The catalogue reader fills their public fields and keeps them for the
/// life of the process; they are layers only to be counted like every engine object, never shown.

#include "engine/Scene.h"

#include <string>
#include <vector>

class QB_ThemeData : public eng::Layer {
public:
    QB_ThemeData() = default;
    ~QB_ThemeData() override = default;

    /// Red, green and blue from the first three elements (low eight bits each); missing ones stay 0.
    static eng::Color3B colorFromList(const std::vector<int>& list);

    void setSkillAndIconName(std::string name, std::string icon) {
        m_strSkillName = std::move(name);
        m_strIconName = std::move(icon);
    }

    void setPrimaryColor(std::vector<int> v) { m_vPrimaryColor = std::move(v); }
    void setEndPrimaryColor(std::vector<int> v) { m_vPrimaryEndColor = std::move(v); }
    void setDPrimaryColor(std::vector<int> v) { m_vDPrimaryColor = std::move(v); }
    void setLPrimaryColor(std::vector<int> v) { m_vLPrimaryColor = std::move(v); }
    void setText_IcnColor(std::vector<int> v) { m_vTextIconColor = std::move(v); }
    void setAccentColor(std::vector<int> v) { m_vAccentColor = std::move(v); }
    void setPrimaryTextColor(std::vector<int> v) { m_vPrimaryTextColor = std::move(v); }
    void setSecondaryTextColor(std::vector<int> v) { m_vSecondaryTextColor = std::move(v); }
    void setDividerTextColor(std::vector<int> v) { m_vDividerColor = std::move(v); }

    std::vector<int> getPrimaryColor() const { return m_vPrimaryColor; }
    std::vector<int> getPrimaryEndColor() const { return m_vPrimaryEndColor; }
    std::vector<int> getDPrimaryColor() const { return m_vDPrimaryColor; }
    std::vector<int> getLPrimaryColor() const { return m_vLPrimaryColor; }
    std::vector<int> getText_IcnColor() const { return m_vTextIconColor; }
    std::vector<int> getAccentColor() const { return m_vAccentColor; }
    std::vector<int> getPrimaryTextColor() const { return m_vPrimaryTextColor; }
    std::vector<int> getSecondaryTextColor() const { return m_vSecondaryTextColor; }
    std::vector<int> getDividerTextColor() const { return m_vDividerColor; }
    std::vector<int> getUnlockedGameIds() const { return m_vUnlockedGameIds; }
    std::vector<int> getlockedGameIds() const { return m_vLockedGameIds; }

    eng::Color3B _fetchPrimaryColor() const { return colorFromList(m_vPrimaryColor); }
    eng::Color3B _fetchPrimaryEndColor() const { return colorFromList(m_vPrimaryEndColor); }
    eng::Color3B _fetchDPrimaryColor() const { return colorFromList(m_vDPrimaryColor); }
    eng::Color3B _fetchLPrimaryColor() const { return colorFromList(m_vLPrimaryColor); }
    eng::Color3B _fetchTIcnColor() const { return colorFromList(m_vTextIconColor); }
    eng::Color3B _fetchAccentColor() const { return colorFromList(m_vAccentColor); }
    eng::Color3B _fetchPrimaryTextColor() const { return colorFromList(m_vPrimaryTextColor); }
    eng::Color3B _fetchSecondaryTextColor() const { return colorFromList(m_vSecondaryTextColor); }
    eng::Color3B _fetchDividerTextColor() const { return colorFromList(m_vDividerColor); }

    // Filled by the catalogue reader; member names of the catalogue in brackets.
    std::string m_strSkillName;             // "SKILL NAME"
    std::string m_strIconName;              // "ICON NAME"
    std::vector<int> m_vPrimaryColor;       // "PRIMARY COLOR"
    std::vector<int> m_vPrimaryEndColor;    // "PRIMARY END COLOR"
    std::vector<int> m_vDPrimaryColor;      // "DARK PRIMARY COLOR"
    std::vector<int> m_vLPrimaryColor;      // "LIGHT PRIMARY COLOR"
    std::vector<int> m_vTextIconColor;      // "TEXT ICONS"
    std::vector<int> m_vAccentColor;        // "ACCENT COLOR"
    std::vector<int> m_vPrimaryTextColor;   // "PRIMARY TEXT COLOR"
    std::vector<int> m_vSecondaryTextColor; // "SECONDARY TEXT COLOR"
    std::vector<int> m_vDividerColor;       // "DIVIDER COLOR"
    std::vector<int> m_vUnlockedGameIds;    // "UNLOCKED GAME IDS"
    std::vector<int> m_vLockedGameIds;      // "LOCKED GAME IDS"
};

class QB_IConData : public eng::Layer {
public:
    QB_IConData() = default;
    ~QB_IConData() override = default;

    void setIconAndIconName(int number, std::string name, std::string icon) {
        m_iGameNumber = number;
        m_strName = std::move(name);
        m_strIconName = std::move(icon);
    }

    int m_iGameNumber = 0;     // the entry's key, which is the game id
    std::string m_strName;     // "NAME"
    std::string m_strIconName; // "ICON NAME"
    std::string m_strSkill;    // "SKILL"
    int m_iSkillNo = 0;        // "SKILL NO"
};
