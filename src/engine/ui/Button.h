#pragma once

#include <string>
#include <utility>

#include "engine/scene/Layer.h"

namespace lanehold {

/// What menu items and control buttons share: a normal, a selected and a disabled look, of which one shows, centred
/// behind the other children. The normal look stands in for one that is missing. A button is anchored at its centre,
/// and its colour and opacity multiply into all below it.
class Button : public Layer {
public:
    /// Also gives the button the look's size.
    void setNormalImage(Node* look);
    void setSelectedImage(Node* look) { replaceLook(selectedLook_, look); }
    void setDisabledImage(Node* look) { replaceLook(disabledLook_, look); }
    Node* getNormalImage() const { return normalLook_; }
    Node* getSelectedImage() const { return selectedLook_; }
    Node* getDisabledImage() const { return disabledLook_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Selected is the pressed look.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// How far the children that are not looks, such as a caption, sink while the button is selected.
    void setPressShift(Vec2 shift) { pressShift_ = shift; }

    /// The handler that the button's layout names, as it is written there. It lets a tool tell buttons apart.
    void setHandlerName(std::string name) { handlerName_ = std::move(name); }
    const std::string& getHandlerName() const { return handlerName_; }

    void setContentSize(Size size) override;

protected:
    Button();

    /// Whether a touch at this world point would press the button.
    bool isPressableAt(Vec2 point) const { return enabled_ && isShown() && containsWorldPoint(point); }

private:
    void replaceLook(ObjRef<Node>& slot, Node* look);
    bool isLook(const Node* node) const;
    void arrangeLooks();

    ObjRef<Node> normalLook_;
    ObjRef<Node> selectedLook_;
    ObjRef<Node> disabledLook_;
    std::string handlerName_;
    Vec2 pressShift_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace lanehold
