#pragma once
// Platform callbacks (sign-in results, advert events) reach the game here:
// on the main thread, in the Input phase of a later frame, never inside the
// call that caused them. A callback that throws is logged and the rest still
// run. World::Shutdown drops what is still queued.
#include <functional>

namespace engine::platform_detail {

void RunNextFrame(std::function<void()> fn);
// Calls fn, logging instead of passing on an exception.
void Guarded(const char* what, const std::function<void()>& fn);

}  // namespace engine::platform_detail
