// The ball meeting the tower: bounce, smash, loss on a hazard, win on the
// finish, the landing decal; and the pickups it flies through.
#include <string>

#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/platform/plexora.h"
#include "engine/render/renderer.h"
#include "gameplay/BaseManager.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/LevelManager.h"
#include "gameplay/coin.h"
#include "gameplay/test.h"
#include "services/ApplicationManager.h"
#include "ui/NewAddCoreText.h"
#include "ui/ui_helpers.h"

using engine::GameObject;
using engine::Random;
using uihelpers::localized;

namespace {

// The platform's standard yellow of the bonus lines.
constexpr engine::Color kBonusYellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};

// A sound left unset in the scene is skipped, so callers can pass get() of a Ref without checking
// it.
void playSound(engine::AudioSource* source) {
    if (source) source->Play();
}

}  // namespace

// Called just before Win or Fail, on a hazard or on the finish, and only while the run is still in
// play. The SDK and the ad manager are each optional: a missing one is skipped and the level still
// ends.
void LevelManager::levelEndReport() {
    ApplicationManager::bannerIsShow = false;
    if (engine::Plexora* sdk = engine::Plexora::Instance()) sdk->gameLevelEnd(test::fsdafdf);
    if (ApplicationManager* ads = qzutil::SingletonManager<ApplicationManager>::LiveSingleton())
        ads->ShowInterstitial();
}

// Leaves a mark in the level colour where the ball landed. It reads currentPlatform, so
// OnCollisionEnter has to store the new piece before calling this. A skin without an object in
// this slot, or without a template of that name, leaves no mark.
void LevelManager::placeDecal() {
    GameObject* platform = currentPlatform.get();
    GameObject* slot = skinEffect(kGloalColor);
    // The decal is made from the template named like the slot's object.
    if (!platform || !slot || !engine::World::Get().HasPrefab(slot->name())) return;
    const std::string& prefab = slot->name();
    const engine::Vector3 ball = transform()->position();
    const engine::Vector3 at(ball.x, platform->transform()->position().y + 1.5f, ball.z);
    // Parented to the piece that was hit, so the mark travels with it when breakApart throws the
    // pieces outward.
    GameObject* decal = engine::Instantiate(prefab, at, engine::IdentityQuaternion(), platform->transform());
    if (!decal) return;
    if (auto* tint = decal->GetComponent<ChangeColor>()) {
        const engine::Color color(levelColor.r, levelColor.g, levelColor.b, 1.f);
        for (auto& obj : tint->objs)
            if (GameObject* o = obj.get())
                for (engine::Renderer* r : o->GetComponents<engine::Renderer>())
                    if (auto m = r->material()) m->SetColor("_TintColor", color);
    }
    decal->transform()->setLocalScale(engine::Vector3(1.001f));
    decal->transform()->setLocalRotation(engine::Euler(0, 0, static_cast<float>(Random::Range(-180, 180))));
    decal->SetActive(true);
}

// Steps 1 to 6 run in order for each contact, and the later ones depend on what the earlier ones
// changed: the shield cancels the hazard step, and a hazard smash decides which landing branch
// step 5 takes.
void LevelManager::OnCollisionEnter(const engine::Collision& collision) {
    GameObject* hit = collision.gameObject();
    if (!hit) return;
    const std::string tag = hit->tag();
    const int L = BaseManager::currentLevel;
    // K is both the value scoreInRow falls back to and a third of the smash threshold. At L = 4, K
    // is 5 and the threshold is 3 * 4 + 3 = 15, so a run of 16 smashes and 15 does not. A boost
    // step adds K as well: from 5 it goes 10, 15, 20, passing the threshold on the third.
    const int K = engine::SatAdd(L, 1);
    // A level ends once: the ball can touch two finish pieces (or a hazard
    // and its neighbour) in one step, and a second Win would raise the level
    // twice.
    const bool inPlay = stat == userstat::PLAYING;

    // 1.
    addTiktoCell();
    dropTime = 0;

    // 2. The next spin of the worn model.
    if (isRot && tag != "Fail" && tag != "Finish") {
        durTime = 0;
        rot = {Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)};
    }

    // 3. The shield breaks the layer the ball is on.
    const bool shield = shieldOn();
    // breakLayer is used instead of ForceDestroy, so the ball's layer index stays where it is. If
    // step 5 then smashes the same layer, breakLayer ignores the repeat and only the index moves
    // on.
    if (shield && tag != "Finish") breakLayer(layerAt(currentPlayformId), true);

    // 4. Hazard.
    if (tag == "Fail" && !shield) {
        if (scoreInRow > engine::SatAdd(engine::SatMul(3, L), 3)) {
            // Marking the piece as current sends step 5 into its repeat-landing branch, which adds
            // the decal and resets the run but does not smash again.
            currentPlatform = hit;
            scoreInRow = K;
            // ForceDestroy ignores the object passed here and breaks the layer at
            // currentPlayformId. The true asks for a bounce instead of the pass sound.
            ForceDestroy(hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr,
                         true);
            OnPlaySkinEffect(kBoomEffect, false);
            mcshark(3, 0.26f);
            playSound(K % 5 == 0 ? sbreak.get() : gbreak.get());
        } else if (inPlay) {
            OnPlaySkinEffect(kLargePot, false);
            playScenceEndEffect();
            levelEndReport();
            // Dig mode has no failure here: touching a hazard closes the level as a win.
            if (BaseManager::gametype == BaseManager::kDigMode)
                Win();
            else
                Fail();
        }
    }

    // 5. Landing.
    engine::GameObject* rush = skinEffect(kLittleChongCi);
    const int pot = rush && rush->activeSelf() ? kLargePot : kLittlePot;
    if (tag == "Finish") {
        if (inPlay) {
            levelEndReport();
            Win();
        }
        // The finish clears the run to 0, where other landings put it back to K.
        scoreInRow = 0;
    } else if (currentPlatform.get() != hit) {
        // Stored before either branch, because placeDecal attaches to currentPlatform and the next
        // contact compares against it.
        currentPlatform = hit;
        if (scoreInRow > engine::SatAdd(engine::SatMul(3, L), 3)) {
            OnPlaySkinEffect(kBoomEffect, false);
            mcshark(3, 0.26f);
            playSound(K % 5 == 0 ? sbreak.get() : gbreak.get());
            // No decal on this path, since the layer is already coming apart. ForceDestroy itself
            // plays the splash and requests the bounce, which the plain landing below does by
            // hand.
            ForceDestroy(hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr,
                         true);
            scoreInRow = K;
            OnPlaySkinEffect(kLargePot, false);
            if (m_newAddCoreText) {
                const std::string key = "BONUS_" + std::to_string(Random::Range(1, 4));
                m_newAddCoreText->AddText(localized(key), kBonusYellow);
            }
        } else {
            scoreInRow = K;
            placeDecal();
            playSound(splash.get());
            setUpvelocity = true;
            OnPlaySkinEffect(pot, false);
        }
    } else {
        // The ball came down on the same piece again. A long run does not smash here; it is just
        // reset to K.
        OnPlaySkinEffect(pot, false);
        scoreInRow = K;
        placeDecal();
        setUpvelocity = true;
        if (scoreNow == 0) {
            if (inPlay) {
                playScenceEndEffect();
                if (BaseManager::gametype == BaseManager::kDigMode)
                    Win();
                else
                    Fail();
            }
        } else {
            playSound(splash.get());
        }
    }

    // 6.
    if (psSplash) psSplash->Play();
    // Any contact ends a flash. This comes after the smashes so that baseDrag is taken with the
    // layer index they may have moved.
    FlashDone();
    hapticPulse();
    // One contact uses the shield up, the finish included. Steps 3 and 4 worked from the local
    // copy read earlier, so hiding the effect now does not change their outcome.
    if (GameObject* shieldEffect = skinEffect(kReviveEffect)) shieldEffect->SetActive(false);
    if (Random::Range(0, 100) < 20) playRandomScenceEffect();
}

// Reached from physics and also from breakApart, which passes in the pickups of a layer broken by
// force. The tag is read from the collider's own object, while the parent is what gets hidden, so
// the whole pickup disappears and not just its trigger.
void LevelManager::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GameObject* body = other->gameObject();
    engine::Transform* parent = body->transform()->parent();
    GameObject* pickup = parent ? parent->gameObject() : body;
    const std::string tag = body->tag();
    if (tag == "Boost") {
        Boost();
        pickup->SetActive(false);
    } else if (tag == "Flash") {
        Flash();
        pickup->SetActive(false);
    } else if (tag == "crown") {
        // setPrefs takes the new total, not a difference. SatAdd stops at the largest int; a
        // wrapped sum would be negative and setPrefs would refuse it.
        setPrefs("crown", engine::SatAdd(BaseManager::currentCrown, 1));
        playSound(crown.get());
        OnPlayScenceEffect(5, false);
        pickup->SetActive(false);
    } else if (tag == "diamond") {
        setPrefs("diamond", engine::SatAdd(BaseManager::currentDiamond, 1));
        playSound(diamond.get());
        OnPlayScenceEffect(4, false);
        pickup->SetActive(false);
    } else if (tag == "coin") {
        // The holder is not hidden here as with the other pickups; its coin component handles
        // being collected. Offline, AddDropCoin returns without crediting, but getOneCoin still
        // runs.
        AddDropCoin(1, false, 0, 0, true);
        OnPlayScenceEffect(3, false);
        if (auto* holder = pickup->GetComponent<::coin>()) holder->getOneCoin();
    } else if (tag == "pumpin") {
        playSound(diamond.get());
        pickup->SetActive(false);
        pumpin();
    }
}
