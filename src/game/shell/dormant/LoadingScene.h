#pragma once

#include "engine/scene/Layer.h"

namespace lanehold {

class ResourceManager;

/// A progress bar that fills by one percent at each loading step reported to it. Once full it takes itself away,
/// when it was given the layer that it stands in front of.
class LoadingScene : public Layer {
public:
    static LoadingScene* create(ResourceManager* manager, Node* levelLayer);
    using Layer::init;
    /// Reads every sprite-sheet pack into the manager.
    bool init(ResourceManager* manager);

    /// One step done.
    void loadingCallBack(Node* sender);

private:
    static constexpr int kBarTag = 100;

    Node* levelLayer_ = nullptr;
    int total_ = 100;
    int count_ = 0;
};

}  // namespace lanehold
