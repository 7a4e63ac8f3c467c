/*
 * Plays a talk line by line over the battle. initShow takes the line at lineIndex_, sets its
 * pictures, types its text through the scheduled updateLabel, colours part of it and plays its
 * voice. A tap that began on the line raises lineIndex_ and calls initShow again; after the last
 * line the screen hides itself and passes on to the subclass through onTalkEnded. talkPath_,
 * lineIndex_ and lineCount_ carry the talk from tap to tap.
 */
#include "game/hud/TalkScreen.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/TalkConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"

namespace lanehold {
namespace {

constexpr const char* kTypewriter = "updateLabel";
constexpr double kSecondsPerLine = 0.6;
constexpr int kLoopedVoice = 2;

// Anything but three values means no colour. Each value is cut to eight bits, so 256 would become
// 0.
std::optional<Color3> colorOf(const std::vector<int>& values) {
    if (values.size() != 3) return std::nullopt;
    return Color3{static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
                  static_cast<std::uint8_t>(values[2])};
}

/// A voice is heard also while the sound effects are switched off.
void playVoice(const TalkConfig& line) {
    // Types 0 and 1 play once; type 2 loops until onTouchEnded stops all effects.
    if (line.soundPath.empty() || line.soundPlayType < 0 || line.soundPlayType > kLoopedVoice) return;
    audio().playEffect(line.soundPath, line.soundPlayType == kLoopedVoice);
}

}  // namespace

bool TalkScreen::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool TalkScreen::bindMember(const MemberBinding& member) {
    return member.to("talkLabel", talkLabel_) || member.to("talkFrame", talkFrame_) ||
           member.to("leftPeople", leftPeople_);
}

void TalkScreen::initShow(const std::string& talkPath) {
    // onTouchEnded passes the same path again and relies on this test to keep the index it has
    // just raised.
    if (talkPath != talkPath_) {
        talkPath_ = talkPath;
        lineIndex_ = 0;
    }
    const auto* lines = ConfigManager::shared()->getTalkConfigs(talkPath_);
    lineCount_ = lines ? static_cast<int>(lines->size()) : 0;
    if (lineIndex_ >= lineCount_) return;

    const TalkConfig& line = *(*lines)[static_cast<std::size_t>(lineIndex_)];
    if (lineIndex_ == 0 && tapsEnabled_) holdWhileAppearing();
    showPictures(line);
    if (talkLabel_) {
        startTyping(localText(line.content));
        // Must follow startTyping, which throws away the glyphs of the line before and makes the
        // ones to be coloured.
        highlight(line);
    }
    playVoice(line);
    playAnimation("line");
}

void TalkScreen::showPictures(const TalkConfig& line) {
    showSpeaker(leftPeople_, line.leftPer, line.leftClr);
    ResourceManager::shared()->updateSpriteTextureByImagePath(talkFrame_, line.bubble);
}

void TalkScreen::showSpeaker(Sprite* speaker, const std::string& imageKey, const std::vector<int>& tint) {
    if (!speaker) return;
    ResourceManager::shared()->updateSpriteTextureByImagePath(speaker, imageKey);
    if (const auto color = colorOf(tint)) speaker->setColor(*color);
}

void TalkScreen::startTyping(const std::string& text) {
    // Fresh glyphs are white, also when the same text comes twice.
    talkLabel_->removeAllChildren();
    talkLabel_->setUnwrappedString(text);
    const Children& glyphs = talkLabel_->getChildren();
    if (glyphs.empty()) {
        // The line before may still be typing, and its timer must not run on over an empty label.
        unschedule(kTypewriter);
        return;
    }
    for (Node* glyph : glyphs) glyph->setVisible(false);
    typedPosition_ = 0;
    // Typing counts positions up to the last glyph's tag, so a gap in the tags costs an empty
    // tick. Tags 0, 1 and 3 give an interval of 0.6 / 3 = 0.2 seconds and four ticks, the third
    // showing nothing.
    lastPosition_ = glyphs.back()->getTag();
    const double interval = kSecondsPerLine / static_cast<double>(glyphs.size());
    schedule(kTypewriter, static_cast<float>(interval), [this](float) { updateLabel(); });
}

void TalkScreen::updateLabel() {
    if (Node* glyph = talkLabel_->getChildByTag(typedPosition_)) glyph->setVisible(true);
    if (++typedPosition_ > lastPosition_) unschedule(kTypewriter);
}

void TalkScreen::highlight(const TalkConfig& line) {
    const Children& glyphs = talkLabel_->getChildren();
    const auto color = colorOf(line.fontClr);
    // endIndex is inclusive, so with ten glyphs it may be 9 at most. Equal indices colour nothing.
    const bool isRange =
        line.beginIndex >= 0 && line.beginIndex < line.endIndex && line.endIndex < static_cast<int>(glyphs.size());
    if (!color || !isRange) return;
    for (Node* glyph : glyphs) {
        if (glyph->getTag() >= line.beginIndex && glyph->getTag() <= line.endIndex) glyph->setColor(*color);
    }
}

void TalkScreen::holdWhileAppearing() {
    UIBase::holdWhileAppearing(*this, standsWholeAfter("line"));
}

void TalkScreen::setAllVisable(bool visible) {
    // Needs tapsEnabled_ as it was before this call, so the assignment below has to stay last.
    if (visible && !tapsEnabled_ && isVisible()) holdWhileAppearing();
    for (Node* element : std::initializer_list<Node*>{talkLabel_, talkFrame_, leftPeople_}) {
        if (element) element->setVisible(visible);
    }
    tapsEnabled_ = visible;
}

void TalkScreen::dismiss() {
    setVisible(false);
    lineIndex_ = 0;
}

bool TalkScreen::onTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    if (acceptsTap()) readingTouches_.push_back(touch.getId());
    return true;
}

void TalkScreen::onTouchEnded(const Touch& touch) {
    // Forgotten before any return; an id left behind would let a later touch with the same id
    // count as begun on the line.
    const bool beganOnLine = std::erase(readingTouches_, touch.getId()) > 0;
    // A second finger may lift after the first has ended the talk.
    if (!isVisible()) return;
    audio().stopAllEffects();
    // A finger put down while the camera panned, before the line showed, has not read it.
    if (!acceptsTap() || !beganOnLine) return;
    // With three lines, index 2 ends the talk. With none, 0 < -1 fails, and the first tap that
    // counts ends it.
    if (lineIndex_ < lineCount_ - 1) {
        ++lineIndex_;
        initShow(talkPath_);
    } else {
        dismiss();
        // The battle comes back from under the box, where the next tap of a hand busy with the talk would fall.
        UIBase::holdWhileAppearing(*LevelScene::shared());
        onTalkEnded(touch);
    }
}

void TalkScreen::handBackBattle() {
    RoadLevelLayer* battle = RoadLevelLayer::shared();
    if (battle->getGameRealEnd()) {
        battle->onChangeState(LS_EndDelay, 0);
    } else {
        LevelScene::shared()->resumeGame();
    }
}

}  // namespace lanehold
