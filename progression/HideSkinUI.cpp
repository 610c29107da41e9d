/*
 * Hides the object two levels up, or does nothing without one.
 */
#include "progression/HideSkinUI.h"

void HideSkinUI::OnClick() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* panel = parent ? parent->parent() : nullptr;
    if (panel) panel->gameObject()->SetActive(false);
}
