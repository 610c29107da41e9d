#pragma once
// The values the scene gives the tower and the colour manager: template
// lists by grade, the helix layout's per-level counts, the difficulty curve,
// the pickup templates and the colour schemes.
class BaseManager;
class colorManager;

namespace towercontent {

// Entries 0 to 90 of each helix count list (each holds three times the count).
inline constexpr int kHelixLevels = 91;

void ConfigureTower(BaseManager& tower);
void ConfigureColorManager(colorManager& schemes);

}  // namespace towercontent
