/*
 * OnEnable hides objs and loads the timer, Update counts it down and shows them together, and
 * finish hides showobjs and disables the component. With isTween set, finish waits for a tween to
 * call back through the method name registered in the constructor.
 */
#include "ui/DelayShow.h"

#include "engine/anim/tween.h"

DelayShow::DelayShow() {
    RegisterMethod("OnComplete", [this] { OnComplete(); });
}

void DelayShow::OnEnable() {
    for (auto& o : objs)
        if (o) o->SetActive(false);
    start = true;
    updateTime = delayTime;
}

void DelayShow::Update() {
    // Someone else showed the first object already: nothing to wait for.
    if (!start || objs.empty() || !objs.front() || objs.front()->activeSelf()) return;
    updateTime -= engine::Time::deltaTime();
    if (updateTime > 0) return;

    // Once shown, the first object is active, so the test at the top keeps later frames from
    // starting the tweens again.
    for (auto& o : objs)
        if (o) o->SetActive(true);
    if (!isTween) {
        finish();
        return;
    }
    for (auto& o : objs) {
        if (!o) continue;
        // Read before it is zeroed, since this is the size the tween grows back to.
        const engine::Vector3 scale = o->transform()->localScale();
        o->transform()->setLocalScale(engine::Vector3(0));
        engine::Tween::ScaleTo(o.get(), engine::Tween::Hash("scale", scale, "time", tweenTime, "oncomplete",
                                                            "OnComplete", "oncompletetarget", gameObject()));
    }
}

void DelayShow::OnComplete() {
    finish();
}

void DelayShow::OnDisable() {
    start = false;
}

void DelayShow::finish() {
    for (auto& o : showobjs)
        if (o) o->SetActive(false);
    setEnabled(false);
}
