/*
 * Fills the detail panel from one `UpgradeLine`: texts, figure, current and next attributes, and
 * the offer to buy or unlock. `prepareFor` adapts the panel to the tab, and `show` then writes the
 * line's values over those of the line before. The two kinds of line share the same rows, but a
 * soldier gives up the first current row to an experience bar. The avatar is made anew for each
 * line, while the bar is made once and kept.
 */
#include "game/upgrades/LevelUpPanel.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressTimer.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/shell/BoundNodes.h"
#include "game/upgrades/UpgradeDisplay.h"

namespace lanehold {
namespace {

constexpr int kAvatarZOrder = 100;
constexpr const char* kExperienceBarImage = "texture/LevelUp2.pkg/expBar.png";
constexpr Vec2 kExperienceBarLift{0, 3};
constexpr float kUnitLetterScale = 0.75f;

/// Hours and minutes, or under an hour minutes and seconds. `units` holds the three letters.
std::string durationText(long seconds, std::string_view units) {
    // The smallest unit is dropped, not rounded: 3725 seconds read "1h2m" with the units "hms".
    // Below an hour, 125 seconds read "2m5s" and 45 read "0m45s".
    if (seconds >= kSecondsPerHour) {
        return formatText("%ld%c%ld%c", seconds / kSecondsPerHour, units[0],
                          seconds % kSecondsPerHour / kSecondsPerMinute, units[1]);
    }
    return formatText("%ld%c%ld%c", seconds / kSecondsPerMinute, units[1], seconds % kSecondsPerMinute, units[2]);
}

}  // namespace

void LevelUpPanel::AttributeRow::show(const UpgradeLevel::Attribute& attribute) {
    // The name key alone decides whether a row is used. The value's text is emptied too, so
    // nothing of the last line stays in a cleared row.
    const bool used = !attribute.nameKey.empty();
    showText(name, localText(attribute.nameKey));
    showText(value, used ? attribute.value : "");
    showIfBound(name, used);
    showIfBound(value, used);
}

bool LevelUpPanel::bindMember(const MemberBinding& member) {
    for (std::size_t row = 0; row < currentRows_.size(); ++row) {
        // The layout numbers its rows from 1, so "m_pCurLvAtrKey1" belongs to row 0. Current and
        // next rows have the same count and share the loop.
        const std::string number = std::to_string(row + 1);
        if (member.to("m_pCurLvAtrKey" + number, currentRows_[row].name) ||
            member.to("m_pCurLvAtrValue" + number, currentRows_[row].value) ||
            member.to("m_pNextLvAtrKey" + number, nextRows_[row].name) ||
            member.to("m_pNextLvAtrValue" + number, nextRows_[row].value)) {
            return true;
        }
    }
    return member.to("m_nFrameNode", frame_) || member.to("m_pAnimLocationSp", avatarAnchor_) ||
           member.to("m_pSelName", name_) || member.to("m_pCurLv", level_) || member.to("m_pCurLvTips", tipsLevel_) ||
           member.to("m_pTipsContent", tipsText_) || member.to("m_pExpBarBack01", experienceBacks_[0]) ||
           member.to("m_pExpBarBack02", experienceBacks_[1]) || member.to("m_pExpBarBack03", experienceBacks_[2]) ||
           member.to("m_pPrice", price_) || member.to("m_pLeftCoolDown", timeLeft_) ||
           member.to("m_pRightCoolDown", nextCooldown_) || member.to("m_pLvUpBtn", levelUpButton_) ||
           member.to("m_pLockMenuItem", unlockButton_) || member.to("m_pDisableSp", notOwnedMark_) ||
           member.to("m_pLvLockSp", lockedMark_) || member.to("m_pLvMaxSp", highestMark_);
}

Node* LevelUpPanel::frame() const {
    return frame_;
}

void LevelUpPanel::clearAttributes() {
    for (AttributeRow& row : currentRows_) row.clear();
    for (AttributeRow& row : nextRows_) row.clear();
}

// A soldier's experience bar takes the place of the first attribute.
void LevelUpPanel::prepareFor(int tab) {
    const bool soldiers = tab == Tab_Soldiers;
    for (Sprite* back : experienceBacks_) showIfBound(back, soldiers);
    if (soldiers) {
        // `showCurrentAttributes` starts a soldier at the second row, so a building's first
        // attribute would stay under the bar if it were not cleared here.
        currentRows_.front().clear();
    } else {
        // Nothing in this class makes the bar visible again by itself: coming back to the soldiers
        // takes a call of `setExperienceBarVisible(true)`.
        setExperienceBarVisible(false);
    }
}

void LevelUpPanel::show(const UpgradeLine& line) {
    showText(name_, localText(line.current().nameKey));
    showText(tipsText_, localText(line.current().instructionKey));
    showText(level_, std::to_string(line.level()));
    showText(tipsLevel_, std::to_string(line.level()));
    showAvatar(line);
    showCurrentAttributes(line);
    showNextAttributes(line);
    showOffer(line);
    if (line.kind() == UpgradeLine::Kind::Soldier) showExperience(line);
}

void LevelUpPanel::removeAvatar() {
    // The figure has to leave its parent before the reference is dropped, or the frame would go on
    // showing it.
    if (avatar_) avatar_->removeFromParent();
    avatar_ = nullptr;
}

void LevelUpPanel::showAvatar(const UpgradeLine& line) {
    // Comes before the checks, so the last line's figure goes even when no new one can be made.
    removeAvatar();
    if (!frame_ || !avatarAnchor_) return;
    const UpgradeLevel::Figure& figure = line.current().figure;
    const bool soldier = line.kind() == UpgradeLine::Kind::Soldier;
    avatar_ = createUpgradeFigure(figure, soldier ? FigureEntry::AtOnce : FigureEntry::Growing);
    if (!avatar_) return;
    avatar_->setPosition(avatarAnchor_->getPosition() + figure.offset);
    frame_->addChild(avatar_, kAvatarZOrder);
}

void LevelUpPanel::showCurrentAttributes(const UpgradeLine& line) {
    const auto& attributes = line.current().attributes;
    // A level without attributes leaves the rows untouched; `clearAttributes` is there to empty
    // them.
    if (!attributes) return;
    const std::size_t firstRow = line.kind() == UpgradeLine::Kind::Soldier ? 1 : 0;
    for (std::size_t row = firstRow; row < currentRows_.size(); ++row) {
        // For a soldier, attribute 0 goes to row 1, attribute 1 to row 2 and so on. Rows and
        // attributes are equal in number, so a soldier's last attribute has no row here.
        currentRows_[row].show((*attributes)[row - firstRow]);
    }
}

void LevelUpPanel::showNextAttributes(const UpgradeLine& line) {
    // At the highest level there is nothing to come, and with the first level still locked there
    // is no owned level to compare with, so old values must not stay.
    if (line.isAtHighestLevel() || line.isFirstLevelLocked()) {
        for (AttributeRow& row : nextRows_) row.clear();
        return;
    }
    if (!line.current().attributes || !line.next() || !line.next()->attributes) return;

    for (std::size_t row = 0; row < nextRows_.size(); ++row) {
        UpgradeLevel::Attribute attribute = (*line.next()->attributes)[row];
        // A building's next value stands under the current level's name, so a row that has no name
        // now stays empty. A soldier keeps the next level's own names. The attribute is a copy, so
        // the level's data is not changed.
        if (line.kind() != UpgradeLine::Kind::Soldier) attribute.nameKey = (*line.current().attributes)[row].nameKey;
        nextRows_[row].show(attribute);
    }
}

void LevelUpPanel::showOffer(const UpgradeLine& line) {
    // Exactly one of the three states holds, since the highest level rules out the other two. A
    // locked line then shows one of two marks, depending on whether its first level is the locked
    // one.
    const bool highest = line.isAtHighestLevel();
    const bool locked = !highest && line.isLocked();
    const bool forSale = !highest && !locked;

    showIfBound(highestMark_, highest);
    showIfBound(notOwnedMark_, locked && line.isFirstLevelLocked());
    showIfBound(lockedMark_, locked && !line.isFirstLevelLocked());
    showIfBound(unlockButton_, locked);
    showIfBound(levelUpButton_, forSale);
    if (levelUpButton_) levelUpButton_->setEnabled(forSale);
    // A locked building still shows what its level will cost; a locked soldier shows no price.
    showIfBound(price_, forSale || (locked && line.kind() != UpgradeLine::Kind::Soldier));

    if (highest) {
        showText(nextCooldown_, "");
        return;
    }
    // The price and cooldown of the step to the next level are kept with the current level.
    showGemPrice(price_, line.current().price);
    showText(nextCooldown_, localText("$_coolDownFormat") + durationText(line.current().cooldownSeconds, "hms"));
}

void LevelUpPanel::showExperience(const UpgradeLine& line) {
    // The bar is made when the first soldier is shown and then kept. Without a frame or a first
    // background there is nowhere to place it, and the next soldier tries again.
    if (!experienceBar_) {
        if (!frame_ || !experienceBacks_.front()) return;
        experienceBar_ =
            ProgressTimer::createBar(ResourceManager::shared()->createSpriteByImagePath(kExperienceBarImage));
        experienceBar_->setPosition(experienceBacks_.front()->getPosition() + kExperienceBarLift);
        frame_->addChild(experienceBar_);
    }
    // The bar counts in percent, so a share of 0.25 becomes 25. The highest level shows a full
    // bar, whatever the share.
    experienceBar_->setPercentage(100 * (line.isAtHighestLevel() ? 1 : line.experienceShare()));
}

void LevelUpPanel::setExperienceBarVisible(bool visible) {
    showIfBound(experienceBar_, visible);
}

void LevelUpPanel::showTimeLeft(long seconds) {
    if (!timeLeft_) return;
    constexpr std::string_view kUnits = "HMS";
    const std::string text = seconds > 0 ? durationText(seconds, kUnits) : "0S";
    timeLeft_->setString(text);
    // Anchored at their feet, the smaller letters stand on the same line as the digits.
    for (Node* glyph : timeLeft_->getChildren()) {
        // A glyph's tag serves as the index of its character in the text, so the labels must be
        // read after `setString`.
        const bool isUnit = kUnits.find(text[static_cast<std::size_t>(glyph->getTag())]) != std::string_view::npos;
        glyph->setAnchorPoint({0.5f, 0});
        // Digits are set back to full size too, as a position can change its kind: second in
        // "1H0M" is a letter, second in "59M59S" a digit.
        glyph->setScale(isUnit ? kUnitLetterScale : 1);
    }
}

}  // namespace lanehold
