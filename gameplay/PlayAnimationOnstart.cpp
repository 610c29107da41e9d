/*
 * Stops whatever the animation is playing, then starts the named clip.
 */
#include "gameplay/PlayAnimationOnstart.h"

void PlayAnimationOnstart::Start() {
    engine::Animation* anim = m_anim.get();
    if (!anim) return;
    anim->Stop();
    anim->Play(m_name);
}
