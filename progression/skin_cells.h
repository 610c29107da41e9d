#pragma once
// The steps both skin pages take for each cell of their grids.
#include <string>

#include "engine/core/engine.h"

class CSCell;
class UIManager;
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skincells {

// A cell made from the page's template under list; null, with a warning
// naming the page, when the template makes no skin cell.
CSCell* make(const std::string& templ, engine::GameObject* list, const char* page);
engine::Image* iconOf(const CSCell& cell);
// A skin not released gets the locked icon. Answers true for a placeholder
// (id -1), which keeps the template's texts and needs nothing more.
bool showLocked(CSCell& cell, UIManager* ui);
// The cell's name and description from the table's keys.
void showTexts(CSCell& cell, const std::string& name, const std::string& desc);
// A skin not released says so; the worn one is marked.
void showState(CSCell& cell);

}  // namespace skincells
