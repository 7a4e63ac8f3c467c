#pragma once

#include <string>

#include "engine/base/ObjRef.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class LoaderLibrary;

/// Knows every screen class by name and reads layout files into ready screens.
class UIManager : public Ref {
public:
    static UIManager* create() { return makeAutoreleased<UIManager>(); }
    /// The manager made last; null before the first.
    static UIManager* shared();

    UIManager();
    ~UIManager() override;
    bool init();

    /// The screen is autoreleased and has had its `postLoaded`. Null, after a log line and a soft assertion, when the
    /// file cannot be read or its root is not a screen. Everything binds on the screen, nothing on the owner who asks.
    UIBase* loadFromFile(const std::string& path, const Ref* owner = nullptr);

    /// The same, and null too when the root is of another class.
    template <class Screen>
    Screen* load(const std::string& path) {
        return dynamic_cast<Screen*>(loadFromFile(path));
    }

    /// For a reader of one's own, such as a check of the content.
    LoaderLibrary* loaders() const { return loaders_; }

private:
    ObjRef<LoaderLibrary> loaders_;
};

}  // namespace lanehold
