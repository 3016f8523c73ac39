#pragma once
/// Two-player round documents: the compact JSON text that fixes a round for both players, written by
/// whoever composes it and read by the other device. A document read here is another device's input, so
/// it is checked: wrong types, missing entries and values out of range are reported as missing, surplus
/// entries are ignored, and a text that is not a JSON object is unusable as a whole.
///
///     {"SegId":[4],"Cid":[12,3,40,...]}

#include <optional>
#include <string>
#include <vector>

namespace quibbet::kit {

class RoundDocument {
public:
    /// The document in `text`; nothing when the text is empty (this player composes) or unusable.
    static std::optional<RoundDocument> read(const std::string& text);
    /// Whether a non-empty text was given that cannot be used at all.
    static bool unusable(const std::string& text);

    /// The last int of the array `key` (a segment, say); nothing when the array holds no int.
    std::optional<int> lastInt(const std::string& key) const;
    /// The first element of the array `key` when it is an int; nothing otherwise.
    std::optional<int> firstInt(const std::string& key) const;
    /// The first element of the array `key` when it is a text; nothing otherwise.
    std::optional<std::string> firstText(const std::string& key) const;
    /// Entry i of the array `key` when it is a text; nothing otherwise.
    std::optional<std::string> textEntry(const std::string& key, size_t i) const;
    /// Entry i of the int array `key` when it is an int within [0, below); nothing otherwise.
    std::optional<int> entry(const std::string& key, size_t i, int below) const;
    /// How many entries the array `key` has.
    size_t length(const std::string& key) const;
    /// Entry i of the array of int arrays `key` when it is a non-empty array of ints; nothing otherwise.
    std::optional<std::vector<int>> intRow(const std::string& key, size_t i) const;

private:
    std::string text_;
};

/// Writes {"SegId":[segment],"Cid":[positions...]} compactly.
std::string segmentAndPositions(int segment, const std::vector<int>& positions);

} // namespace quibbet::kit
