// Texts by tag from the packaged translation file.

#include "shell/LanguageTranslator.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "shell/Globals.h"

#include <cstring>

namespace {
constexpr const char* kTranslationFile = "Jsons/Quibbet/LanguageData.json";
}

LanguageTranslator* LanguageTranslator::m_PtrLanguageTranslator = nullptr;

// Starting as an empty object lets a lookup made before loading end as a missing tag.
LanguageTranslator::LanguageTranslator() { m_Document.SetObject(); }

LanguageTranslator* LanguageTranslator::getInstance() {
    if (!m_PtrLanguageTranslator) {
        static LanguageTranslator instance;
        m_PtrLanguageTranslator = &instance;
    }
    return m_PtrLanguageTranslator;
}

void LanguageTranslator::LoadTranslationFile() {
    // Emptied before reading, so a failed reload leaves no texts of the earlier load behind.
    m_Document.SetObject();
    auto text = eng::files::readPackaged(kTranslationFile);
    if (!text)
        return;
    // Parsed into a local document, so a syntax error leaves m_Document the empty object set
    // above.
    rapidjson::Document parsed;
    parsed.Parse<rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag>(text->data(), text->size());
    if (!parsed.HasParseError())
        m_Document.Swap(parsed);
}

std::string LanguageTranslator::getTranslatorStringWithTag(const std::string& tag) {
    // The default is stored in the shared global, so it stays in force after this call, even when
    // the tag is not found.
    if (me_Language.empty())
        me_Language = "ENGLISH";
    const rapidjson::Value& root = m_Document;
    // The file may parse to something other than an object, on which FindMember must not be
    // called.
    if (root.IsObject()) {
        auto entry = root.FindMember(rapidjson::StringRef(tag.c_str(), rapidjson::SizeType(tag.size())));
        if (entry != root.MemberEnd() && entry->value.IsObject()) {
            const rapidjson::Value& texts = entry->value;
            auto it =
                texts.FindMember(rapidjson::StringRef(me_Language.c_str(), rapidjson::SizeType(me_Language.size())));
            if (it != texts.MemberEnd() && it->value.IsString())
                return std::string(it->value.GetString()); // up to the first zero byte
        }
    }
    // Reached when the tag, the language or a string value is missing; a text that is present but
    // empty returns above without a report.
    eng::reportMissing(tag);
    return "";
}
