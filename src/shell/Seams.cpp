/*
 * Holds the shell's two fillable function pointers and the list of reset hooks, which run in the
 * order they were added.
 */
#include "shell/Seams.h"

#include <vector>

namespace seams {

void (*parseSkillData)() = nullptr;
eng::Ptr<eng::Node> (*makeInstructionPage)(MediationScene*) = nullptr;

namespace {
// Built on first use, so static initialisers in other files can add hooks.
std::vector<void (*)()>& hooks() {
    static std::vector<void (*)()> list;
    return list;
}
} // namespace

void addResetHook(void (*hook)()) {
    if (hook)
        hooks().push_back(hook);
}

void runResetHooks() {
    for (auto* hook : hooks())
        hook();
}

} // namespace seams
