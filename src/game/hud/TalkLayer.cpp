/*
 * Adds a second speaker, two faces and a picture to the shared talk screen, and gives the battle
 * back when the talk ends. Each override calls its TalkScreen counterpart first and then treats
 * its own sprites the same way.
 */
#include "game/hud/TalkLayer.h"

#include <initializer_list>

#include "engine/scene/Sprite.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/TalkConfig.h"
#include "game/core/ResourceManager.h"
#include "game/hud/MonsterBar.h"

namespace lanehold {

bool TalkLayer::bindMember(const MemberBinding& member) {
    return TalkScreen::bindMember(member) || member.to("picView", picView_) || member.to("rightPeople", rightPeople_) ||
           member.to("leftFace", leftFace_) || member.to("rightFace", rightFace_) || member.to("skipBtn", skipBtn_);
}

void TalkLayer::setAllVisable(bool visible) {
    TalkScreen::setAllVisable(visible);
    // Sprites the layout did not bind are still null and are passed over.
    for (Sprite* element : {picView_, rightPeople_, leftFace_, rightFace_, skipBtn_}) {
        if (element) element->setVisible(visible);
    }
}

void TalkLayer::showPictures(const TalkConfig& line) {
    TalkScreen::showPictures(line);
    showSpeaker(rightPeople_, line.rightPer, line.rightClr);
    const ResourceManager* resources = ResourceManager::shared();
    resources->updateSpriteTextureByImagePath(leftFace_, line.leftFeel);
    resources->updateSpriteTextureByImagePath(rightFace_, line.rightFeel);
    resources->updateSpriteTextureByImagePath(picView_, line.imagePath);
}

void TalkLayer::onTalkEnded(const Touch& touch) {
    // While the first tutorial waits for a summon, the closing tap may be that summon.
    MonsterBar* bar = MonsterBar::shared();
    // The talk claimed this touch when it began, so the bar is called directly. That happens
    // before handBackBattle, while the battle is still in its tutorial state.
    if (bar && isTutorialStage(kSummonTutorialStage) && RoadLevelLayer::shared()->isTeach()) bar->onTouchBegan(touch);
    handBackBattle();
}

}  // namespace lanehold
