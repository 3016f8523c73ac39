// Texts by tag from the translation file, and what a broken or missing file gives.

#include "ShellFixture.h"

#include "shell/Globals.h"
#include "shell/LanguageTranslator.h"

namespace {

using TranslationTest = ShellTest;
constexpr const char* kFile = "Jsons/Quibbet/LanguageData.json";

std::string tr(const std::string& tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }

TEST_F(TranslationTest, TagsAreFoundExactlyInTheCurrentLanguage) {
    // Must be written before start(), which adds the case's asset folder only if it exists. In the
    // raw string \n stays a JSON escape, which parsing turns into a line feed.
    asset(kFile, R"({"Next_Ins":{"ENGLISH":"Next","FRENCH":"Suivant"},"Two":{"ENGLISH":"a\nb"},)"
                 R"("Num":{"ENGLISH":7},"Flat":"text","Twice":{"ENGLISH":"first"},"Twice":{"ENGLISH":"second"}})"
                 " and whatever follows");
    start();
    send(R"({"do":"launch"})");
    EXPECT_EQ(tr("Next_Ins"), "Next");
    EXPECT_EQ(me_Language, "ENGLISH");
    EXPECT_EQ(tr("Two"), "a\nb");
    EXPECT_EQ(tr("Twice"), "first");
    // In turn: wrong case, a number instead of a text, a text where the languages should be, and
    // no entry at all.
    for (const char* absent : {"next_ins", "Num", "Flat", "Nothing"})
        EXPECT_EQ(tr(absent), "") << absent;
    // The language is read at each lookup, so a change needs no restart. "Two" has no French text
    // and does not fall back to the English one.
    me_Language = "FRENCH";
    EXPECT_EQ(tr("Next_Ins"), "Suivant");
    EXPECT_EQ(tr("Two"), "");
}

TEST_F(TranslationTest, AMissingTagIsLoggedAsMissing) {
    asset(kFile, R"({"A":{"ENGLISH":"x"}})");
    start();
    send(R"({"do":"launch"})");
    EXPECT_EQ(tr("Not_A_Tag_Anywhere"), "");
    // Zero frames run no step; the reply just hands over what was logged since the launch reply.
    auto entries = otherEntries(send(R"({"do":"frames","count":0})"));
    EXPECT_EQ(entries, std::vector<std::string>{R"({"missing":"Not_A_Tag_Anywhere"})"});
}

TEST_F(TranslationTest, ABrokenFileLeavesEveryTextEmpty) {
    // Only the outermost closing brace is lacking, yet the complete "Next_Ins" entry is not used
    // either.
    asset(kFile, R"({"Next_Ins":{"ENGLISH":"Next"})");
    start();
    send(R"({"do":"launch"})");
    EXPECT_EQ(tr("Next_Ins"), "");
}

TEST_F(TranslationTest, TheBuiltFileHoldsTheFrameTexts) {
    start();
    send(R"({"do":"launch"})");
    for (const char* tag : {"HowToPlay_Btn_Ins", "Next_Ins", "Done_Ins", "GamePaused_PopUp", "Resume_button",
                            "Restart_button", "Home_button", "Quit_button", "Getready_Loading", "Go_Loading"})
        EXPECT_NE(tr(tag), "") << tag;
}

} // namespace
