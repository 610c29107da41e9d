#pragma once
#include "app/options.h"

namespace app {

// Sets the engine up from the options and runs the main loop; the exit code.
int Run(const Options& options);

}  // namespace app
