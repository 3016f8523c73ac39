#pragma once
/// The how-to-play pager under both instruction pages: a title bar with a back button, the game's
/// demonstration pages side by side (one screen width, 640 units, apart), page dots and a Continue button.
/// Continue or a horizontal swipe slides 0.4 s to the next page; Continue on the last page leaves the pager
/// in the way of the page that owns it (start the game, or return to it). Positions are design units of the
/// page's space; "sY" is the vertical correction `me_fScaleY`.

#include "howtoplay/PageTable.h"
#include "howtoplay/widgets/Widget.h"

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace quibbet::howto {

/// What differs between the page before a game and the one opened from a running game.
struct PagerStyle {
    /// The pressed back button's tint.
    eng::Color3B backPressedTint;
    /// Opened from a running game: in-game page heights, one slide per touch at most, a fixed hidden title,
    /// the in-game debug lines and a plainer hidden video button.
    bool inGame = false;
};

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): pagers are released through their count, never deleted
class InstructionPager : public eng::Layer {
public:
    // --- Building ---------------------------------------------------------------------------------------
    /// Title bar, back button and title, then the page frame, then the help screen name.
    void createTopBar();
    /// Pages, dots, the Continue button with its caption and press overlay, and the hidden video button.
    void CreateInstructionPage();
    /// Looks the game up in the page table and builds its pages.
    void onGameInstruction();
    void CreateScrollable_cricles(int count);
    eng::Ptr<eng::Label> createLabelsOnContainer(const std::string& text, float fontSize, eng::Vec2 position,
                                                 eng::Size dimensions);
    eng::Ptr<eng::MenuItem> getMenuItemForVideo(const std::string& background, const std::string& icon,
                                                eng::MenuItem::Callback callback);

    // --- Moving -----------------------------------------------------------------------------------------
    void MoveRight();
    void MoveLeft();
    void enableTouchForMove() { moveAllowed_ = true; }

    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);
    void onTouchCancelled(const eng::Touch& t);

    virtual void OnBackButtonPressed() = 0;
    virtual void onVideoButtonPressed() {}

    // --- Offered, with no caller ------------------------------------------------------------------------
    void createBackGround();
    static float getRespectiveHeight(float y);
    eng::Ptr<eng::MenuItem> getMenuItemForTop(const std::string& image, const std::string& secondName,
                                              eng::MenuItem::Callback callback);
    /// Sets the demonstration word by the word index.
    void fetchTheNames();
    /// A white disc grows over the page, then the game's scene is asked for.
    void onGameTransitionFromInstruction();
    void createRipple(eng::Vec2 touched);

    // --- What is on show --------------------------------------------------------------------------------
    int currentPage() const { return current_; }
    int pageCount() const { return pageCount_; }
    const std::vector<eng::Ptr<QB_INSWidg>>& pages() const { return pages_; }
    const std::vector<eng::Ptr<eng::Sprite>>& dots() const { return dots_; }
    eng::Sprite* continueButton() const { return continue_.get(); }
    eng::Label* continueCaption() const { return caption_.get(); }
    const std::string& demonstrationWord() const { return word_; }
    void setWordIndex(int i) { wordIndex_ = i; }

protected:
    explicit InstructionPager(PagerStyle style);
    ~InstructionPager() override;

    /// The single-touch listener, swallowing, bound to the four handlers.
    void listenForTouches();
    /// The near-white page background.
    void addBackground();
    static void playTap();

    /// Continue tapped on the last page (or on a pager without pages).
    virtual void onLastPageTapped() = 0;
    /// Runs after every forward move that was allowed.
    virtual void afterForwardMove() {}
    /// While true, the end of a touch does nothing.
    virtual bool touchesLocked() const { return false; }
    /// The game's scene, for the white disc of onGameTransitionFromInstruction.
    virtual void startGameScene() = 0;

private:
    void slidePages(float dx);
    void markDot(int page);
    void fadeOverlay(uint8_t opacity);
    void clearPress();

    PagerStyle style_;
    int pageCount_ = 0;
    int current_ = 0;
    std::vector<eng::Ptr<QB_INSWidg>> pages_;
    std::vector<eng::Ptr<eng::Sprite>> dots_;
    eng::Ptr<eng::Sprite> continue_, overlay_;
    eng::Ptr<eng::Label> caption_;
    eng::Ptr<eng::MenuItem> back_, video_;
    eng::Vec2 anchor_;
    eng::Vec2 touchStart_;
    std::string word_;
    int wordIndex_ = 0;

    bool continuePressed_ = false;
    bool pressMoved_ = false;
    bool swipeCandidate_ = false;
    bool moveAllowed_ = true;
    bool continueTapped_ = false;
};

} // namespace quibbet::howto
