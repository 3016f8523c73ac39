// The match-state reader: fields from the match's JSON, the shell's round, game and turn, and the two
// profile pictures from the cache or the network.

#include "twoplayer/QB_MulGameData.h"

#include "shell/Globals.h"
#include "shell/Json.h"
#include "shell/Seams.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Platform.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kOpponentTag = "Opponent";
constexpr const char* kNotPlayed = "NULL";

// Characters dropped from a picture address to make its cache name. Besides those the name has always left
// out, anything that is not a plain printable character goes too, so that the name stays one file of the
// writable folder.
bool keptInCacheName(unsigned char c) {
    switch (c) {
    case '/':
    case ':':
    case '.':
    case '&':
    case '=':
    case '?':
    case '-':
    case '\\':
        return false;
    default:
        return c > 0x20 && c < 0x7f;
    }
}

bool fetchable(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

eng::Ptr<eng::Texture> textureOf(const std::string& name, eng::Pixels pixels) {
    return eng::make<eng::Texture>(name, std::move(pixels));
}

const bool kResetRegistered = (seams::addResetHook([] { QB_MulGameData::getInstance()->reset(); }), true);

} // namespace

QB_MulGameData* QB_MulGameData::m_PtrMulGameData = nullptr;

QB_MulGameData* QB_MulGameData::getInstance() {
    if (!m_PtrMulGameData) {
        m_PtrMulGameData = new QB_MulGameData;
        m_PtrMulGameData->retain(); // lives as long as the process; its pictures are never torn down at exit
    }
    return m_PtrMulGameData;
}

QB_MulGameData::~QB_MulGameData() = default;

void QB_MulGameData::reset() {
    m_pPlayerProfilePic.reset();
    m_pOpponentProfilePic.reset();
    m_bIsUserPlayer1 = false;
    for (std::string* s : {&m_strPlayerScore, &m_strOpponentScore, &m_strPlayerName, &m_strOpponentName,
                           &m_strOpponentId, &m_strPlayerId, &m_strPlayerPicUrl, &m_strOpponentPicUrl, &m_strTurn,
                           &m_strState, &m_strCurrentGame, &m_strExtra1, &m_strMatchKey, &m_strExtra2})
        s->clear();
}

int QB_MulGameData::toInt(const std::string& text) {
    // What the stream reads: 0 without a number, the nearest int for one too large.
    std::istringstream in(text);
    int value = 0;
    in >> value;
    return value;
}

std::string QB_MulGameData::shortenString(std::string text, int n, bool addDots) {
    // Characters, not bytes: a name is cut between letters, never inside one.
    size_t end = 0;
    for (int kept = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            continue; // the rest of a letter already counted
        if (kept++ == n)
            break;
    }
    if (n < 0 || end >= text.size())
        return text;
    text.resize(end);
    if (addDots)
        text += "..";
    return text;
}

void QB_MulGameData::parseMulGameData() {
    m_pPlayerProfilePic = eng::Sprite::create(kPlayerAvatar);
    m_pOpponentProfilePic = eng::Sprite::create(kOpponentAvatar);
    for (std::string* s :
         {&m_strPlayerName, &m_strOpponentName, &m_strOpponentId, &m_strPlayerId, &m_strPlayerPicUrl,
          &m_strOpponentPicUrl, &m_strTurn, &m_strState, &m_strCurrentGame, &m_strExtra1, &m_strMatchKey})
        s->clear();
    m_strOpponentScore = kNoScore;

    json::Document doc(me_estrGameCreationInfo);
    const json::Value root = doc.root();
    // A root that is no object, or an empty one, holds no match: nothing else changes.
    if (!root.isObject() || root.size() == 0)
        return;
    const auto members = root.members();
    m_strMatchKey = members.front().first;
    const json::Value match = members.front().second;

    // A member that is missing leaves its field or global as it was.
    auto take = [](const json::Value& from, const char* key, std::string& into) {
        if (from[key].isString())
            into = from[key].asString();
    };
    take(match, "state", m_strState);
    take(match, "turn", m_strTurn);
    take(match, "currentgame", m_strCurrentGame);

    me_ebIsPlayerTurn = true;

    const json::Value entry = match["AllGames"][m_strCurrentGame];
    take(entry, "Data", me_estrCurrentMulData);

    auto name = [&](const char* key, std::string& into) {
        if (match[key].isString())
            into = shortenString(match[key].asString(), kNameLength, true);
    };
    if (m_strTurn == "Player1") {
        m_bIsUserPlayer1 = true;
        name("Player1", m_strPlayerName);
        name("Player2", m_strOpponentName);
        take(match, "Player1_ID", m_strPlayerId);
        take(match, "Player2_ID", m_strOpponentId);
        take(match, "P1Url", m_strPlayerPicUrl);
        take(match, "P2Url", m_strOpponentPicUrl);
        take(entry, "P1Score", m_strPlayerScore);
        take(entry, "P2Score", m_strOpponentScore);
    } else {
        m_bIsUserPlayer1 = false;
        name("Player2", m_strPlayerName);
        name("Player1", m_strOpponentName);
        take(match, "Player2_ID", m_strPlayerId);
        take(match, "Player1_ID", m_strOpponentId);
        take(match, "P2Url", m_strPlayerPicUrl);
        take(match, "P1Url", m_strOpponentPicUrl);
        // As player 2 a score not yet played leaves the field as it was.
        auto score = [&](const char* key, std::string& into) {
            if (entry[key].isString() && entry[key].asString() != kNotPlayed)
                into = toString(entry[key].asString());
        };
        score("P2Score", m_strPlayerScore);
        score("P1Score", m_strOpponentScore);
    }

    if (entry["GameID"].isString())
        me_eiGame = toInt(entry["GameID"].asString());

    downloadProfilePic(m_strPlayerPicUrl, kPlayerTag);
    downloadProfilePic(m_strOpponentPicUrl, kOpponentTag);
}

std::string QB_MulGameData::cacheFileFor(const std::string& url) {
    std::string name;
    for (unsigned char c : url)
        if (keptInCacheName(c))
            name += char(c);
    return eng::files::writableDir() + "/" + name + ".png";
}

eng::Sprite* QB_MulGameData::pictureOfTag(const std::string& tag) const {
    if (tag == kPlayerTag)
        return m_pPlayerProfilePic.get();
    if (tag == kOpponentTag)
        return m_pOpponentProfilePic.get();
    return nullptr;
}

void QB_MulGameData::downloadProfilePic(const std::string& url, const std::string& tag) {
    eng::Sprite* picture = pictureOfTag(tag);
    const std::string path = cacheFileFor(url);
    if (eng::files::exists(path)) {
        auto bytes = eng::files::read(path);
        auto pixels = bytes ? eng::image::decode(*bytes) : std::nullopt;
        if (pixels) {
            if (picture) {
                picture->setTexture(textureOf(path, std::move(*pixels)));
                picture->setScale(1.0f);
            }
            return;
        }
        // A damaged cache file is fetched again.
    }
    // Only http and https addresses are fetched.
    if (!fetchable(url))
        return;
    eng::Ptr<QB_MulGameData> self(this); // the request holds the reader until it is answered
    eng::Weak<eng::Sprite> target(picture);
    eng::http::get(url, [self, url, target](const eng::http::Response& response) {
        self->onProfilepicDownload(url, target, response);
    });
}

void QB_MulGameData::onProfilepicDownload(const std::string& url, const eng::Weak<eng::Sprite>& picture,
                                          const eng::http::Response& response) {
    if (!response.ok)
        return;
    auto pixels = eng::image::decode(response.body);
    if (!pixels)
        return;
    const std::string path = cacheFileFor(url);
    if (eng::files::exists(path))
        eng::files::remove(path);
    if (!eng::image::savePng(*pixels, path))
        return;
    // The sprite it was asked for: after a newer parse that is no longer on show, and the newer parse's own
    // request brings its picture.
    if (eng::Sprite* sprite = picture.get())
        sprite->setTexture(textureOf(path, std::move(*pixels)));
}
