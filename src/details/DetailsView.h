#pragma once
/// The round details view: a full-screen pop-up over a finished round, a light-blue gradient with one
/// scrolling list on it (the round's row between two empty spacers) and a close button in the top right
/// corner. There is one constructor per shape of round data; eighteen build the row of that shape, and
/// shape 11, the one the heads-up layer's details operation uses, leaves the list empty. Closing lets play
/// go on and calls the close callback, whose work it is to remove the view. Positions are design units.

#include "details/DetailsViewObj.h"

#include "engine/ListView.h"
#include "engine/Scene.h"

#include <functional>

class DetailsView : public eng::Layer {
public:
    using Callback = std::function<void()>;
    using VI = DetailsViewObj::VI;
    using VVI = DetailsViewObj::VVI;
    using VVVI = DetailsViewObj::VVVI;
    using VS = DetailsViewObj::VS;
    using VVS = DetailsViewObj::VVS;
    using VVVS = DetailsViewObj::VVVS;
    using VVD = DetailsViewObj::VVD;

    DetailsView(const Callback& onClose, int s, const VI& A, const VVVI& B, const VI& L);                     // 1
    DetailsView(const Callback& onClose, int s, const VI& A, const VVVI& B, const VI& L, const VI& D, int t); // 2
    DetailsView(const Callback& onClose, int s, const VI& A, const VI& B, const VI& L);                       // 3
    DetailsView(const Callback& onClose, int s, const VI& A, const VI& B, const VI& L, const VI& D, int t);   // 4
    DetailsView(const Callback& onClose, const VI& A, const VI& B, const VI& L, const VS& T);                 // 5
    DetailsView(const Callback& onClose, int s, const VI& A, const VS& B, const VI& L);                       // 6
    DetailsView(const Callback& onClose, int s, const VI& A, const VS& B, const VI& L, const VI& D, int t);   // 7
    DetailsView(const Callback& onClose, int s, const VI& A, const VVI& B, const VI& L);                      // 8
    DetailsView(const Callback& onClose, int s, const VI& A, const VVI& B, const VI& L, const VI& D, int t);  // 9
    DetailsView(const Callback& onClose, int s, const VVD& A, const VVS& B, const VS& L);                     // 10
    DetailsView(const Callback& onClose, int s, const VI& A, const VVS& B, const VS& L, const VI& D, int t);  // 11
    DetailsView(const Callback& onClose, int s, int a, int w, int d, const VI& V);                            // 12
    DetailsView(const Callback& onClose, int s, int a, int w, int d, const VI& V, int t);                     // 13
    DetailsView(const Callback& onClose, int s, int a, const VI& A, const VVVI& B, const VI& L);              // 14
    DetailsView(const Callback& onClose, int s, int a, const VI& A, const VI& B, int u, int v, int t);        // 15
    DetailsView(const Callback& onClose, int s, int a, int w, int k, const VI& H, const VI& D, const VS& T);  // 16
    DetailsView(const Callback& onClose, int s, int a, int w, int k, const VI& H, const VI& D, const VS& T, const VI& F,
                int t);                                                                                       // 17
    DetailsView(const Callback& onClose, int s, const VI& A, const VVVS& B, const VI& L);                     // 18
    DetailsView(const Callback& onClose, int s, const VI& A, const VVVS& B, const VI& L, const VI& D, int t); // 19
    ~DetailsView() override;

    /// The close button: play goes on, then the callback (with none, the view stays).
    void onCloseBtnPressed();

    eng::ListView* listView() const { return m_pListView; }
    /// The row of the shape; null for shape 11.
    DetailsViewObj* row() const;

    static constexpr const char* kCloseImage = "Close_N.png";
    static constexpr eng::Vec2 kClosePosition{0.95f * 640, 0.95f * 1136};
    static constexpr eng::Color4B kTopColour{193, 231, 251, 255}, kBottomColour{232, 244, 249, 255};

private:
    /// The steps every constructor shares, in order: gradient, list, the row between its spacers, the close
    /// button (scaled along y by me_fScaleY in the shapes that scale it).
    void build(int shape, const Callback& onClose, const std::function<eng::Ptr<DetailsViewObj>()>& makeRow);

    eng::ListView* m_pListView = nullptr; // a child
    Callback m_fnOnClose;
};
