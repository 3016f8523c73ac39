#pragma once
/// SEAM: what the frame asks of two things built above it, the two-player heads-up layer and the round
/// details view. They register here; the frame never includes them.

#include "engine/Scene.h"

#include <functional>
#include <string>
#include <vector>

/// The part of the two-player heads-up layer that the pop-up manager and the game layers call. That layer
/// derives from this as well as from the engine's layer.
class QB_MulHudOwner {
public:
    using Callback = std::function<void()>;
    virtual ~QB_MulHudOwner() = default;
    virtual void SetEnableUIButtons(bool on) = 0;
    virtual void ExitToMainScreen() = 0;
    virtual void GameActionForMultiplayer() = 0;
    /// The game layer's replay, resume and menu handlers, in this order; each replaces the one held before.
    virtual void setGameLayerCallBacks(const Callback& replay, const Callback& resume, const Callback& menu) = 0;
};

namespace frame {

/// Makes the round details view over a finished game: the close callback, then the round's segment, points,
/// answers, question texts, difficulties and score.
using DetailsViewFactory = std::function<eng::Ptr<eng::Layer>(
    std::function<void()> onClose, int segment, std::vector<int> points, std::vector<std::vector<std::string>> details,
    std::vector<std::string> questions, std::vector<int> difficulty, int score)>;

/// Registered by the details view when it is built into the module; empty until then.
void setDetailsViewFactory(DetailsViewFactory factory);
const DetailsViewFactory& detailsViewFactory();

} // namespace frame
