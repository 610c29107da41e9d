#include "gameplay/test.h"

void test::Update() {
    if (fds && fds->text() != fsdafdf) fsdafdf = fds->text();
}
