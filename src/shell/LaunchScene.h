#pragma once
/// The first scene, and the one-time initialisation that the launch runs before showing it.

#include "engine/Scene.h"

/// A plain page in the primary colour that asks the host to initialise when its section id is 0.
class LaunchScene : public eng::Scene {
public:
    LaunchScene();
    static eng::Ptr<LaunchScene> create() { return eng::make<LaunchScene>(); }
    void onEnter() override;
    /// The section-id test: asks the host's section id and calls initialize() when it is 0.
    static void initializeHostWhenFirstSection();
};

/// The launch initialisation (score keys, colours, sizes, catalogues, translations, previous-skill keys),
/// run once per process by the first getInstance().
class QB_Initailizations : public eng::Layer {
public:
    /// Runs the initialisation; use getInstance(), which makes the one instance.
    QB_Initailizations();
    static QB_Initailizations* getInstance();
    /// Cuts an empty text into three parts of three characters and keeps nothing.
    void setColorFromNative();

    static QB_Initailizations* m_PtrQB_Initailizations;
};

/// 1136 - (1136 - y) x me_fScaleY.
float convertHeight(float y);
/// Runs a scene by number: 0 a launch scene, 3 a transit scene without flags, 4 a transit scene with the home
/// flag false; it replaces the running scene, or becomes the first one. Any other number does nothing.
/// Answers the scene it ran, or null.
eng::Ptr<eng::Scene> chooseScene(int which);
