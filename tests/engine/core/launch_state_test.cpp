// State registered for the reset goes back to its launch values, whatever
// was done to it since, and stays the same object.
#include "engine/core/launch_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Changes registered state, calls Restore and expects the launch values back. State enters the
// reset in three ways: variables through Keep, whole structs through KeptState at first use, and
// callbacks through OnRestore.
int count = 3;
std::string name = "first";
std::array<int, 3> list{1, 2, 3};
// Initialised after the three variables above, in definition order, so Keep sees their launch
// values. It has to stay below them.
[[maybe_unused]] const bool kept = engine::launch::Keep(count, name, list);

struct ModuleState {
    int calls = 0;
    std::vector<std::string> seen{"start"};
};

struct MadeDuringReset {
    int value = 7;
};

}  // namespace

TEST(LaunchStateTest, KeptVariablesGoBackToTheValuesOfTheirDefinitions) {
    count = -5;
    name = "changed";
    list = {9, 9, 9};
    engine::launch::Restore();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(name, "first");
    EXPECT_EQ(list, (std::array<int, 3>{1, 2, 3}));
}

TEST(LaunchStateTest, AModuleStateGoesBackToItsInitialisersInThePlaceItHeld) {
    ModuleState& state = engine::launch::KeptState<ModuleState>();
    state.calls = 12;
    state.seen.push_back("later");
    engine::launch::Restore();
    EXPECT_EQ(&engine::launch::KeptState<ModuleState>(), &state) << "held references stay valid";
    EXPECT_EQ(state.calls, 0);
    EXPECT_EQ(state.seen, std::vector<std::string>{"start"});
}

TEST(LaunchStateTest, AStateFirstMadeWhileTheResetRunsIsResetInTheSamePass) {
    static bool madeByStep = false;
    // The static registers the callback once; it stays registered for later resets, where the
    // guard makes it do nothing.
    [[maybe_unused]] static const bool step = engine::launch::OnRestore([] {
        if (madeByStep) return;
        madeByStep = true;
        // Creates the state in the middle of the reset and changes it at once, so the 7 expected
        // below needs this same pass to reset it.
        engine::launch::KeptState<MadeDuringReset>().value = 1;
    });
    engine::launch::Restore();
    EXPECT_TRUE(madeByStep);
    EXPECT_EQ(engine::launch::KeptState<MadeDuringReset>().value, 7);
}
