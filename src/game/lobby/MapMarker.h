#pragma once

#include <array>

#include "game/config/LevelAttributeConfig.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class PlayerInfo;
class Sprite;

/// What flags and holes share: a picture that stands for a level on the map, and the stars won there. The marker's tag
/// names the level. It takes no touches; `BigMapBar` finds the taps.
class MapMarker : public UIBase, public UISoundEffect {
public:
    /// A tag is the chapter times this, plus the stage.
    static constexpr int kTagsPerChapter = 100;

    bool bindMember(const MemberBinding& member) override;

    virtual int getBigLevel() const = 0;
    int getSmallLevel() const { return getTag() % kTagsPerChapter; }
    /// Whether its level can be chosen.
    bool isOpened() const { return isOpened_; }
    /// In the parent's space: as large as the picture, and standing on the marker's position.
    Rect getTapBox() const;

    /// Takes the marker's state, stars and timeline from the profile.
    void refresh(const PlayerInfo& profile);

    int getStarNum() const { return starNum_; }
    void setStarNum(int stars) { starNum_ = stars; }
    void setFirstStar(bool show, bool gold) { setStar(stars_[0], show, gold); }
    void setSecondStar(bool show, bool gold) { setStar(stars_[1], show, gold); }
    void setThirdStar(bool show, bool gold) { setStar(stars_[2], show, gold); }

protected:
    static constexpr int kMaxStars = kStarConditions;

    virtual void showProgress(const PlayerInfo& profile) = 0;

    void setOpened(bool opened) { isOpened_ = opened; }
    void setPicture(const char* imagePath);
    /// Whether the profile's progress has come to this level.
    bool isReached(const PlayerInfo& profile) const;
    /// The look of a level that has been reached: its idle timeline and the stars saved for it.
    void showResult(const PlayerInfo& profile);
    void showStars(int count);

private:
    static void setStar(Sprite* star, bool show, bool gold);

    Sprite* flagSprite_ = nullptr;
    std::array<Sprite*, kMaxStars> stars_{};
    bool isOpened_ = false;
    int starNum_ = 0;
};

}  // namespace lanehold
