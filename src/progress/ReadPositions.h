#pragma once
/// The read positions of a game's single-player round: for each family of content pools (verbal and
/// picture questions, say) and each difficulty level, the next item to serve and the passes made through
/// that level's pool. They are read from the game's progress document and the host's copy of it, moved on
/// as items are served, and written back through the document's updater.
///
/// Reading never fails: a missing or damaged local file reads as zeros and the host's copy still counts;
/// a host copy that does not parse is ignored; an entry that is negative or not an integer is 0; and a
/// position always lies inside its pool (0 for an empty pool).

#include "progress/ProgressDocuments.h"

#include <cstddef>
#include <vector>

namespace quibbet::progress {

class ReadPositions {
public:
    /// One family of pools: which of the document's lists (from 0) hold its positions and its passes (for a document
    /// of rows, which row of those lists), and the size of each level's pool. The number of pool sizes is
    /// the game's own level count, to which both lists are cut or padded.
    struct Family {
        int positions = 0;
        int passes = 1;
        std::vector<int> poolSizes;
        int row = 0;
        /// Without a host copy the local lists keep entries beyond the level count, as stored (they are
        /// still padded to it).
        bool keepStoredLength = false;
    };

    /// Reads the local document of `doc` and merges the host's copy for `gameId`, level by level: more
    /// passes win, and with equal passes the further position.
    static ReadPositions read(Document doc, int gameId, std::vector<Family> families);
    /// The same from texts (an empty or unparsable text counts as no copy).
    static ReadPositions fromTexts(Document doc, int gameId, std::vector<Family> families, const std::string& local,
                                   const std::string& hostCopy);

    /// Levels count from 1; a level outside the family's pools gives 0.
    int position(size_t family, int level) const;
    int passes(size_t family, int level) const;

    /// The item at the level's position has been served: the next one, or back to 0 with one more pass.
    void advance(size_t family, int level);
    /// As `advance`, but the end of the pool adds no pass (one game counts that way).
    void advanceWithoutPass(size_t family, int level);

    /// The document's lists as the updater takes them (for a document of rows, the first row of each).
    Lists lists() const;
    const RowLists& rows() const { return data_; }

    /// Rewrites the document and tells the host, as its updater does.
    void save() const;

private:
    ReadPositions(Document doc, int gameId, std::vector<Family> families);
    std::vector<int>& list(int index, int row);
    int& at(size_t family, int level, bool positions);
    int at(size_t family, int level, bool positions) const;
    void fit(const Family& f, RowLists& data, bool cut = true) const;
    void step(size_t family, int level, bool countPass);

    Document doc_;
    int gameId_;
    std::vector<Family> families_;
    RowLists data_; // list index -> rows (one row for documents of plain arrays)
};

} // namespace quibbet::progress
