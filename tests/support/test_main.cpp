// The main of every test program: each test starts as a fresh launch of the
// game, whatever ran before it in the same process.
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

class FreshLaunchPerTest : public ::testing::EmptyTestEventListener {
    // Before the fixture is made, after it is gone.
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::StartFreshLaunch(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testsupport::EndLaunch(); }
};

}  // namespace

// AddressSanitizer's defaults in every test program; ASAN_OPTIONS go on top.
// The drivers' thread-local blocks are left to the heap scan: this runtime's
// leak check guesses their bounds from the allocator's header, and reading
// a guess at exit can crash it after every test has passed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunchPerTest);
    return RUN_ALL_TESTS();
}
