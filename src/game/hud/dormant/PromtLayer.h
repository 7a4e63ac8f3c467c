#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace lanehold {

class BitmapLabel;
class LevelScene;

/// Big texts in the middle of the battle: a prompt that swells and fades, and the opening of a level, which is its
/// title, a count of 3, 2, 1 and a last word, after which the level starts. It takes no touches.
class PromtLayer : public ColorLayer {
public:
    static PromtLayer* create() { return makeAutoreleased<PromtLayer>(); }

    /// `owner` is kept for whoever made the layer; the layer never reads it.
    void initData(LevelScene* scene, Node* owner);
    void onEnter() override;

    /// Shows a prompt for about 4.4 s, in place of the one that shows.
    void addNormalPromt(const std::string& text);
    /// Shows the title, counts down and shows the last word, then has the scene start the level.
    void addStartLevelPromt(const std::string& title, const std::string& finalText);
    /// Shows one figure of the countdown for about 1 s.
    void addCountDownPromt(const std::string& text);
    void startPromt(float /*delay*/) {}

private:
    BitmapLabel* promptLabel();
    BitmapLabel* countdownLabel();
    void onPromtEnd();
    void onCountDownEnd();

    LevelScene* scene_ = nullptr;
    Node* owner_ = nullptr;
    BitmapLabel* promptLabel_ = nullptr;
    BitmapLabel* countdownLabel_ = nullptr;
    std::string title_;
    std::string finalText_;
    std::array<std::string, 3> countdown_{"3", "2", "1"};
    bool sequenceRunning_ = false;
    /// 0 while the title shows, then 1 to 3 for the figures of the countdown and 4 for the last word.
    int step_ = 0;
};

}  // namespace lanehold
