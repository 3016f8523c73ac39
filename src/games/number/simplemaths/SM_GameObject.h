#pragma once
/// One line of a Zarade Verid question: a number of a column sum with its operator sign, a whole question on
/// one line, or the two lines of a division with a remainder. The labels belong to the game layer; the
/// object only holds them, and the play manager's list of question lines keeps the object. Every label
/// starts transparent and fades in one after another. Positions are design units; times are seconds.

#include "engine/Label.h"

#include <string>
#include <vector>

namespace quibbet::simplemaths {

class SM_GameLayer;

class SM_GameObject : public eng::Node {
public:
    static constexpr const char* kFont = "fonts/Lato-Medium.ttf";
    static constexpr eng::Color3B kInk{93, 93, 93};
    static constexpr float kFontSize = 44, kOperatorDrop = 60, kSecondLineY = 722;
    static constexpr int kLineZ = 2, kRemainderZ = 5;

    /// A number line of a column sum, right-aligned at `at`; its operator (when not empty) one row lower,
    /// `operatorOffset` to the left.
    SM_GameObject(SM_GameLayer* layer, eng::Vec2 at, const std::string& line, const std::string& op,
                  float operatorOffset);
    /// A whole question on one line, centred at `at`.
    SM_GameObject(SM_GameLayer* layer, eng::Vec2 at, const std::string& text, int fontSize);
    /// The two lines of a remainder question: the first centred at `at`, the second at (at.x, 722).
    SM_GameObject(SM_GameLayer* layer, eng::Vec2 at, const std::string& first, const std::string& second, int fontSize,
                  eng::Color3B colour);
    ~SM_GameObject() override;

    void fadeInObject();
    void fadeOutObject();
    /// The labels that exist, for pausing and removing.
    std::vector<eng::Label*> labels() const;

    /// How an operator text is shown: a lone "*" as a times sign, a lone "/" as a division sign.
    static std::string shownOperator(const std::string& op);

    SM_GameLayer* m_pGameLayer;
    eng::Label* m_pNumberLabel = nullptr; // children of the game layer
    eng::Label* m_pSecondLabel = nullptr;
    eng::Label* m_pLineLabel = nullptr;
    eng::Label* m_pOperatorLabel = nullptr;

private:
    eng::Label* add(const std::string& text, float size, eng::Vec2 at, eng::Color3B colour, int tag, int z,
                    bool rightAligned);
};

} // namespace quibbet::simplemaths
