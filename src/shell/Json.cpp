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

} // namespace json
