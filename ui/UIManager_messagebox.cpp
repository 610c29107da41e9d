// The one modal message box, as an OK box or a Yes/No box.
#include "data/LanguageManager.h"
#include "engine/ui/button.h"
#include "framework/Debug.h"
#include "ui/ShakObject.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localized;
using uihelpers::setActive;
using uihelpers::setText;
using uihelpers::textOf;

namespace {

// Runs one shared message box in two forms, told apart by messageboxType: 0 for OK and 1 for
// Yes/No. An OK box keeps its callback in _callback until CloseMessageBox runs it, while a Yes/No
// box binds its callbacks straight to the buttons. The active state of messagebox is the lock:
// while it is open, a request for another box is dropped.
engine::Text* labelOf(engine::GameObject* button) {
    if (!button || button->transform()->childCount() == 0) return nullptr;
    return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

// Listeners of an earlier box go, so a button never runs a stale callback.
void bindButton(engine::GameObject* go, const UI_Callback::Click& callback, const std::string& labelKey) {
    if (!go) return;
    if (auto* button = go->GetComponent<engine::Button>()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([callback] {
            if (callback) callback();
        });
    }
    go->SetActive(true);
    if (engine::Text* label = labelOf(go)) label->setText(localized(labelKey));
}

}  // namespace

void UIManager::MessageBox(const std::string& text, const std::string& title, UI_Callback::Click callback) {
    if (!messagebox) {
        Debug::LogWarning("[UIManager] no message box in the scene: \"" + text + "\" not shown");
        return;
    }
    // activeSelf, not activeInHierarchy: a box under a hidden panel is still open.
    if (messagebox->activeSelf()) return;
    messageboxType = 0;
    setActive(messageICON, false);
    setActive(messageBG, true);
    setActive(messageYes, false);
    setActive(messageNo, false);
    setActive(messageClose, true);
    setText(messageText, text);
    // An empty title leaves the title object untouched; CloseMessageBox hides it after each box,
    // so an old title does not carry over.
    if (!title.empty()) {
        setText(messageTitle, title);
        setActive(messageTitle, true);
    }
    messagebox->SetActive(true);
    if (callback) _callback = std::move(callback);
}

void UIManager::MessageBoxYes_No(const std::string& text, const std::string& title,
                                 UI_Callback::Click yesCallback, UI_Callback::Click noCallback, int iconid) {
    if (!messagebox) {
        Debug::LogWarning("[UIManager] no message box in the scene: \"" + text + "\" not shown");
        return;
    }
    // A box asked for while another is open is not queued, and its callbacks are never bound.
    if (messagebox->activeSelf()) return;
    messageboxType = 1;
    setActive(messageBG, true);
    setActive(messageClose, false);
    setText(messageText, text);
    setActive(messageICON, iconid >= 0);
    LanguageManager::change2FontCN(textOf(messageText));
    LanguageManager::change2FontCN(labelOf(messageYes));
    LanguageManager::change2FontCN(labelOf(messageNo));
    // A negative iconid means no icon. One past the end falls back to the first: with three icons,
    // 2 picks the third and 7 picks icons[0].
    if (iconid >= 0 && messageICON && !icons.empty())
        if (auto* image = messageICON->GetComponent<engine::Image>())
            image->setSprite(
                icons[static_cast<size_t>(iconid) < icons.size() ? static_cast<size_t>(iconid) : 0]);
    // The listeners bound here only run the callbacks; they do not close the box themselves.
    bindButton(messageYes, yesCallback, "Yes");
    bindButton(messageNo, noCallback, "No");
    if (!title.empty()) {
        setText(messageTitle, title);
        setActive(messageTitle, true);
    }
    messagebox->SetActive(true);
}

void UIManager::CloseMessageBox(int ctype) {
    // A Yes/No box ignores ctype 1 and stays open, while an OK box closes on any ctype.
    if (ctype == 1 && messageboxType == 1) return;
    setActive(messageTitle, false);
    // Hidden before the callback runs, because MessageBox returns early while the box is active
    // and would drop a box opened from that callback.
    setActive(messagebox, false);
    if (_callback) {
        // Cleared first: the callback may open the next box.
        UI_Callback::Click callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
}

void UIManager::ShakIt(engine::GameObject* gameobj, float time, float level, int count) {
    // Each shake brings its own component, so one never cuts another short.
    gameObject()->AddComponent<ShakObject>()->shak(gameobj, time, level, count);
}
