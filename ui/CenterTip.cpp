/*
 * Start dresses the label once from the fields, and Update then picks one stage per frame by
 * testing position, scale and waiting time in that order. The stage itself is not stored: this
 * chain of conditions is the state. Both methods end through finish, which destroys the whole
 * object.
 */
#include "ui/CenterTip.h"

#include "data/LanguageManager.h"
#include "framework/Debug.h"
#include "ui/UIManager.h"

void CenterTip::Start() {
    msg = GetComponent<engine::Text>();
    if (!msg) {
        Debug::LogWarning("[CenterTip] the tip has no text label");
        finish();
        return;
    }
    LanguageManager::change2FontCN(msg.get());
    msg->setText(text);
    msg->setColor(engine::Color(color.r, color.g, color.b, 1));
    msg->setFontSize(size);
}

void CenterTip::Update() {
    if (!msg) return;
    engine::Transform* t = transform();
    const engine::Vector3 at = t->localPosition();
    if (at != targetpos) {
        t->setLocalPosition(engine::MoveTowards(at, targetpos, engine::Time::deltaTime() * moveSpeed));
    } else if (t->localScale().x < scaler) {
        // Per frame on purpose: the swell takes the same frames at any rate.
        t->setLocalScale(t->localScale() + engine::Vector3(0.02f));
    } else if (waitTime < standTime) {
        waitTime += engine::Time::deltaTime();
    } else {
        engine::Color c = msg->color();
        // Fades by frame, not by time: from alpha 1, about 18 steps of 0.05 bring it to 0.1.
        c.a -= 0.05f;
        msg->setColor(c);
        if (c.a <= 0.1f) finish();
    }
}

void CenterTip::finish() {
    if (UIManager* ui = UIManager::Instance(); ui && ui->TipsBG) ui->TipsBG->gameObject()->SetActive(false);
    // A null label makes any later Update return at once.
    msg = nullptr;
    engine::Destroy(gameObject());
}
