#pragma once
/// The one row of the round details view: a tall widget that draws a finished round as text. Info lines at
/// the top (skill level, segment, timings), then three or four columns, each a red header over one entry per
/// question, and in some shapes a total line. There is one constructor per shape of round data (numbered 1
/// to 19 as in the details view); each fills a small layout and one builder turns it into labels. Positions
/// are the row's own design units, origin at its lower-left corner; the row is 320 wide and its labels stand
/// up to x 550, beyond its width, where the 640-wide list still shows them.

#include "engine/Node.h"

#include <string>
#include <vector>

class DetailsViewObj : public eng::Node {
public:
    using VI = std::vector<int>;
    using VVI = std::vector<VI>;
    using VVVI = std::vector<VVI>;
    using VS = std::vector<std::string>;
    using VVS = std::vector<VS>;
    using VVVS = std::vector<VVS>;
    using VVD = std::vector<std::vector<double>>;

    DetailsViewObj(int s, const VI& A, const VVVI& B, const VI& L);                                        // 1
    DetailsViewObj(int s, const VI& A, const VVVI& B, const VI& L, const VI& D, int t);                    // 2
    DetailsViewObj(int s, const VI& A, const VI& B, const VI& L);                                          // 3
    DetailsViewObj(int s, const VI& A, const VI& B, const VI& L, const VI& D, int t);                      // 4
    DetailsViewObj(const VI& A, VI B, VI L, VS T);                                                         // 5
    DetailsViewObj(int s, const VI& A, const VS& B, const VI& L, int n);                                   // 6
    DetailsViewObj(int s, const VI& A, const VS& B, const VI& L, const VI& D, int t);                      // 7
    DetailsViewObj(int s, const VI& A, const VVI& B, const VI& L);                                         // 8
    DetailsViewObj(int s, const VI& A, const VVI& B, const VI& L, const VI& D, int t);                     // 9
    DetailsViewObj(int s, const VVD& A, const VVS& B, const VS& L);                                        // 10
    DetailsViewObj(int s, const VI& A, const VVS& B, const VS& L, const VS& D, int t);                     // 11
    DetailsViewObj(int s, int a, int w, int d, const VI& V);                                               // 12
    DetailsViewObj(int s, int a, int w, int d, const VI& V, int t);                                        // 13
    DetailsViewObj(int s, int a, const VI& A, const VVVI& B, const VI& L);                                 // 14
    DetailsViewObj(int s, int a, const VI& A, const VI& B, int u, int v, int t);                           // 15
    DetailsViewObj(int s, int a, int w, int k, const VI& H, const VI& D, const VS& T);                     // 16
    DetailsViewObj(int s, int a, int w, int k, const VI& H, const VI& D, const VS& T, const VI& F, int t); // 17
    DetailsViewObj(int s, const VI& A, const VVVS& B, const VI& L);                                        // 18
    DetailsViewObj(int s, const VI& A, const VVVS& B, const VI& L, const VI& D, int t);                    // 19
    ~DetailsViewObj() override;

    /// "SKILL_NO" when the row was built (0 when never written); shape 5 does not read it.
    int skillLevel() const { return m_iSkill; }

    static constexpr const char* kFont = "fonts/arial.ttf";
    static constexpr float kWidth = 320;
    static constexpr int kLabelZ = 3, kLabelTag = 1;

private:
    friend class DetailsRowBuilder;
    int m_iSkill = 0;
};
