/*
 * Turns the profile's progress into a flag's picture, stars and timeline, with a separate look for
 * the level to play next.
 */
#include "game/lobby/FlagShow.h"

#include "engine/base/Log.h"

namespace lanehold {

void FlagShow::showProgress(const PlayerInfo& profile) {
    setOpened(isReached(profile));
    // An unreached flag stops here, so its picture and stars stay as they were.
    if (!isOpened()) return playAnimation("qizuo");

    setPicture("texture/Lobby.pkg/normalFlag.png");
    setVisible(true);
    showResult(profile);
}

void FlagShow::showAsCurrent() {
    setPicture("texture/Lobby.pkg/curFlag.png");
    showStars(0);
}

void FlagShow::playStars() {
    if (getStarNum() >= 0 && getStarNum() <= kMaxStars) playAnimation(formatText("FlagShowE%02d", getStarNum()));
}

}  // namespace lanehold
