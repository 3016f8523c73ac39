// The match-state reader: what a match's JSON puts into the reader and the shell, what a text it cannot read
// leaves, and the players' pictures from a real HTTP server on loopback and then from the cache.

#include "engine/support/LoopbackServer.h"
#include "shell/ShellFixture.h"

#include "twoplayer/QB_MulGameData.h"

#include "shell/Globals.h"

#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Image.h"

#include <chrono>

namespace {

// Holds the parts of a match that tests vary; text() writes them as JSON. With the defaults the
// user is player 1, because the expected side follows turn, and player 2's score is NULL, a round
// not played yet.
struct Match {
    std::string turn = "Player1";
    std::string player1 = "Abcdefghij", player2 = "Xyz";
    std::string p1Url, p2Url;
    std::string p1Score = "25", p2Score = "NULL";
    std::string gameId = "16";
    std::string data = R"({"SetId":[3],"Cid":[1,2]})";

    std::string text() const {
        // Data is itself JSON carried as a string, so its quotes are escaped: {"SetId" becomes
        // {\"SetId\". Only double quotes are handled, so a backslash or line break in a field
        // would not reach the reader as written.
        auto quoted = [](const std::string& s) {
            std::string out = "\"";
            for (char c : s)
                out += c == '"' ? std::string("\\\"") : std::string(1, c);
            return out + "\"";
        };
        // Game1 is a decoy with game ID 3: the tests expect 16, which shows that the game is
        // looked up through currentgame and not taken by position.
        return R"({"match-7":{"state":"Playing","turn":)" + quoted(turn) +
               R"(,"currentgame":"Game2","AllGames":{"Game1":{"Data":"{}","GameID":"3"},"Game2":{"Data":)" +
               quoted(data) + ",\"P1Score\":" + quoted(p1Score) + ",\"P2Score\":" + quoted(p2Score) +
               ",\"GameID\":" + quoted(gameId) + R"(}},"Player1":)" + quoted(player1) +
               ",\"Player2\":" + quoted(player2) + R"(,"Player1_ID":"id-1","Player2_ID":"id-2","P1Url":)" +
               quoted(p1Url) + ",\"P2Url\":" + quoted(p2Url) + "}}";
    }
};

class MulGameDataTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
        send(R"({"do":"launch"})");
        reader = QB_MulGameData::getInstance();
    }
    // Requests still open are finished and delivered while the shell is up. A test's own server is
    // destroyed when its body ends, before this runs, so a request it left waiting does not hold
    // up waitIdle.
    void TearDown() override {
        eng::http::waitIdle();
        eng::http::deliver();
        ShellTest::TearDown();
    }
    void parse(const std::string& text) {
        me_estrGameCreationInfo = text;
        reader->parseMulGameData();
    }
    void frames(int n) { send(R"({"do":"frames","count":)" + std::to_string(n) + "}"); }
    /// Runs steps until the HTTP client has answered (each step delivers what has arrived).
    void framesUntilAnswered() {
        eng::http::waitIdle();
        frames(1);
    }
    // Encodes a one-coloured square, four bytes a pixel, by saving it and reading the bytes back.
    // The side length tells pictures apart later. The file is removed because cached pictures
    // share this folder.
    static std::string png(int side) {
        eng::Pixels p{side, side, std::vector<uint8_t>(size_t(side * side * 4), 200)};
        const std::string path = eng::files::writableDir() + "/made.png";
        EXPECT_TRUE(eng::image::savePng(p, path));
        std::string bytes = *eng::files::read(path);
        eng::files::remove(path);
        return bytes;
    }

    QB_MulGameData* reader = nullptr;
};

// Names over seven letters are cut to seven plus two dots: Abcdefghij gives Abcdefg.. while
// Abcdefg stays. An opponent's NULL depends on the side: it is kept when the user is player 1 and
// becomes --- when the user is player 2.
TEST_F(MulGameDataTest, TheUsersSideDecidesNamesScoresAndAddresses) {
    struct Case {
        const char* what;
        Match match;
        bool userIsPlayer1;
        std::string playerName, opponentName, playerScore, opponentScore, playerId, playerUrl;
    };
    Match asPlayer2;
    asPlayer2.turn = "Player2", asPlayer2.p1Score = "NULL", asPlayer2.p2Score = "40";
    asPlayer2.p1Url = "http://127.0.0.1:1/a", asPlayer2.p2Url = "http://127.0.0.1:1/b";
    Match sevenLetters;
    // The first seven letters of this name, counting the space, take nine bytes, since ë and Å
    // have two each in UTF-8; a cut after seven bytes would end at Zoë Å.
    sevenLetters.player1 = "Abcdefg", sevenLetters.player2 = "Zoë Ångström";
    const Case cases[] = {
        {"player 1, a long name cut, the opponent's unplayed score kept", Match{}, true, "Abcdefg..", "Xyz", "25",
         "NULL", "id-1", ""},
        {"player 2, an unplayed score shows none", asPlayer2, false, "Xyz", "Abcdefg..", "40", "---", "id-2",
         "http://127.0.0.1:1/b"},
        {"seven letters stay whole, and letters are not bytes", sevenLetters, true, "Abcdefg", "Zoë Ång..", "25",
         "NULL", "id-1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the true expected below has to come from this parse and not
        // the one before.
        me_ebIsPlayerTurn = false;
        parse(c.match.text());
        EXPECT_EQ(reader->m_bIsUserPlayer1, c.userIsPlayer1);
        EXPECT_EQ(reader->m_strPlayerName, c.playerName);
        EXPECT_EQ(reader->m_strOpponentName, c.opponentName);
        EXPECT_EQ(reader->m_strPlayerScore, c.playerScore);
        EXPECT_EQ(reader->m_strOpponentScore, c.opponentScore);
        EXPECT_EQ(reader->m_strPlayerId, c.playerId);
        EXPECT_EQ(reader->m_strPlayerPicUrl, c.playerUrl);
        EXPECT_EQ(reader->m_strMatchKey, "match-7");
        EXPECT_EQ(reader->m_strState, "Playing");
        EXPECT_EQ(reader->m_strCurrentGame, "Game2");
        EXPECT_EQ(me_estrCurrentMulData, c.match.data);
        EXPECT_EQ(me_eiGame, 16);
        EXPECT_TRUE(me_ebIsPlayerTurn);
    }
}

// Text that holds no match clears the names and the opponent's score and brings back the avatars,
// yet leaves the globals and the user's own score from the last good match.
TEST_F(MulGameDataTest, ATextWithoutAMatchChangesNoGlobal) {
    Match good;
    good.turn = "Player2", good.p2Score = "40";
    parse(good.text()); // fills every field
    // The last two are valid JSON of the wrong kind: a bare string, and a member whose value is a
    // number instead of a match.
    for (const std::string text : {"", "not json", "[1,2]", "{}", "\"Player1\"", R"({"m":5})"}) {
        SCOPED_TRACE(text);
        me_estrCurrentMulData = "before";
        me_eiGame = 4;
        me_ebIsPlayerTurn = false;
        parse(text);
        EXPECT_EQ(me_estrCurrentMulData, "before");
        EXPECT_EQ(me_eiGame, 4);
        EXPECT_EQ(reader->m_strPlayerName, "");
        EXPECT_EQ(reader->m_strOpponentScore, "---");
        EXPECT_EQ(reader->m_strPlayerScore, "40") << "the user's score text is kept";
        ASSERT_NE(reader->getPlayerProfilePic(), nullptr);
        EXPECT_EQ(reader->getPlayerProfilePic()->imageName(), "Avatar1.png");
        EXPECT_EQ(reader->getOpponetProfilePic()->imageName(), "Avatar2.png");
    }
    // Leading spaces and trailing text are ignored, text without digits gives 0, and numbers too
    // large for an int stop at its limits.
    EXPECT_EQ(QB_MulGameData::toInt("  -12 points"), -12);
    EXPECT_EQ(QB_MulGameData::toInt("points"), 0);
    EXPECT_EQ(QB_MulGameData::toInt("99999999999"), 2147483647);
    EXPECT_EQ(QB_MulGameData::toInt("-99999999999"), -2147483647 - 1);
}

TEST_F(MulGameDataTest, CacheNamesStayInTheWritableFolder) {
    const std::string dir = eng::files::writableDir() + "/";
    EXPECT_EQ(QB_MulGameData::cacheFileFor("x/y-z.p?q=1&r"), dir + "xyzpq1r.png");
    // Both lose their colons, slashes, dots and dash and end as httpabcd, so addresses that differ
    // only in dropped characters share one cache file.
    EXPECT_EQ(QB_MulGameData::cacheFileFor("http://a.b/c-d"), QB_MulGameData::cacheFileFor("http:/ab/cd"));
    // With dots, slashes and backslashes gone, the name cannot climb out of the folder. %2F stays
    // as three plain characters and is not decoded to a slash.
    EXPECT_EQ(QB_MulGameData::cacheFileFor("http://h/..%2F..\\..\\etc/passwd\n"), dir + "httph%2Fetcpasswd.png");
}

// The picture of each side is fetched once, shown when it arrives, and comes from the cache the next time.
TEST_F(MulGameDataTest, PicturesAreFetchedShownAndThenTakenFromTheCache) {
    testsupport::LoopbackServer server;
    server.answer("/p1.png", png(80));
    server.answer("/p2.png", png(64));
    Match m;
    m.p1Url = server.url("/p1.png"), m.p2Url = server.url("/p2.png");
    parse(m.text());
    // Kept across the fetch: the picture arrives in this same sprite, so a pointer taken before
    // the answer shows it afterwards.
    eng::Sprite* player = reader->getPlayerProfilePic();
    EXPECT_EQ(player->imageName(), "Avatar1.png") << "the avatar until the answer arrives";
    framesUntilAnswered();
    framesUntilAnswered();
    const std::string p1File = QB_MulGameData::cacheFileFor(m.p1Url);
    EXPECT_EQ(player->imageName(), p1File);
    EXPECT_EQ(player->contentSize().width, 80);
    EXPECT_EQ(reader->getOpponetProfilePic()->contentSize().width, 64);
    EXPECT_TRUE(eng::files::exists(p1File));
    EXPECT_EQ(server.connections(), 2);

    // No step runs before the next check, so the cached picture must be set by the parse itself.
    parse(m.text());
    EXPECT_EQ(reader->getPlayerProfilePic()->imageName(), p1File) << "at once, from the cache";
    EXPECT_EQ(reader->getPlayerProfilePic()->scale(), 1.0f);
    framesUntilAnswered();
    EXPECT_EQ(server.connections(), 2) << "nothing fetched again";

    // A newer match shows its defaults until its own pictures come.
    Match other = m;
    // The query adds v2 to the cache name, so the file already stored for p2.png does not match
    // and this address is fetched.
    other.p1Url = server.url("/p2.png?v=2");
    parse(other.text());
    EXPECT_EQ(reader->getPlayerProfilePic()->imageName(), "Avatar1.png");
    framesUntilAnswered();
    EXPECT_EQ(reader->getPlayerProfilePic()->contentSize().width, 64);
}

// The cache is looked at for any address; only the network is kept to http and https.
TEST_F(MulGameDataTest, ACachedPictureIsShownWhateverItsAddress) {
    Match m;
    m.p1Url = "file:///pictures/me.png";
    m.p2Url = "";
    const std::string bytes = png(48);
    ASSERT_TRUE(eng::files::writeAtomic(QB_MulGameData::cacheFileFor(m.p1Url), bytes));
    parse(m.text());
    EXPECT_EQ(reader->getPlayerProfilePic()->imageName(), QB_MulGameData::cacheFileFor(m.p1Url));
    EXPECT_EQ(reader->getPlayerProfilePic()->contentSize().width, 48);
    EXPECT_EQ(reader->getOpponetProfilePic()->imageName(), "Avatar2.png");
    eng::files::remove(QB_MulGameData::cacheFileFor(m.p1Url));
}

// What goes wrong leaves the avatar, caches nothing and never holds up a step.
TEST_F(MulGameDataTest, FailedFetchesLeaveTheAvatar) {
    testsupport::LoopbackServer server;
    // The order matters: the file address comes after two served paths and before the stalled one,
    // so the count of 2 below shows that it opened no connection.
    for (const std::string path : {"/missing", "/hello", "file:///etc/hostname", "/stall"}) {
        SCOPED_TRACE(path);
        Match m;
        m.p1Url = path[0] == '/' ? server.url(path) : path;
        m.p2Url = "";
        parse(m.text());
        // The request may still be open during these thirty steps; staying under two seconds shows
        // that a step does not wait for it.
        const auto start = std::chrono::steady_clock::now();
        frames(30);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        if (path != "/stall") // that one is still waiting when the server stops at the end
            framesUntilAnswered();
        EXPECT_EQ(reader->getPlayerProfilePic()->imageName(), "Avatar1.png");
        EXPECT_FALSE(eng::files::exists(QB_MulGameData::cacheFileFor(m.p1Url)));
        if (path[0] != '/') {
            EXPECT_EQ(server.connections(), 2) << "only http and https are fetched";
        }
    }
}

} // namespace
