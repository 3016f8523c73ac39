// The test program's entry: every test starts from a fresh engine with the built assets on the search path.
#include "engine/Director.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

namespace {
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override { eng::files::setSearchPaths({QB_ASSETS_DIR}); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return RUN_ALL_TESTS();
}
