#pragma once
/// Where the shell calls into subsystems built above it. Each seam is a plain function pointer, null until
/// the subsystem that serves it fills it (usually from a static initialiser in its own source file, which
/// the module's whole-archive link keeps); a null seam is skipped, so the shell runs and is tested alone.
///
///     static const bool kFilled = (seams::makeInstructionPage = &makePage, true);

#include "engine/Node.h"

class MediationScene;

namespace seams {

/// The launch's catalogue step: the progress subsystem loads the skills and games catalogues (its manager is
/// made on this first use, which loads them, and then appends them once more, as the launch always did).
extern void (*parseSkillData)();

/// The how-to-play page that a transit scene shows under its opening ripple. The page runs the way into the
/// game by itself and leaves by replacing the running scene; it never removes itself.
extern eng::Ptr<eng::Node> (*makeInstructionPage)(MediationScene* owner);

/// Work to do when a host puts the module back to the state of a fresh process (quibbet::resetModule): each
/// subsystem with process-wide state registers one hook. Safe to call from static initialisers.
void addResetHook(void (*hook)());
void runResetHooks();

} // namespace seams
