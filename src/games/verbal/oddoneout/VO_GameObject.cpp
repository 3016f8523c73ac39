// Verbal Odd One Out's option button.

#include "games/verbal/oddoneout/VO_GameObject.h"

#include "games/verbal/oddoneout/VO_GameScene.h"

namespace quibbet::oddoneout {

// Works out a picture's path from its name and passes words and pictures to the shared option
// button. The two constructors are told apart by argument order: position then text for a word,
// name then position for a picture.
std::string pictureFile(const std::string& name) {
    std::string folder;
    // The search starts at index 4 to pass over the first "_": "VON_12_B" finds the next at 6 and
    // yields "12". Shorter names skip this, as substr(4) would throw below four characters.
    if (name.size() > 4)
        folder = name.substr(4, name.find('_', 4) == std::string::npos ? std::string::npos : name.find('_', 4) - 4);
    // "00" becomes "0" here, which the next test sends to the top folder.
    if (folder.size() > 1 && folder[0] == '0')
        folder = folder.substr(1, 1);
    if (folder.empty() || folder == "0")
        return "OddOneOut_Nimgs/" + name + ".png";
    return "OddOneOut_Nimgs/" + folder + "/" + name + ".png";
}

float optionWordSize(size_t) { return 28.16f; }

VO_GameObject::VO_GameObject(VO_GameLayer* layer, eng::Vec2 position, std::string optionText, std::string type)
    : VerbalOption(layer, kOptionStyle, position, std::move(optionText)), m_strOptionType(std::move(type)) {}

VO_GameObject::VO_GameObject(VO_GameLayer* layer, std::string name, eng::Vec2 position, std::string type)
    : VerbalOption(layer, kOptionStyle, std::move(name), position, eng::kNoTag), m_strOptionType(std::move(type)) {}

} // namespace quibbet::oddoneout
