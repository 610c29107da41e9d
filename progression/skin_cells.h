#pragma once
// The steps both skin pages take for each cell of their grids, and the small
// text and visibility helpers their cells use.
#include <string>

#include "engine/core/engine.h"

class CSCell;
class UIManager;
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skincells {

void show(engine::GameObject* go, bool on);
// The first text on go or below it, hidden ones too.
engine::Text* textOf(engine::GameObject* go);
void setText(engine::GameObject* go, const std::string& text);
std::string localised(const std::string& key);
std::string localised(const std::string& key, int xxx);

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
