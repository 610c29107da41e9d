#pragma once
// Callbacks that the interface hands around: a message box's close, Yes and
// No actions.
#include <functional>

struct UI_Callback {
    using Click = std::function<void()>;
};
