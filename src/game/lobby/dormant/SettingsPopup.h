#pragma once

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

/// What the settings popup and the two popups it opens share: one instance at a time, reached through `shared()`;
/// hidden when built, shown and hidden at once, and modal while visible.
template <class Popup>
class SettingsPopup : public UIBase, public UISoundEffect {
public:
    /// Null while there is none.
    static Popup* shared() { return shared_; }

    SettingsPopup() { shared_ = static_cast<Popup*>(this); }
    ~SettingsPopup() override {
        if (shared_ == this) shared_ = nullptr;
    }
    bool init() override {
        setTouchEnabled(true);
        setVisible(false);
        return UIBase::init();
    }

    void setShow(bool show) { setVisible(show); }
    bool onTouchBegan(const Touch& /*touch*/) override { return isVisible(); }

private:
    static inline Popup* shared_ = nullptr;
};

}  // namespace lanehold
