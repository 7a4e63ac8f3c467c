#pragma once

#include <string>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LoaderLibrary.h"

namespace lanehold {

/// Lets a layout name the screen class `Screen`.
template <class Screen>
struct UILoader {
    static NodeLoader loader() {
        return [](LayoutEntry&) -> Node* { return Screen::create(); };
    }

    /// Reads a layout without the `UIManager`, knowing no screen class but this one. The screen gets neither its
    /// timeline manager (see `TimelineManager::of`) nor `postLoaded`. Null when the root is of another class.
    static Screen* readAlone(const std::string& className, const std::string& path) {
        LoaderLibrary* loaders = LoaderLibrary::create();
        loaders->add(className, loader());
        return dynamic_cast<Screen*>(LayoutReader(loaders).read(path));
    }
};

}  // namespace lanehold
