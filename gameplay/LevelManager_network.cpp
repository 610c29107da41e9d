/*
 * Maps the platform's reachability to the game's own integer codes; anything but carrier data or
 * local network counts as kOffline.
 */
#include "engine/platform/application.h"
#include "gameplay/LevelManager.h"

int LevelManager::getNetState() {
    switch (engine::Application::internetReachability()) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return 4;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return 1;
        default:
            return kOffline;
    }
}
