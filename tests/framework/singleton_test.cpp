/*
 * Exercises three ways to reach a single manager: one created on demand and kept under a root
 * across loads, one built anew from a registered template on every load, and one merely found in
 * the scene. Small creator components ask for the singleton in their Awake, so loading a scene
 * triggers the creation, and reloads show what is kept, renewed or lost. Registries and static
 * fields live outside any single test, so a check for "none yet" depends on what the process has
 * created before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/game_object.h"
#include "framework/Debug.h"
#include "framework/SingletonManager.h"
#include "framework/qzutil/ApplicationT.h"
#include "framework/qzutil/SingletonDynamicManager.h"
#include "framework/qzutil/SingletonManager.h"
#include "tests/framework/world_fixture.h"

namespace {

// The application object: kept for the whole process.
class KeptApp : public qzutil::ApplicationT<KeptApp> {
public:
    // Counted per object, so 1 means this instance was initialised once; the tests also count the
    // instances to rule out a second one.
    int initialised = 0;

protected:
    bool OnInitialize() override {
        ++initialised;
        return ApplicationT::OnInitialize();
    }
};

// Made from its template on every load; a stale read answers from its last state.
class Lang : public qzutil::SingletonDynamicManager<Lang> {
public:
    Lang() = default;
    int state = 0;
    bool detached = false;

protected:
    // The new object starts with the default field values, so what a stale read should still know
    // has to be copied by hand. A field added to Lang is lost here unless it is assigned too.
    std::unique_ptr<Lang> MakeLastStateCopy() const override {
        std::unique_ptr<Lang> copy(new Lang(DetachedCopyOf{*this}));
        copy->state = state;
        copy->detached = true;
        return copy;
    }

private:
    using SingletonDynamicManager::SingletonDynamicManager;
};

// Has no template registered.
class Orphan : public qzutil::SingletonDynamicManager<Orphan> {};

// Its template lacks the component.
class Hollow : public qzutil::SingletonDynamicManager<Hollow> {};

// Shows whether anything inside a template woke. The count is static and not reset, so a check for
// zero needs a process where no other code has woken this component.
struct WokeCounter : engine::Behaviour {
    static inline int woke = 0;
    void Awake() override { ++woke; }
};

// The game's own managers: found, never created.
class SceneManagerProbe : public SingletonManager<SceneManagerProbe> {};

// The using declarations make the inherited names public here, so the tests can call the root
// lookup directly.
struct RootProbe : qzutil::SingletonBase {
    using SingletonBase::FindAndCreateManager;
    using SingletonBase::kKeepSuffix;
};

// Wakes first in a scene and reads whatever the accessor answers then.
struct EarlyReader : engine::Behaviour {
    // Static, so the readings outlive the component, which goes away with its scene. On each load
    // Awake overwrites all three; a state of -1 means there was no singleton, while 0 is that of a
    // fresh Lang.
    static inline Lang* seen = nullptr;
    static inline int seenState = -1;
    static inline bool seenDetached = false;
    void Awake() override {
        seen = Lang::Singleton();
        // State and flag are read at once rather than later through seen, because the accessor
        // answers with another object as soon as the replacement exists.
        seenState = seen ? seen->state : -1;
        seenDetached = seen && seen->detached;
    }
};

// Ties the creation to the scene load: every load makes a new creator, whose Awake asks for Lang
// again.
struct LangCreator : engine::Behaviour {
    void Awake() override { Lang::SingletonAndCreate(false, false); }
};

// Asks again on every load as well, but with these arguments KeptApp sits under the kept root, so
// later requests get the existing one.
struct AppCreator : engine::Behaviour {
    void Awake() override { qzutil::SingletonManager<KeptApp>::SingletonAndCreate(false, true); }
};

// Has to run before a scene with a LangCreator is loaded, since the template is looked up by the
// class name during that load.
void registerLangTemplate() {
    engine::World::Get().RegisterPrefab("Lang", [] {
        auto* go = engine::GameObject::Create("Lang");
        go->AddComponent<Lang>();
        return go;
    });
}

// Compares whole lines and sees just those Debug still keeps, so check soon after logging.
bool debugHas(const std::string& line) {
    for (const auto& l : Debug::logList())
        if (l == line) return true;
    return false;
}

using SingletonTest = WorldTest;

TEST_F(SingletonTest, KeptApplicationIsCreatedOnceUnderTheKeptRootAcrossReloads) {
    world().RegisterScene(
        {"Game", [] { engine::GameObject::Create("UIManager")->AddComponent<AppCreator>(); }});
    world().LoadSceneNow("Game");
    KeptApp* app = qzutil::SingletonManager<KeptApp>::Singleton();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->initialised, 1);  // initialised inside its creation
    const int serial = app->base_Index();
    // Two more loads wake two more creators; the serial and the counter taken from the first load
    // must not move.
    reload("Game");
    reload("Game");

    auto all = engine::FindObjectsOfType<KeptApp>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], app);
    EXPECT_EQ(app->base_Index(), serial);
    EXPECT_EQ(app->initialised, 1);
    EXPECT_EQ(app->name(), "KeptApp");
    engine::Transform* root = app->transform()->parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "SingletonManager[KEEP]");
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(root->gameObject()->keptAcrossLoads());
    EXPECT_EQ(qzutil::SingletonManager<KeptApp>::Singleton(), app);
}

TEST_F(SingletonTest, PlacedApplicationIsAdoptedAndMovedUnderTheKeptRoot) {
    engine::SceneDesc scene{"Placed", [] {
                                engine::GameObject::Create("PlacedApp")->AddComponent<KeptApp>();
                                engine::GameObject::Create("UIManager")->AddComponent<AppCreator>();
                            }};
    // The lower number wakes AppCreator ahead of the placed KeptApp, so the request has to find a
    // component that has not woken yet instead of creating a second one.
    scene.wakeOrder = {{std::type_index(typeid(AppCreator)), -1}};
    world().RegisterScene(scene);
    world().LoadSceneNow("Placed");
    step();

    auto all = engine::FindObjectsOfType<KeptApp>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->name(), "PlacedApp");
    ASSERT_NE(all[0]->transform()->parent(), nullptr);
    EXPECT_EQ(all[0]->transform()->parent()->name(), "SingletonManager[KEEP]");
    // Still 1 after the extra frame: adopting the component initialises it, and its own wake must
    // not do so again.
    EXPECT_EQ(all[0]->initialised, 1);
    EXPECT_EQ(qzutil::SingletonManager<KeptApp>::Singleton(), all[0]);
}

TEST_F(SingletonTest, RootLookupIgnoresLetterCase) {
    // The registry key is the lower-cased name with its suffix, so "Pool" and "POOL" both give
    // "pool[keep]". The object keeps the spelling of the first request, and the root that is not
    // kept has the separate key "pool".
    engine::GameObject* a = RootProbe::FindAndCreateManager("Pool", true);
    engine::GameObject* b = RootProbe::FindAndCreateManager("POOL", true);
    engine::GameObject* c = RootProbe::FindAndCreateManager("pool", false);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a->name(), "Pool[KEEP]");
    EXPECT_EQ(c->name(), "pool");
    EXPECT_EQ(qzutil::SingletonBase::singletonManagerList().count("pool[keep]"), 1u);
}

TEST_F(SingletonTest, RegistriesAcrossTwoReloadsKeepTheKeptRootAndRenewTheOther) {
    registerLangTemplate();
    world().RegisterScene({"Game", [] {
                               engine::GameObject::Create("UIManager")->AddComponent<AppCreator>();
                               engine::GameObject::Create("Ball")->AddComponent<LangCreator>();
                           }});
    world().LoadSceneNow("Game");
    // A reference to the live registry, so the lookups after each reload see the renewed entries.
    const auto& roots = qzutil::SingletonBase::singletonManagerList();
    engine::GameObject* kept = roots.at("singletonmanager[keep]").get();
    engine::GameObject* plain = roots.at("singletonmanager").get();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(plain, nullptr);
    // The number is saved because the object dies with the reload: its pointer could no longer be
    // followed, and a new object might even get the same address.
    const uint64_t plainId = plain->instanceId();
    Lang* firstLang = Lang::Singleton();

    for (int load = 0; load < 2; ++load) {
        reload("Game");
        EXPECT_EQ(roots.at("singletonmanager[keep]").get(), kept);
        engine::GameObject* renewed = roots.at("singletonmanager").get();
        ASSERT_NE(renewed, nullptr);
        EXPECT_NE(renewed->instanceId(), plainId);
        EXPECT_EQ(renewed->name(), "SingletonManager");
        EXPECT_FALSE(renewed->keptAcrossLoads());
    }
    // Three loads still leave two entries, because the renewed root replaces the old one under the
    // same key.
    EXPECT_EQ(roots.size(), 2u);
    EXPECT_EQ(engine::FindObjectsOfType<KeptApp>().size(), 1u);
    const auto& objects = qzutil::SingletonBase::singletonObjectList();
    EXPECT_EQ(objects.at("KeptApp").get(), qzutil::SingletonManager<KeptApp>::Singleton());
    EXPECT_EQ(objects.at("Lang").get(), Lang::Singleton());
    EXPECT_NE(Lang::Singleton(), firstLang);
}

TEST_F(SingletonTest, TemplateSingletonIsMadeAtTopLevelAnewOnEveryLoad) {
    registerLangTemplate();
    world().RegisterScene({"Game", [] { engine::GameObject::Create("Ball")->AddComponent<LangCreator>(); }});
    world().LoadSceneNow("Game");
    Lang* first = Lang::Singleton();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->countMethodInitializeCalled(), 1);
    const int firstSerial = first->base_Index();

    reload("Game");
    Lang* second = Lang::Singleton();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->detached);
    // A higher serial shows that this is a newly made object and not the first one carried over;
    // the count below shows that the first is gone.
    EXPECT_GT(second->base_Index(), firstSerial);
    EXPECT_EQ(engine::FindObjectsOfType<Lang>().size(), 1u);
}

TEST_F(SingletonTest, StaleSingletonAnswersFromTheLastStateUntilItsReplacementWakes) {
    registerLangTemplate();
    engine::SceneDesc scene{"Game", [] {
                                engine::GameObject::Create("Ball")->AddComponent<LangCreator>();
                                engine::GameObject::Create("Early")->AddComponent<EarlyReader>();
                            }};
    // Puts the reader ahead of LangCreator. On a reload it therefore runs when the old Lang is
    // gone and the new one is not yet made, the gap this test is about.
    scene.wakeOrder = {{std::type_index(typeid(EarlyReader)), -1}};
    world().RegisterScene(scene);
    world().LoadSceneNow("Game");
    // Needs a process in which no Lang has lived before: once one has, the accessor answers even
    // after Shutdown, as the end of this test shows.
    EXPECT_EQ(EarlyReader::seen, nullptr);  // before the first creation there is none
    Lang::Singleton()->state = 7;
    const int serial = Lang::Singleton()->base_Index();

    reload("Game");
    // The 7 set before the reload comes from the detached copy; the manager made right after it
    // starts again at 0.
    EXPECT_EQ(EarlyReader::seenState, 7);
    EXPECT_TRUE(EarlyReader::seenDetached);
    EXPECT_EQ(Lang::Singleton()->state, 0);  // the new scene's manager
    EXPECT_FALSE(Lang::Singleton()->detached);

    // Between teardown and the next creation the accessor keeps answering.
    Lang::Singleton()->state = 9;
    world().Shutdown();
    ASSERT_NE(Lang::Singleton(), nullptr);
    EXPECT_EQ(Lang::Singleton()->state, 9);
    // The answer now stands for the second Lang, so its serial lies above the one noted from the
    // first.
    EXPECT_GT(Lang::Singleton()->base_Index(), serial);
}

TEST_F(SingletonTest, MissingTemplateLogsOneErrorAndTriesAgainNextTime) {
    EXPECT_EQ(Orphan::SingletonAndCreate(false, false), nullptr);
    EXPECT_TRUE(debugHas("[Error] [SingletonDynamicManager] Error : Template (Orphan) not found."));
    EXPECT_EQ(consoleCount(engine::log::Level::Error,
                           "[Error] [SingletonDynamicManager] Error : Template (Orphan) not found."),
              1);
    EXPECT_EQ(Orphan::Singleton(), nullptr);

    // The failed attempt must not be remembered: once the template is registered, the same call
    // succeeds.
    world().RegisterPrefab("Orphan", [] {
        auto* go = engine::GameObject::Create("Orphan");
        go->AddComponent<Orphan>();
        return go;
    });
    Orphan* made = Orphan::SingletonAndCreate(false, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Orphan::Singleton(), made);
}

TEST_F(SingletonTest, TemplateWithoutTheComponentCountsAsMissingAndNothingInItWakes) {
    world().RegisterPrefab("Hollow", [] {
        auto* go = engine::GameObject::Create("Hollow");
        go->AddComponent<WokeCounter>();
        return go;
    });
    // Taken before the attempt, so an equal count afterwards proves that neither the rejected
    // template copy nor a root object was left behind.
    const size_t before = world().objectCount();
    EXPECT_EQ(Hollow::SingletonAndCreate(true, true), nullptr);
    EXPECT_TRUE(debugHas("[Error] [SingletonDynamicManager] Error : Template (Hollow) not found."));
    EXPECT_EQ(WokeCounter::woke, 0);
    EXPECT_EQ(world().objectCount(), before);
    EXPECT_EQ(engine::GameObject::Find("Hollow"), nullptr);
}

TEST_F(SingletonTest, SceneSingletonFindsTheNewSceneComponentAfterAReload) {
    world().RegisterScene(
        {"Game", [] { engine::GameObject::Create("BaseManager")->AddComponent<SceneManagerProbe>(); }});
    world().RegisterScene({"Empty", [] {}});
    world().LoadSceneNow("Game");
    // Held as a Ref so that its death can be asked about after the reload; a plain pointer would
    // then dangle.
    engine::Ref<SceneManagerProbe> first = SceneManagerProbe::Instance();
    ASSERT_TRUE(first.get());
    EXPECT_EQ(SceneManagerProbe::Instance(), first.get());

    reload("Game");
    EXPECT_TRUE(first.isDead());
    SceneManagerProbe* second = SceneManagerProbe::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->destroyed());

    reload("Empty");
    // The scene holds no such component, and this kind of singleton does not create one, so the
    // answer is null instead of the destroyed object.
    EXPECT_EQ(SceneManagerProbe::Instance(), nullptr);
}

}  // namespace
