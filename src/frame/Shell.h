#pragma once
/// What the frame uses of the shell: globals, game state, analytics clocks, translations, the button, the
/// transit scene and the host.

#include "shell/CMenuItemImage.h"
#include "shell/EventManager.h"
#include "shell/GameStateManager.h"
#include "shell/Globals.h"
#include "shell/InterfaceManager.h"
#include "shell/LanguageTranslator.h"
#include "shell/MediationScene.h"
