/*
 * Loads packaged JSON as a whole document or nothing, and turns plain decimal member names into
 * ints.
 */
#include "shell/Json.h"

#include "engine/Files.h"

namespace json {

std::optional<Document> readPackaged(std::string_view name, bool firstValueOnly) {
    auto text = eng::files::readPackaged(name);
    if (!text)
        return std::nullopt;
    std::optional<Document> doc(std::in_place);
    if (!doc->parse(*text, firstValueOnly))
        return std::nullopt;
    return doc;
}

std::optional<int> memberNumber(std::string_view name) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow.
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == '0'))
        return std::nullopt;
    int n = 0;
    for (char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace json
