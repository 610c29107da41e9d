#pragma once
// The ball controller on the ball object. This header holds what the player
// state, the currency writer, the coin fly-in and the level builder need of
// it; the ball's motion, collisions and level end add their own members.
//
// The source is split by behaviour:
//   LevelManager_currency.cpp  setPrefs and the coin fly-in
//   LevelManager_effects.cpp   the scene effects the builder and the coins play
//   LevelManager_network.cpp   the network state
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "framework/SingletonManager.h"

class colorManager;
class NewAddCoreText;

// The play state: no run, a run, a won level, a failed level.
enum class userstat { WAITTING = 0, PLAYING = 1, EVENT = 2, DEAD = 3 };

class LevelManager : public SingletonManager<LevelManager> {
public:
    // Statics survive scene reloads.
    static userstat stat;
    static bool go2Next;
    // -1, or the index of a dig-mode reward level.
    static int nextRewards;

    // The ball is in play.
    bool isActive = true;
    // Coins of the current level.
    int tmpLevelCoin = 0;
    // Index into BaseManager::platforms of the layer the ball is on or above.
    int currentPlayformId = 0;

    // Scene values.
    engine::Ref<colorManager> colorSchemen;
    std::string dropMoney;
    engine::Ref<NewAddCoreText> m_newAddCoreText;
    engine::Ref<engine::AudioSource> crown;
    engine::Ref<engine::AudioSource> diamond;
    engine::Ref<engine::GameObject> wEffS;
    std::string wMoneyEffect;
    std::vector<std::string> endScenceEffect;
    std::vector<engine::Ref<engine::GameObject>> frontScenceEffect;

    // The one currency writer: stores an absolute value in the static field
    // and under its key, then refreshes the currency display. A negative
    // value changes nothing and refreshes nothing; the result says whether
    // the value was applied (an unknown name only refreshes, and answers false).
    static bool setPrefs(const std::string& name, int value);

    // Credits Count coins through one invisible crediting object; with goNext
    // the overlay then fades in and the next stage loads.
    void AddDropCoin(int Count, bool goNext, float waitTime, float showTime, bool cal);
    // Credits Count coins through a ring of coins flying to the ball.
    void AddDropCoin2(int Count, float showTime, float waitTime);
    void picMove(const std::string& strName);

    // 4 on mobile data, 1 on a local network, 255 offline.
    static int getNetState();

    void OnPlayMoneyEffect();
    void playScenceEndEffect();
    void playFrontScenceEffect();

private:
    engine::GameObject* makeCoin(engine::Transform* parent, const engine::Vector3& localPosition);
};
