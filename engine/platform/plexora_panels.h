#pragma once
// What the store SDK stand-in puts on screen: a full-screen panel for a
// simulated advert, saying so and counting down to its close, and a strip
// for the banner. Add it next to Plexora on the SDK object; it builds its
// own canvas above everything else under that object and follows
// Plexora::screen(). The advert panel takes every touch while it is up, as a
// real advert does.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Plexora;
class Text;

class PlexoraPanels : public Behaviour {
public:
    static constexpr int kSortingOrder = 30000;

    PlexoraPanels() : Behaviour(false) {}

    // The panels' objects (null before the component wakes).
    GameObject* advertPanel() const { return advert_; }
    GameObject* bannerStrip() const { return banner_; }
    Text* titleText() const { return title_; }
    Text* bodyText() const { return body_; }
    Text* countdownText() const { return countdown_; }

protected:
    void onLiveChanged(bool live) override;

private:
    void build();
    void update();

    Ref<Plexora> sdk_;
    int observer_ = 0;
    Ref<GameObject> root_;
    Ref<GameObject> advert_;
    Ref<GameObject> banner_;
    Ref<Text> title_;
    Ref<Text> body_;
    Ref<Text> countdown_;
};

}  // namespace engine
