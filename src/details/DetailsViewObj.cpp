// The details row: each shape's constructor turns its data into entries and hands them, with the shape's
// numbers from the table below, to one builder that places the labels.

#include "details/DetailsViewObj.h"

#include "shell/Globals.h"

#include "engine/Label.h"
#include "engine/Settings.h"

#include <cstdarg>
#include <cstdio>

namespace {

enum class Tint { Black, Red, Green, Blue };

eng::Color3B colourOf(Tint t) {
    switch (t) {
    case Tint::Red:
        return {255, 0, 0};
    case Tint::Green:
        return {0, 255, 0};
    case Tint::Blue:
        return {0, 0, 255};
    case Tint::Black:
        break;
    }
    return {0, 0, 0};
}

struct Entry {
    std::string text;
    Tint tint = Tint::Black;
};
using Entries = std::vector<Entry>;

// The numbers of each shape: the row's height, where its skill and segment lines stand (0: not shown), the
// line of its headers and the step from one entry to the next.
struct Shape {
    float height, skillY, segmentY, headerY, step;
};
constexpr Shape kShapes[] = {
    {},                           // no shape 0
    {4200, 4150, 4100, 4050, 40}, // 1
    {3000, 2950, 2900, 2850, 40}, // 2
    {5000, 4950, 4900, 4800, 35}, // 3
    {2136, 2100, 2000, 1936, 60}, // 4
    {2136, 0, 0, 1936, 60},       // 5
    {4500, 0, 4350, 4250, 40},    // 6: its first line counts the questions instead
    {2136, 2100, 2050, 1986, 40}, // 7
    {2136, 2100, 2000, 1936, 60}, // 8
    {2136, 2100, 2000, 1936, 60}, // 9
    {2136, 2100, 2000, 1936, 60}, // 10
    {2136, 2100, 2000, 1936, 60}, // 11
    {2136, 2100, 2040, 1866, 0},  // 12
    {2136, 2100, 2040, 1866, 0},  // 13
    {2136, 2100, 2040, 1936, 60}, // 14
    {2136, 2100, 2040, 1936, 60}, // 15
    {2136, 2100, 2050, 1850, 40}, // 16
    {2136, 2100, 2050, 1850, 40}, // 17
    {2136, 2100, 2000, 1936, 60}, // 18
    {2136, 2100, 2000, 1936, 60}, // 19
};

constexpr float kInfoX = 300, kTotalX = 300;
constexpr float kInfoSize = 30, kSmallInfoSize = 25, kHeaderSize = 30, kEntrySize = 20, kTotalSize = 30;
constexpr float kHeaderToFirstEntry = 50;
constexpr int kNoFlag = 1000; // the flag of an entry past the end of its flag list: black

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string out(size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        std::vsnprintf(out.data(), out.size() + 1, fmt, again); // a large real in "%f" is hundreds of digits long
    va_end(again);
    return out;
}

// --- Entries from data ----------------------------------------------------------------------------------------

Entries ints(const std::vector<int>& values) {
    Entries out;
    for (int v : values)
        out.push_back({format("%d", v)});
    return out;
}

Entries texts(const std::vector<std::string>& values) {
    Entries out;
    for (const auto& v : values)
        out.push_back({v});
    return out;
}

std::string piece(int v) { return format("%d", v); }
const std::string& piece(const std::string& v) { return v; }

// "4-7- | " for the values 4 and 7.
Entries dashLists(const std::vector<std::vector<int>>& questions) {
    Entries out;
    for (const auto& values : questions) {
        std::string text;
        for (int v : values)
            text += piece(v) + "-";
        out.push_back({text + " | "});
    }
    return out;
}

// "1-2- | 3- | " for the groups (1, 2) and (3). With the single-value rule a group of one value ends the
// question's entry with that value alone, and the column's header becomes "QUES_ NO".
template <class T>
Entries dashGroups(const std::vector<std::vector<std::vector<T>>>& questions, bool singleValueRule = false,
                   bool* renamed = nullptr) {
    Entries out;
    for (const auto& groups : questions) {
        std::string text;
        for (const auto& group : groups) {
            if (singleValueRule && group.size() == 1) {
                text += piece(group[0]);
                if (renamed)
                    *renamed = true;
                break;
            }
            for (const auto& v : group)
                text += piece(v) + "-";
            text += " | ";
        }
        out.push_back({text});
    }
    return out;
}

int flagAt(const std::vector<int>& flags, size_t i) { return i < flags.size() ? flags[i] : kNoFlag; }

// Flag 0 red, 1 the given colour, anything else black.
Entries flagged(Entries entries, const std::vector<int>& flags, Tint one = Tint::Green) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const int flag = flagAt(flags, i);
        entries[i].tint = flag == 0 ? Tint::Red : flag == 1 ? one : Tint::Black;
    }
    return entries;
}

} // namespace

// --- The builder ------------------------------------------------------------------------------------------------

/// Places a row's labels: info lines, columns that run down from their header, totals and free entries.
class DetailsRowBuilder {
public:
    DetailsRowBuilder(DetailsViewObj& row, int shape, bool readsSkill = true) : row_(row), shape_(kShapes[shape]) {
        row_.setContentSize({DetailsViewObj::kWidth, shape_.height});
        if (readsSkill)
            row_.m_iSkill = eng::settings::getInt("SKILL_NO");
    }

    /// The skill and segment lines where the shape has them.
    DetailsRowBuilder& skillAndSegment(int segment, float size = kInfoSize) {
        if (shape_.skillY > 0)
            info(format("SKILL IS %d", row_.m_iSkill), shape_.skillY, size);
        if (shape_.segmentY > 0)
            info(format("SEGMENT IS %d", segment), shape_.segmentY, size);
        return *this;
    }
    DetailsRowBuilder& info(const std::string& text, float y, float size = kInfoSize) {
        label(text, {kInfoX, y}, size, {0, 0, 0});
        return *this;
    }

    /// A header at (x, header line) in red, then the entries below it one step apart; returns the end of the
    /// column, where the next entry would stand. Without a header text only the entries are placed, from `firstY`.
    float column(float x, const std::string& header, const Entries& entries, float step = -1,
                 float entrySize = kEntrySize, bool ttf = false, float firstY = -1) {
        if (step < 0)
            step = shape_.step;
        if (!header.empty())
            label(header, {x, shape_.headerY}, kHeaderSize, colourOf(Tint::Red));
        float y = firstY >= 0 ? firstY : shape_.headerY - kHeaderToFirstEntry;
        for (const Entry& e : entries) {
            label(e.text, {x, y}, entrySize, colourOf(e.tint), ttf);
            y -= step;
        }
        return y;
    }
    float headerY() const { return shape_.headerY; }

    void total(const std::string& text, float y) { label(text, {kTotalX, y}, kTotalSize, {0, 0, 0}); }
    void entry(const std::string& text, eng::Vec2 at) { label(text, at, kEntrySize, {0, 0, 0}); }

private:
    void label(const std::string& text, eng::Vec2 at, float size, eng::Color3B colour, bool ttf = false) {
        auto l =
            ttf ? eng::Label::create(text, DetailsViewObj::kFont, size, {}, eng::HAlign::Center, eng::VAlign::Center)
                : eng::Label::createWithSystemFont(text, DetailsViewObj::kFont, size, {}, eng::HAlign::Center,
                                                   eng::VAlign::Center);
        l->setBold(true);
        l->setColor(colour);
        l->setPosition(at);
        row_.addChild(l, DetailsViewObj::kLabelZ, DetailsViewObj::kLabelTag);
    }

    DetailsViewObj& row_;
    Shape shape_;
};

namespace {

constexpr float kColumnX[] = {100, 300, 500}; // the three columns of most shapes
const char* const kTotalScore = "TOTAL SCORE IS %d";

// The three columns of most shapes; returns the end of the last one.
float threeColumns(DetailsRowBuilder& b, const char* first, const Entries& a, const std::string& second,
                   const Entries& bEntries, const char* third, const Entries& c) {
    b.column(kColumnX[0], first, a);
    b.column(kColumnX[1], second, bEntries);
    return b.column(kColumnX[2], third, c);
}

// The entry grid of shapes 12 and 13: eleven entries on one line, the rest on a second line below.
void entryGrid(DetailsRowBuilder& b, const std::vector<int>& values) {
    float x = 150, y = 50;
    for (size_t i = 0; i < values.size(); ++i) {
        b.entry(format("%d", values[i]) + "-", {100 + x, 1866 - y});
        if (i == 10) {
            y = 80;
            x = 150;
        } else {
            x += 20;
        }
    }
}

// Shapes 16 and 17: the difficulties, the type of each question and the same score for each.
float typedColumns(DetailsRowBuilder& b, int a, int w, int k, const std::vector<int>& H, const std::vector<int>& D,
                   const std::vector<std::string>& T, const std::vector<int>* flags) {
    b.info(format("ATTEMPT TIME   %d", a), 2000, kSmallInfoSize)
        .info(format("STARTS WITH    %d", w), 1950, kSmallInfoSize);
    // Fewer than two hide values leave their line empty.
    b.info(H.size() >= 2 ? format("HIDE INS %d-%d", H[0], H[1]) : std::string(), 1900, kSmallInfoSize);
    Entries types, scores;
    for (size_t i = 0; i < D.size(); ++i) {
        types.push_back({i < T.size() ? T[i] : std::string()}); // no type for it: an empty entry
        scores.push_back({format("%d", k)});
    }
    Entries diffs = ints(D);
    if (flags) {
        diffs = flagged(diffs, *flags, Tint::Blue);
        types = flagged(types, *flags, Tint::Blue);
        scores = flagged(scores, *flags, Tint::Blue);
    }
    b.column(kColumnX[0], "Difficulty", diffs);
    b.column(kColumnX[1], "TypeOfQues", types, -1, kEntrySize, true);
    return b.column(kColumnX[2], "Score", scores, -1, kSmallInfoSize);
}

} // namespace

// --- The nineteen shapes ----------------------------------------------------------------------------------------

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVVI& B, const VI& L) {
    DetailsRowBuilder b(*this, 1);
    b.skillAndSegment(s);
    bool renamed = false;
    Entries range = dashGroups(B, true, &renamed);
    threeColumns(b, "Difficulty", ints(L), renamed ? "QUES_ NO" : "Range", range, "SCORES", ints(A));
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVVI& B, const VI& L, const VI& D, int t) {
    DetailsRowBuilder b(*this, 2);
    b.skillAndSegment(s);
    bool renamed = false;
    Entries range = flagged(dashGroups(B, true, &renamed), D);
    const float end = threeColumns(b, "Difficulty", ints(L), renamed ? "QUES_ NO" : "Range", range, "SCORES", ints(A));
    b.total(format(kTotalScore, t), end);
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VI& B, const VI& L) {
    DetailsRowBuilder b(*this, 3);
    b.skillAndSegment(s);
    threeColumns(b, "Difficulty", ints(L), "Ques_No", ints(B), "SCORES", ints(A));
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VI& B, const VI& L, const VI& D, int t) {
    DetailsRowBuilder b(*this, 4);
    b.skillAndSegment(s);
    const float end = threeColumns(b, "Difficulty", ints(L), "Ques_No", flagged(ints(B), D), "SCORES", ints(A));
    b.total(format(kTotalScore, t), end);
}

DetailsViewObj::DetailsViewObj(const VI& A, VI B, VI L, VS T) {
    DetailsRowBuilder b(*this, 5, false);
    // B tells which answers were right; an answer or length without its flag is shown empty.
    Entries answers, lengths, scores;
    for (size_t i = 0; i < T.size(); ++i)
        answers.push_back(i < B.size() ? Entry{T[i], B[i] != 0 ? Tint::Blue : Tint::Red} : Entry{});
    for (size_t i = 0; i < L.size(); ++i)
        lengths.push_back(i < B.size() ? Entry{format("%d", L[i]), B[i] != 0 ? Tint::Blue : Tint::Black} : Entry{});
    for (int a : A)
        scores.push_back({format("%d", a), a != 0 ? Tint::Blue : Tint::Black});
    const float end = threeColumns(b, "Answers", answers, "Length", lengths, "Scores", scores);
    b.total(format("Total Score = %d", me_eiCurrentScore), end);
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VS& B, const VI& L, int n) {
    DetailsRowBuilder b(*this, 6);
    b.info(format("TotaL QueS: %d", n), 4400).skillAndSegment(s);
    threeColumns(b, "Difficulty", ints(L), "Game_ID", texts(B), "SCORES", ints(A));
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VS& B, const VI& L, const VI& D, int t) {
    DetailsRowBuilder b(*this, 7);
    b.skillAndSegment(s);
    const float end = threeColumns(b, "Difficulty", ints(L), "Game_ID", flagged(texts(B), D), "SCORES", ints(A));
    b.total(format(kTotalScore, t), end - 30);
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVI& B, const VI& L) {
    DetailsRowBuilder b(*this, 8);
    b.skillAndSegment(s);
    threeColumns(b, "Difficulty", ints(L), "Range", dashLists(B), "SCORES", ints(A));
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVI& B, const VI& L, const VI& D, int t) {
    DetailsRowBuilder b(*this, 9);
    b.skillAndSegment(s);
    const float end = threeColumns(b, "Difficulty", ints(L), "Range", flagged(dashLists(B), D), "SCORES", ints(A));
    b.total(format(kTotalScore, t), end);
}

DetailsViewObj::DetailsViewObj(int s, const VVD& A, const VVS& B, const VS& L) {
    DetailsRowBuilder b(*this, 10);
    b.skillAndSegment(s);
    Entries questions, calculations;
    for (const auto& q : B)
        for (const auto& text : q)
            questions.push_back({text});
    for (const auto& q : A)
        for (double v : q)
            calculations.push_back({format("%f", v)});
    constexpr float kDifficultyStep = 360;
    b.column(kColumnX[0], "Difficulty", texts(L), kDifficultyStep);
    b.column(kColumnX[1], "Ques_No", questions);
    b.column(kColumnX[2], "Calculations", calculations);
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVS&, const VS& L, const VS&, int t) {
    DetailsRowBuilder b(*this, 11);
    b.skillAndSegment(s);
    threeColumns(b, "Difficulty", texts(L), "Ques_No", {}, "SCORES", {});
    // The scores stand under "Ques_No", a little lower than a column's entries would.
    const float end = b.column(kColumnX[1], "", ints(A), -1, kEntrySize, false, b.headerY() - 100);
    b.total(format(kTotalScore, t), end);
}

DetailsViewObj::DetailsViewObj(int s, int a, int w, int d, const VI& V) {
    DetailsRowBuilder b(*this, 12);
    b.skillAndSegment(s).info(format("ATTEMPT TIME   %d", a), 1980).info(format("STARTS WITH    %d", w), 1920);
    b.column(kColumnX[0], "Diff", ints({d}));
    b.column(kColumnX[1], "Content", {});
    entryGrid(b, V);
}

DetailsViewObj::DetailsViewObj(int s, int a, int w, int d, const VI& V, int t) {
    DetailsRowBuilder b(*this, 13);
    b.skillAndSegment(s).info(format("ATTEMPT TIME   %d", a), 1980).info(format("STARTS WITH    %d", w), 1920);
    b.column(kColumnX[0], "Diff", ints({d}));
    b.column(kColumnX[1], "Content", {});
    entryGrid(b, V);
    b.total(format(kTotalScore, t), 1716);
}

DetailsViewObj::DetailsViewObj(int s, int a, const VI& A, const VVVI& B, const VI& L) {
    DetailsRowBuilder b(*this, 14);
    b.skillAndSegment(s).info(format("ATTEMPTTIME IS %d", a), 1980);
    b.column(100, "Diff", ints(L));
    b.column(180, "Scores", ints(A));
    b.column(400, "switching", dashGroups(B));
}

DetailsViewObj::DetailsViewObj(int s, int a, const VI& A, const VI& B, int u, int v, int t) {
    DetailsRowBuilder b(*this, 15);
    b.skillAndSegment(s).info(format("ATTEMPTTIME IS %d", a), 1980);
    b.column(60, "Diff", ints(B));
    b.column(200, "WrongAttmp", {{format("%d", u), Tint::Red}});
    b.column(400, "RightAttmpt", {{format("%d", v), Tint::Blue}});
    const float end = b.column(550, "SCORES", ints(A));
    b.total(format(kTotalScore, t), end);
}

DetailsViewObj::DetailsViewObj(int s, int a, int w, int k, const VI& H, const VI& D, const VS& T) {
    DetailsRowBuilder b(*this, 16);
    b.skillAndSegment(s, kSmallInfoSize);
    typedColumns(b, a, w, k, H, D, T, nullptr);
}

DetailsViewObj::DetailsViewObj(int s, int a, int w, int k, const VI& H, const VI& D, const VS& T, const VI& F, int t) {
    DetailsRowBuilder b(*this, 17);
    b.skillAndSegment(s, kSmallInfoSize);
    typedColumns(b, a, w, k, H, D, T, &F);
    b.total(format(kTotalScore, t), 150);
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVVS& B, const VI& L) {
    DetailsRowBuilder b(*this, 18);
    b.skillAndSegment(s);
    threeColumns(b, "Difficulty", ints(L), "Range", dashGroups(B), "SCORES", ints(A));
}

DetailsViewObj::DetailsViewObj(int s, const VI& A, const VVVS& B, const VI& L, const VI& D, int t) {
    DetailsRowBuilder b(*this, 19);
    b.skillAndSegment(s);
    const float end = threeColumns(b, "Difficulty", ints(L), "Range", flagged(dashGroups(B), D), "SCORES", ints(A));
    b.total(format(kTotalScore, t), end);
}

DetailsViewObj::~DetailsViewObj() { removeAllChildren(true); }
