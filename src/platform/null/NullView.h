#pragma once

#include <string>
#include <vector>

#include "engine/scene/View.h"

namespace lanehold {

/// A window that nobody sees. It remembers the messages and web pages it was asked to show.
class NullView : public View {
public:
    explicit NullView(Size pixels) : pixels_(pixels) {}

    Size pixelSize() const override { return pixels_; }
    void present() override {}
    void showMessage(const std::string& text, const std::string& /*title*/) override { messages_.push_back(text); }

    void resize(Size pixels) { pixels_ = pixels; }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<std::string>& webPages() const { return webPages_; }

protected:
    bool launchBrowser(const std::string& address) override {
        webPages_.push_back(address);
        return true;
    }

private:
    Size pixels_;
    std::vector<std::string> messages_;
    std::vector<std::string> webPages_;
};

}  // namespace lanehold
