#pragma once
/// The word list the word games look words up in ("Jsons/Grow/Dictionary.json"): an object keyed by one
/// upper-case letter, each member an array of the lower-case words that begin with it.
///
/// A word counts when its lower-case form equals, byte for byte, one of the words under its upper-cased first
/// letter. The lists are kept sorted, so a look-up is a halving search and not a walk through thousands of
/// words; the answer is the same. The packaged list is read once per process and kept.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quibbet::word {

class Dictionary {
public:
    static constexpr const char* kFile = "Jsons/Grow/Dictionary.json";

    /// The packaged dictionary; null when the file is missing or does not parse (named on standard error).
    /// It is read again only when the packaged file found is another one (another search folder, or the
    /// file has changed).
    /// With `quiet` a list that does not parse is not reported (nor kept): a read started ahead of need, on a
    /// worker, leaves the report to the caller that then needs the list.
    static std::shared_ptr<const Dictionary> packaged(bool quiet = false);

    /// From JSON text; `ok()` is false when the text does not parse or is no object. Members that are not
    /// a single character, and elements that are not texts, are passed over.
    explicit Dictionary(std::string text);

    bool ok() const { return ok_; }
    bool contains(std::string_view word) const;
    /// Whether the dictionary has a member for this first letter (upper-cased).
    bool hasLetter(char first) const;
    size_t size() const { return words_; }

private:
    std::string text_; // the words point into it
    std::array<std::vector<std::string_view>, 256> byLetter_;
    std::array<bool, 256> hasLetter_{};
    size_t words_ = 0;
    bool ok_ = false;
};

} // namespace quibbet::word
