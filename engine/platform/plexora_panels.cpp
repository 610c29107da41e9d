/*
 * Puts the simulated adverts on screen and keeps them in step with the SDK object. Going live
 * finds the Plexora on the same object, builds the canvas if there is none yet, registers an
 * observer and draws the current state. From then on a notification leads to update(), which
 * copies Plexora::screen() into the texts and switches the two panels on or off. Going not live
 * removes the observer and drops the handle, while the built objects stay for the next time.
 */
#include "engine/platform/plexora_panels.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/plexora.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Ties the rectangle to a fraction of its parent: with no extra size and no offset its edges lie
// on the anchors, so {0, 0.56} to {1, 0.68} is a full-width band 12% of the parent's height.
RectTransform* stretch(GameObject* go, Vector2 anchorMin, Vector2 anchorMax) {
    auto* rt = RectTransform::Of(go->transform());
    rt->setAnchorMin(anchorMin);
    rt->setAnchorMax(anchorMax);
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
    return rt;
}

Text* label(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, int size,
            const Color& color) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    stretch(go, anchorMin, anchorMax);
    auto* t = go->AddComponent<Text>();
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    return t;
}

}  // namespace

void PlexoraPanels::onLiveChanged(bool live) {
    if (!live) {
        // The SDK object may be gone by now; the handle then gives null and there is nothing to
        // unregister from.
        if (Plexora* p = sdk_.get()) p->removeScreenObserver(observer_);
        observer_ = 0;
        sdk_.reset();
        return;
    }
    Plexora* p = GetComponent<Plexora>();
    if (!p) {
        log::warning("PlexoraPanels on '" + name() + "' finds no Plexora on its object: nothing is shown");
        return;
    }
    sdk_ = p;
    // The canvas outlives a spell of not being live, so building again would stack a second one on
    // it.
    if (!root_.get()) build();
    // The observer holds a handle, not a raw pointer, so a notification after this component is
    // destroyed does nothing.
    Ref<PlexoraPanels> self(this);
    observer_ = p->addScreenObserver([self] {
        if (PlexoraPanels* panels = self.get()) panels->update();
    });
    // Draws what is already showing, without waiting for the next notification.
    update();
}

void PlexoraPanels::build() {
    GameObject* root = GameObject::Create<RectTransform>("PlexoraCanvas", transform());
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->setReferenceResolution({720, 1280});
    scaler->setMatchWidthOrHeight(0.5f);
    root->AddComponent<Canvas>()->setSortingOrder(kSortingOrder);
    root_ = root;

    // The advert covers the screen and takes every touch, like a real one.
    GameObject* advert = GameObject::Create<RectTransform>("SimulatedAdvert", root->transform());
    stretch(advert, {0, 0}, {1, 1});
    advert->AddComponent<Image>()->setColor(Color(0.08f, 0.08f, 0.12f, 0.97f));
    const Color light(0.85f, 0.85f, 0.9f, 1);
    title_ = label("Title", advert->transform(), {0, 0.56f}, {1, 0.68f}, 56, Color::white());
    body_ = label("Body", advert->transform(), {0.06f, 0.38f}, {0.94f, 0.56f}, 30, light);
    countdown_ = label("Countdown", advert->transform(), {0, 0.26f}, {1, 0.34f}, 30, light);
    title_->setText("SIMULATED ADVERT");
    advert_ = advert;

    GameObject* banner = GameObject::Create<RectTransform>("SimulatedBanner", root->transform());
    auto* strip = banner->AddComponent<Image>();
    strip->setColor(Color(0.22f, 0.22f, 0.28f, 0.95f));
    // Nothing to click on a simulated banner: let the touch reach the game.
    strip->setRaycastTarget(false);
    label("Text", banner->transform(), {0, 0}, {1, 1}, 26, light)->setText("Simulated banner advert");
    banner_ = banner;

    advert->SetActive(false);
    banner->SetActive(false);
}

void PlexoraPanels::update() {
    Plexora* p = sdk_.get();
    GameObject* advert = advert_.get();
    GameObject* banner = banner_.get();
    if (!p || !advert || !banner) return;
    const Plexora::Screen& s = p->screen();

    const bool showing = s.showing != Plexora::AdKind::None;
    if (showing) {
        const bool rewarded = s.showing == Plexora::AdKind::Rewarded;
        // Rounds up, so 4.2 seconds reads 5 and 0.3 still reads 1; 0 appears only when no time is
        // left.
        const int left = static_cast<int>(std::ceil(s.secondsLeft));
        if (Text* body = body_.get())
            body->setText(std::string(rewarded ? "A rewarded video would play here."
                                               : "An interstitial advert would show here.") +
                          "\nThis build shows no real adverts.\n(unit " + s.unitId + ")");
        if (Text* countdown = countdown_.get())
            countdown->setText("Closes by itself in " + std::to_string(left) + " s" +
                               (s.rewardFollows ? ", then the reward is given" : ""));
    }
    // Switched after the texts are set, so the panel does not come up with those of the advert
    // before.
    advert->SetActive(showing);

    if (s.banner) {
        auto* rt = RectTransform::Of(banner->transform());
        // Gravity 1 is the bottom edge, any other value the top. Anchors and pivot share that
        // edge, so the strip grows inward from it: at the top it hangs 100 units down.
        const float edge = s.bannerGravity == 1 ? 0.f : 1.f;
        rt->setAnchorMin({0, edge});
        rt->setAnchorMax({1, edge});
        rt->setPivot({0.5f, edge});
        rt->setSizeDelta({0, 100});
        rt->setAnchoredPosition({0, 0});
    }
    banner->SetActive(s.banner);
}

}  // namespace engine
