#pragma once

#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class MenuItem;
class Sprite;

/// The title: start, the two sound switches and a web link. The back key quits.
class WelcomeLayer : public UIBase, public UISoundEffect {
public:
    static WelcomeLayer* create() { return makeAutoreleased<WelcomeLayer>(); }
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

    /// Shows a ban mark over each switch that is off.
    void initEffectMusic();
    /// Starts the intro and the music.
    void playAni();

    void keyBackClicked() override;
    void keyMenuClicked() override;

private:
    void onTurnEffect();
    void onTurnMusic();
    void onStartGame(Node* sender);
    void onClickWeb();
    void fadeOutCallBack();

    MenuItem* menuEffectItem_ = nullptr;
    MenuItem* menuMusicItem_ = nullptr;
    Sprite* effectBanSprite_ = nullptr;
    Sprite* musicBanSprite_ = nullptr;
    Sprite* backGround_ = nullptr;
    Sprite* bgSp_ = nullptr;
};

/// What follows the title's closing animation.
struct WelcomeAnimCallback {
    /// Builds the game scene with its screens, resources, configuration and profile, and runs it.
    static void onAnimCloseComplete();
};

}  // namespace lanehold
