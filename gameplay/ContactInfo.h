#pragma once
// The crossings of one triangle with the cut plane, in the order found:
// each crossing edge with its crossing point (world space) and its factor
// along the edge (0 at _v0, 1 at _v1).
#include <utility>
#include <vector>

#include "gameplay/Line.h"

class ContactInfo {
public:
    std::vector<std::pair<Line, engine::Vector3>> _collideInfos;
    std::vector<std::pair<Line, float>> Ks;

    bool hasCollide() const { return _collideInfos.size() == 2; }
};
