#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace lanehold {

/// A node that shows a UTF-8 text, is as large as that text and is anchored at its centre.
class Label : public Node {
public:
    virtual void setString(std::string_view text) = 0;
    const std::string& getString() const { return text_; }

protected:
    Label() { setAnchorPoint({0.5f, 0.5f}); }

    /// False when that was the text already.
    bool storeText(std::string_view text) {
        if (text == text_) return false;
        text_ = text;
        return true;
    }

private:
    std::string text_;
};

}  // namespace lanehold
