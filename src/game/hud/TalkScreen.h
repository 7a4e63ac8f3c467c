#pragma once

#include <string>
#include <vector>

#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class Sprite;
class TalkConfig;

/// What the story talk and the tutorial talk share: the lines of a talk file, typed out one per tap, over a battle
/// that gets no touch meanwhile. The layout's timeline "line", if it has one, runs as each line begins. A line goes on
/// only for a tap that began while it was on show, and the box, as it comes into sight, and the battle, as it comes
/// back from under the box, take no touch before a person could have seen them.
class TalkScreen : public UIBase {
public:
    bool init() override;
    bool bindMember(const MemberBinding& member) override;

    /// Shows the present line of that talk; another talk than the last starts at its first. A talk without lines
    /// shows nothing new and ends with the next tap.
    virtual void initShow(const std::string& talkPath);
    /// Shows or hides the elements, and lets taps advance the talk only while they show.
    virtual void setAllVisable(bool visible);
    /// Hides the talk, read or not: the next one starts at its first line.
    void dismiss();

    /// Whether a tap would advance the talk now.
    virtual bool acceptsTap() const { return tapsEnabled_; }
    const std::string& getTalkPath() const { return talkPath_; }
    int getLineIndex() const { return lineIndex_; }
    BitmapLabel* getTalkLabel() const { return talkLabel_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { std::erase(readingTouches_, touch.getId()); }

protected:
    virtual void showPictures(const TalkConfig& line);
    /// The last line was tapped away, and the screen is hidden.
    virtual void onTalkEnded(const Touch& touch) = 0;

    /// Resumes the battle, or lets one that is decided come to its end.
    static void handBackBattle();
    /// Without a whole colour the speaker keeps the tint of the line before.
    static void showSpeaker(Sprite* speaker, const std::string& imageKey, const std::vector<int>& tint);

private:
    void startTyping(const std::string& text);
    void updateLabel();
    void highlight(const TalkConfig& line);
    /// The box has come into sight.
    void holdWhileAppearing();

    BitmapLabel* talkLabel_ = nullptr;
    Sprite* talkFrame_ = nullptr;
    Sprite* leftPeople_ = nullptr;

    std::string talkPath_;
    int lineIndex_ = 0;
    int lineCount_ = 0;
    bool tapsEnabled_ = true;
    /// Touches that began while a line was on show.
    std::vector<int> readingTouches_;
    int typedPosition_ = 0;
    int lastPosition_ = 0;
};

}  // namespace lanehold
