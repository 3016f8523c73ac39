// Hearts and the one ending of a game.

#include "games/kit/Hearts.h"

#include "games/kit/Score.h"

#include "shell/Globals.h"

namespace quibbet::kit {

// Draws the lives as a row of sprites that the parent node owns and this class only points to, and
// works out the life bonus; `create` fills the row that `show` and `dim` then recolour or fade.
void Hearts::create(eng::Node* parent, int lives, int slots, eng::Color3B colour, int z) {
    colour_ = colour;
    for (int i = 0; i < lives && i < slots; ++i) {
        auto heart = eng::Sprite::create("Heart.png");
        heart->setScale(kScale, kScale * me_fScaleY);
        heart->setColor(colour);
        // Hearts run rightwards from `Life_Pos`, at offsets 0, 50, 100.
        heart->setPosition(Life_Pos.x + kSpacing * static_cast<float>(i), Life_Pos.y);
        hearts_.push_back(heart.get());
        parent->addChild(heart, z);
    }
}

void Hearts::show(int lives) {
    for (size_t i = 0; i < hearts_.size(); ++i) {
        if (static_cast<int>(i) < lives) {
            hearts_[i]->setColor(colour_);
            hearts_[i]->setOpacity(255);
        } else {
            hearts_[i]->setOpacity(kLostOpacity);
        }
    }
}

void Hearts::dim(int index) {
    // A negative index is turned into the row's length, which `heart` answers with null.
    if (eng::Sprite* h = heart(static_cast<size_t>(index < 0 ? hearts_.size() : index)))
        h->setOpacity(kLostOpacity);
}

int Ending::lifeBonus(const std::vector<int>& table, int lives, int score) {
    if (lives <= 0 || score <= 0)
        return 0;
    // Fewer lives read further along: with five entries, 5 lives take element 0 and 1 life element
    // 4; 6 lives give −1, hence 0.
    return tableAt(table, static_cast<long>(table.size()) - lives);
}

} // namespace quibbet::kit
