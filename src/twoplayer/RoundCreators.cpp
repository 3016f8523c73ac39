// The round creators that answer the host's requests for a two-player round, one per game id; each game's
// round chooser does the drawing.

#include "games/focus/vuzovediruve/TP_Round.h"
#include "games/focus/zuvarazud/CS_Round.h"
#include "games/focus/zuziraro/ZR_Round.h"
#include "games/memory/imagevortex/IV_Content.h"
#include "games/memory/memorysequence/MSQ_Round.h"
#include "games/memory/sequence/SQ_Round.h"
#include "games/memory/tilerecall/TR_Round.h"
#include "games/memory/zozarevizi/TT_Round.h"
#include "games/number/conversions/CON_Round.h"
#include "games/number/largest/Largest_Round.h"
#include "games/number/simplemaths/SM_Round.h"
#include "games/verbal/analogy/AN_Round.h"
#include "games/verbal/errors/Errors_Round.h"
#include "games/verbal/oddoneout/VO_Round.h"
#include "games/verbal/seriescompletion/SC_Round.h"
#include "games/visual/vizudizo/MT_Round.h"
#include "games/visual/voroduvezevev/RG_Round.h"
#include "games/visual/vuzuridod/CW_Round.h"
#include "games/visual/zeruzurodezo/BP_Round.h"
#include "games/word/anagrams/ANG_Round.h"
#include "games/word/dazozuz/WD_Round.h"
#include "games/word/grow/Grow_Round.h"
#include "games/word/spelling/SPL_Round.h"

#include "shell/MultiPlayerDataCreator.h"

namespace {
// Each constant pairs a game id with the address of a creator, and no creator runs here. Nothing
// refers to the constants by name: constructing them during static initialisation is their whole
// use. If this code is put in a static library, the linker must be made to keep it, since no
// symbol in it is asked for. The desktop host asks for game 35 under this id, 32.
const RoundCreatorRegistration kSeries(32, &quibbet::seriescompletion::createMultiplayerGameDataForSeries);
const RoundCreatorRegistration kErrors(5, &quibbet::errors::createMultiplayerDataForErrors);
// The desktop host also maps game 36 to this id, so one creator can serve more than one game.
const RoundCreatorRegistration kOddOneOut(31, &quibbet::oddoneout::createMultiplayerGameDataForOddOneOut);
const RoundCreatorRegistration kAnalogy(33, &quibbet::analogy::createMultiplayerGameDataForAnalogy);
const RoundCreatorRegistration kImageVortex(14, &quibbet::imagevortex::createMultiplayerDataForSpotNew);
// The ids 2, 3, 11, 22 and 31 open the same scene class in the heads-up layer's table, yet each
// has a creator of its own here.
const RoundCreatorRegistration kTileRecall(11, &quibbet::tilerecall::createMultiplayerDataForTileRecall);
const RoundCreatorRegistration kAnagrams(2, &quibbet::anagrams::createMultiplayerDataForAnagram);
const RoundCreatorRegistration kSequence(6, &quibbet::sequence::createMultiplayerGameDataForSequence);
const RoundCreatorRegistration kMemorySequence(13, &quibbet::memorysequence::createMultiplayerGameDataForPopAll);
const RoundCreatorRegistration kZozarEvizi(21, &quibbet::zozarevizi::createMultiplayerDataForZozarEvizi);
const RoundCreatorRegistration kRotatingGrids(22, &quibbet::voroduvezevev::createMultiplayerGameDataForRotatingGrids);
const RoundCreatorRegistration kZuvaraZud(16, &quibbet::zuvarazud::createMultiplayerDataForDorudUza);
// Having a creator does not give a game a scene in the heads-up layer: id 1 is absent from that
// table, so GameActionForMultiplayer opens nothing for it.
const RoundCreatorRegistration kGrow(1, &quibbet::grow::createMultiplayerGameDataForGro);
const RoundCreatorRegistration kDazoZuz(3, &quibbet::dazozuz::createMultiplayerDataForDazoZuz);
const RoundCreatorRegistration kSpelling(4, &quibbet::spelling::createMultiplayerDataForSpellOn);
const RoundCreatorRegistration kSimpleMaths(7, &quibbet::simplemaths::createMultiplayerGameDataForSimpleMaths);
const RoundCreatorRegistration kMindTurn(18, &quibbet::vizudizo::createMultiplayerDataForMindTurn);
const RoundCreatorRegistration kBlockPyramid(17, &quibbet::zeruzurodezo::createMultiplayerDataForBlockPyramid);
const RoundCreatorRegistration kClockWise(24, &quibbet::vuzuridod::createMultiplayerGameDataForClockWise);
// The lines follow no numeric order. What matters is that the 23 ids are all different, so check
// the whole list before adding one.
const RoundCreatorRegistration kVuzovediRuve(15, &quibbet::vuzovediruve::createMultiplayerGameDataForVuzovediruve);
const RoundCreatorRegistration kConversions(9, &quibbet::conversions::createMultiplayerDataForMeasurements);
const RoundCreatorRegistration kLargest(8, &quibbet::largest::createMultiplayerDataForLargest);
const RoundCreatorRegistration kMostSort(23, &quibbet::zuziraro::createMultiplayerDataForMostSort);
} // namespace
