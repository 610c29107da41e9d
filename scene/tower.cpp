// The 3D part of the scene: sky, camera, colour schemes, the tower root with
// its game manager and top platform, and the ball with its controller.
#include "engine/audio/audio_source.h"
#include "engine/audio/generated_sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"
#include "gameplay/colorManager.h"
#include "gameplay/layer_templates.h"
#include "gameplay/tower_content.h"
#include "scene/effects.h"
#include "scene/feel.h"
#include "scene/meshes.h"
#include "scene/scene_parts.h"

namespace scene::detail {

namespace {

using engine::GameObject;
using engine::Vector3;

engine::AudioSource* sound(GameObject* go, const char* clip) {
    auto* source = go->AddComponent<engine::AudioSource>();
    source->setClip(engine::audio::sounds::ByName(clip));
    source->setPlayOnAwake(false);
    return source;
}

void buildCamera(Built& b) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->setFieldOfView(feel::kCameraFov);
    camera->setClearFlags(engine::CameraClearFlags::Skybox);
    // The menu pose: the camera's start clip carries it to the play pose.
    cam->transform()->setPosition({0, feel::kBallStartHeight + feel::kYoffset, -50});
    cam->transform()->setRotation(engine::Euler(feel::kCameraPitch, 0, 0));
    b.camera = cam;
    b.follow = cam->AddComponent<MainCamera>();
    // The menu holds the view; the start clip hands over to the follow.
    b.follow->isFolloving = false;
    b.follow->Yoffset = feel::kYoffset;
}

void buildSchemes(Built& b) {
    GameObject* schemes = GameObject::Create("colorScheme");
    b.colors = schemes->AddComponent<colorManager>();
    towercontent::ConfigureColorManager(*b.colors);
    b.colors->BGEffects.assign(b.colors->platform.size(), effects::kBackground);
    engine::RenderSettings::setSkybox(towertemplates::Materials().sky);
    engine::RenderSettings::setAmbientLight({0.45f, 0.45f, 0.5f, 1});
}

void buildTower(Built& b) {
    b.towerRoot = GameObject::Create("Tower");
    b.tower = b.towerRoot->AddComponent<BaseManager>();
    towercontent::ConfigureTower(*b.tower);
    GameObject* top = engine::Instantiate(towertemplates::kTopPlatform, Vector3(0, 0, 0),
                                          engine::IdentityQuaternion(), b.towerRoot->transform());
    b.tower->platforms.emplace_back(top);
    b.tower->firstPlatform = top;
    b.tower->mainBranch = GameObject::Create("mainBranch", b.towerRoot->transform());
    // The first built layer goes one spacing below the top platform.
    b.tower->currentYOffset = -15;
    b.tower->rotateSpeed = feel::kRotateSpeed;
    b.tower->maxRotSpeed = feel::kMaxRotSpeed;
    b.tower->minSwipeDistX = feel::kMinSwipeDistX;
    // The background effect copies gather here, behind the tower.
    b.tower->BGEffect = GameObject::Create("BGEffect");
}

void buildBall(Built& b) {
    GameObject* ball = GameObject::Create("Ball");
    ball->setTag("mc");
    ball->transform()->setPosition({0, feel::kBallStartHeight, -towertemplates::kBallPathRadius});
    ball->transform()->setLocalScale(Vector3(feel::kBallScale));

    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->setMass(1);
    body->setDrag(feel::kStartDrag);
    // The tower turns under the ball: the ball itself only goes up and down.
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionX |
                         engine::RigidbodyConstraints::FreezePositionZ |
                         engine::RigidbodyConstraints::FreezeRotation);
    auto* collider = ball->AddComponent<engine::SphereCollider>();
    collider->setRadius(feel::kBallRadius);
    auto material = std::make_shared<engine::PhysicMaterial>("Ball");
    material->bounciness = 0.9f;
    material->bounceCombine = engine::PhysicMaterialCombine::Maximum;
    collider->setSharedMaterial(material);

    b.ball = ball;
    b.level = ball->AddComponent<LevelManager>();
    LevelManager& lm = *b.level;
    lm.colorSchemen = b.colors;
    lm.dropMoney = towertemplates::kDropCoin;
    lm.startDrag = feel::kStartDrag;
    lm.finalDrag = feel::kFinalDrag;
    lm.mat = material;
    lm.crown = sound(ball, "crown");
    lm.diamond = sound(ball, "diamond");
    lm.pass = sound(ball, "pass");
    lm.splash = sound(ball, "splash");
    lm.gbreak = sound(ball, "break");
    lm.sbreak = sound(ball, "smash");
    lm.openg = sound(ball, "coin");
    lm.death = sound(ball, "death");
    lm.levelColor = {1.f, 0.45f, 0.4f, 1};

    // Effects left where they were made, effects that ride with the ball,
    // the flying pieces of broken layers, the background cells.
    lm.wEffS = GameObject::Create("wEffS");
    lm.wEffM = GameObject::Create("wEffM", ball->transform());
    lm.wPlatforms = GameObject::Create("wPlatforms");
    lm.tikto = GameObject::Create("tikto");
    lm.tikto->transform()->setPosition({0, 0, 0});
    effects::ConfigureBall(lm, ball, b.camera);

    engine::Physics::setGravity({0, feel::kGravity, 0});
}

}  // namespace

void BuildWorld(Built& b) {
    buildCamera(b);
    buildSchemes(b);
    buildTower(b);
    buildBall(b);
    b.follow->mc = b.ball;
    BuildSkins(b);
}

}  // namespace scene::detail
