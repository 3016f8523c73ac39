#pragma once
/// Texts in words by tag, in the current language, from the packaged translation file
/// "Jsons/Quibbet/LanguageData.json": {"tag": {"ENGLISH": "text", ...}, ...}.

#include <rapidjson/document.h>

#include <string>

class LanguageTranslator {
public:
    static LanguageTranslator* getInstance();
    /// Reads and parses the file; what follows the first JSON value is ignored. A missing or broken file
    /// leaves the document empty, so every lookup gives "".
    void LoadTranslationFile();
    /// The tag's text in me_Language ("ENGLISH" when unset); "" when the tag, the language or a text is
    /// missing.
    std::string getTranslatorStringWithTag(const std::string& tag);
    /// Forgets the file (a fresh process).
    void unload() { m_Document.SetObject(); }

    static LanguageTranslator* m_PtrLanguageTranslator;

private:
    LanguageTranslator();
    rapidjson::Document m_Document;
};
