#include "engine/render/render_backend.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_internal.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

struct ServerState {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;  // in the order they went live
    std::vector<ParticleSystem*> particles;
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    std::vector<int> hooks;
    // Filled again each frame, reusing their room: a frame allocates nothing.
    RenderFrame frame;
    std::vector<ParticleSystem*> stepping;
};

// Never destroyed: components may be torn down after static destruction began.
ServerState& state() {
    static ServerState* s = new ServerState();
    return *s;
}

template <class T>
void eraseOne(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

void stepParticles() {
    float dt = Time::deltaTime();
    // Copied: a system's step never adds systems, but a hook must not trip
    // over one that leaves in the middle.
    std::vector<ParticleSystem*>& live = state().stepping;
    live.assign(state().particles.begin(), state().particles.end());
    for (ParticleSystem* ps : live)
        if (std::find(state().particles.begin(), state().particles.end(), ps) != state().particles.end())
            ps->Simulate(dt);
    live.clear();
}

// Lowest depth first, cameras of one depth in the order they went live. An
// insertion sort: a scene has a few cameras, and std::stable_sort allocates.
void sortByDepth(std::vector<Camera*>& cameras) {
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j - 1]->depth() > cameras[j]->depth(); --j)
            std::swap(cameras[j - 1], cameras[j]);
}

void fillFrame(RenderFrame& f) {
    const ServerState& s = state();
    f.cameras.assign(s.cameras.begin(), s.cameras.end());
    sortByDepth(f.cameras);
    f.renderers.assign(s.renderers.begin(), s.renderers.end());
    f.frame = Time::frameCount();
}

}  // namespace

namespace detail {
std::vector<ParticleSystem*>& liveParticleSystems() {
    return state().particles;
}
const std::vector<Camera*>& liveCameras() {
    return state().cameras;
}
}  // namespace detail

void NullRenderBackend::Render(const RenderFrame& frame) {
    ++frames_;
    lastCameras_ = static_cast<int>(frame.cameras.size());
    lastRenderers_ = static_cast<int>(frame.renderers.size());
}

void RenderServer::setBackend(std::unique_ptr<RenderBackend> backend) {
    state().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    ensureHooks();
}

RenderBackend& RenderServer::backend() {
    return *state().backend;
}

std::vector<Camera*> RenderServer::cameras() {
    std::vector<Camera*> out = state().cameras;
    sortByDepth(out);
    return out;
}

const std::vector<Renderer*>& RenderServer::renderers() {
    return state().renderers;
}

RenderFrame RenderServer::currentFrame() {
    RenderFrame f;
    fillFrame(f);
    return f;
}

void RenderServer::addRenderer(Renderer* r) {
    ensureHooks();
    auto& list = state().renderers;
    const int slot = r->serverSlot_;
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[static_cast<size_t>(slot)] == r) return;
    r->serverSlot_ = static_cast<int>(list.size());
    list.push_back(r);
}

void RenderServer::removeRenderer(Renderer* r) {
    auto& list = state().renderers;
    const int slot = r->serverSlot_;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[static_cast<size_t>(slot)] != r) return;
    // The last one fills the hole: drawing order is settled by sorting.
    list[static_cast<size_t>(slot)] = list.back();
    list[static_cast<size_t>(slot)]->serverSlot_ = slot;
    list.pop_back();
    r->serverSlot_ = -1;
}

void RenderServer::addCamera(Camera* c) {
    ensureHooks();
    if (std::find(state().cameras.begin(), state().cameras.end(), c) == state().cameras.end())
        state().cameras.push_back(c);
}

void RenderServer::removeCamera(Camera* c) {
    eraseOne(state().cameras, c);
}

void RenderServer::ensureHooks() {
    auto& s = state();
    if (!s.hooks.empty()) return;
    World& w = World::Get();
    s.hooks.push_back(w.AddHook(Phase::Animate, [] { stepParticles(); }));
    s.hooks.push_back(w.AddHook(Phase::Render, [] {
        ServerState& st = state();
        fillFrame(st.frame);
        st.backend->Render(st.frame);
    }));
    s.hooks.push_back(w.AddHook(Phase::Shutdown, [] {
        auto& st = state();
        for (int id : st.hooks) World::Get().RemoveHook(id);
        st.hooks.clear();
        st.renderers.clear();
        st.cameras.clear();
        st.particles.clear();
        detail::resetRenderSettings();
    }));
}

}  // namespace engine
