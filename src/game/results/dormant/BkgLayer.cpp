/*
 * Fills three condition rows and passes the releases of three buttons on to the owner. The layout
 * supplies the nodes through bindMember() and the handlers through resolveControlHandler(), and
 * onEnter() then gives each button its priority and tag. The three button handlers meet in
 * report(), which filters the event, logs it and calls the owner's selector_ with the sender. The
 * row setters likewise all end in setCondition().
 */
#include "game/results/dormant/BkgLayer.h"

#include <array>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

/// What `setShowData` writes: a condition and its progress and goal.
struct SampleRow {
    const char* condition;
    int progress;
    int goal;
};

// One entry for each panel row, in row order. setShowData() indexes this table up to kRows, so the
// two sizes must change together.
constexpr std::array<SampleRow, 3> kSampleRows{{
    {"Win the battle", 0, 1},
    {"Keep the camp above half its health", 0, 50},
    {"Defeat enemies", 0, 30},
}};

}  // namespace

BkgLayer::~BkgLayer() {
    // The log lines of this class say PausePopLayer, so that is the name to search for in a trace.
    logLine("~PausePopLayer");
}

bool BkgLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

void BkgLayer::onEnter() {
    // Before the buttons enter below, so that they register with it.
    const std::array<std::pair<ControlButton*, int>, 3> buttons{
        {{menuItem_, Tag_Menu}, {restartItem_, Tag_Restart}, {resumeItem_, Tag_Resume}}};
    for (const auto& [button, tag] : buttons) {
        // A button that the layout did not bind is skipped, and the others are still set up.
        if (!button) continue;
        button->setTouchPriority(kScreenTouchPriority);
        // The tag is how the owner tells the buttons apart in its single callback, so these values
        // must keep matching ButtonTag.
        button->setTag(tag);
    }
    UIBase::onEnter();
}

bool BkgLayer::bindMember(const MemberBinding& member) {
    return member.to("title", title_) || member.to("day", day_) || member.to("firstStar", rows_[0].star) ||
           member.to("secondStar", rows_[1].star) || member.to("thirdStar", rows_[2].star) ||
           member.to("firstCondition", rows_[0].condition) || member.to("secondCondition", rows_[1].condition) ||
           member.to("thirdCondition", rows_[2].condition) || member.to("firstProgress", rows_[0].progress) ||
           member.to("secondProgress", rows_[1].progress) || member.to("thirdProgress", rows_[2].progress) ||
           member.to("menuItem", menuItem_) || member.to("restartItem", restartItem_) ||
           member.to("resumeItem", resumeItem_);
}

LayoutHandler BkgLayer::resolveControlHandler(std::string_view name) {
    return exactHandlers(name, {{"onMenuItemUp", &BkgLayer::onMenuItemUp},
                                {"onRestartItemUp", &BkgLayer::onRestartItemUp},
                                {"onResumeItemUp", &BkgLayer::onResumeItemUp}});
}

void BkgLayer::setFirstCondition(const char* condition, const char* progress, bool shown) {
    setCondition(0, condition, progress, shown);
}

void BkgLayer::setSecondCondition(const char* condition, const char* progress, bool shown) {
    setCondition(1, condition, progress, shown);
}

void BkgLayer::setThirdCondition(const char* condition, const char* progress, bool shown) {
    setCondition(2, condition, progress, shown);
}

void BkgLayer::setCondition(int row, const char* condition, const char* progress, bool shown) {
    // The row must be 0 to 2, since operator[] checks nothing. The const reference protects the
    // three pointers, not the nodes they lead to.
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    showIfBound(cells.condition, shown);
    // A null text is written as an empty one, because a string cannot be built from a null
    // pointer. Texts are replaced even when the row is hidden, so no old text stays behind in it.
    showText(cells.condition, condition ? condition : "");
    showIfBound(cells.progress, shown);
    showText(cells.progress, progress ? progress : "");
    showIfBound(cells.star, shown);
}

void BkgLayer::setShowData() {
    for (int row = 0; row < kRows; ++row) {
        const SampleRow& sample = kSampleRows[static_cast<std::size_t>(row)];
        // The second row, for example, reads "0/50". The string lives until the end of the pass,
        // so the pointer from c_str() stays valid throughout the call below.
        const std::string progress = formatText("%d/%d", sample.progress, sample.goal);
        setCondition(row, sample.condition, progress.c_str(), true);
    }
}

void BkgLayer::callbackRemoveActionWhenDidAction(Node* node) {
    if (node) logLine("PausePopLayer::callbackRemoveActionWhenDidAction");
}

void BkgLayer::onMenuItemUp(Node* sender, ControlEvent event) {
    report("PausePopLayer::onMenuItemUp", sender, event);
}

void BkgLayer::onRestartItemUp(Node* sender, ControlEvent event) {
    report("PausePopLayer::onRestartItemUp", sender, event);
}

void BkgLayer::onResumeItemUp(Node* sender, ControlEvent event) {
    report("PausePopLayer::onResumeItemUp", sender, event);
}

// A control button reports its press as well; the buttons act on the release over them.
void BkgLayer::report(const char* trace, Node* sender, ControlEvent event) {
    if (event != ControlEvent::UpInside) return;
    logLine("%s", trace);
    logLine("touch tag: %d", sender ? sender->getTag() : -1);
    // The log lines above appear even when no callback is set. selector_ holds a raw pointer to
    // its target, so the owner must outlive this layer's use of it or first call setCallbackFunc()
    // with a null target.
    if (target_ && selector_) selector_(sender);
}

}  // namespace lanehold
