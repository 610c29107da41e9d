#include "gameplay/test.h"

#include "engine/core/launch_state.h"

// A launch finds the label empty.
[[maybe_unused]] static const bool kLaunchValuesKept = engine::launch::Keep(test::fsdafdf);

void test::Update() {
    if (fds && fds->text() != fsdafdf) fsdafdf = fds->text();
}
