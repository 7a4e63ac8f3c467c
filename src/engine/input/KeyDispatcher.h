#pragma once

#include <vector>

namespace lanehold {

class Layer;

enum class Key { Back, Menu };

/// Tells every listening layer of a key, hidden or not, in the order they registered; nobody while the director's
/// `SightGate` holds a shown screen.
class KeyDispatcher {
public:
    void addListener(Layer& layer);
    void removeListener(const Layer& layer);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void dispatch(Key key);

private:
    bool isListening(const Layer* layer) const;

    std::vector<Layer*> listeners_;
    bool enabled_ = true;
};

}  // namespace lanehold
