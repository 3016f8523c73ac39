#pragma once
/// The reader of a two-player match state: a JSON text naming the user and the opponent (names, ids,
/// picture addresses, scores), whose turn it is and the round document of the game being played. A parse
/// fills the reader's fields, sets the round document, the game id and the turn flag of the shell, and loads
/// both players' pictures: from the cache in the writable folder when it has them, else over HTTP (answered
/// at a later step; until then, and whenever a fetch fails, the default avatars stay).

#include "engine/Http.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <sstream>
#include <string>

class QB_MulGameData : public eng::RefCounted {
public:
    static QB_MulGameData* getInstance();
    ~QB_MulGameData() override;

    /// Reads `me_estrGameCreationInfo`. A text that does not parse, or whose root is not an object with at
    /// least one member, leaves only the default pictures and the emptied fields.
    void parseMulGameData();

    /// The integer at the start of the text (white space and a sign allowed); 0 without one.
    static int toInt(const std::string& text);
    /// The text unchanged when it has at most `n` characters (UTF-8 letters), else its first `n` and ".."
    /// when `addDots`.
    static std::string shortenString(std::string text, int n, bool addDots);

    /// Shows the cached picture of `url` on the sprite of `tag` ("Player" or "Opponent"), or asks for it.
    /// Only http and https addresses are fetched; any other leaves the avatar.
    void downloadProfilePic(const std::string& url, const std::string& tag);
    /// The answer to a picture request: decoded, cached and shown on `picture`, the sprite it was asked for.
    void onProfilepicDownload(const std::string& url, const eng::Weak<eng::Sprite>& picture,
                              const eng::http::Response& response);

    eng::Sprite* getPlayerProfilePic() const { return m_pPlayerProfilePic.get(); }
    eng::Sprite* getOpponetProfilePic() const { return m_pOpponentProfilePic.get(); }
    void parsePendingGamesData() {}

    /// The cache file of a picture address: the address without "/", ":", ".", "&", "=", "?" and "-" (nor
    /// anything else that could leave the folder), plus ".png", in the writable folder.
    static std::string cacheFileFor(const std::string& url);
    /// Back to the state of a fresh process (no pictures, empty texts).
    void reset();

    static QB_MulGameData* m_PtrMulGameData;

    eng::Ptr<eng::Sprite> m_pPlayerProfilePic;
    eng::Ptr<eng::Sprite> m_pOpponentProfilePic;
    bool m_bIsUserPlayer1 = false;
    std::string m_strPlayerScore;
    std::string m_strOpponentScore;
    std::string m_strPlayerName;
    std::string m_strOpponentName;
    std::string m_strOpponentId;
    std::string m_strPlayerId;
    std::string m_strPlayerPicUrl;
    std::string m_strOpponentPicUrl;
    std::string m_strTurn;
    std::string m_strState;
    std::string m_strCurrentGame;
    std::string m_strExtra1;
    std::string m_strMatchKey;
    std::string m_strExtra2;

    static constexpr int kNameLength = 7;
    static constexpr const char* kPlayerAvatar = "Avatar1.png";
    static constexpr const char* kOpponentAvatar = "Avatar2.png";
    static constexpr const char* kNoScore = "---";

private:
    QB_MulGameData() = default;
    eng::Sprite* pictureOfTag(const std::string& tag) const;
};

/// A value as the text an output stream writes for it.
template <class T> std::string toString(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
