#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/View.h"

struct SDL_Renderer;
struct SDL_TouchFingerEvent;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace lanehold {

class Application;

/// How the window opens: its size, whether it fills the screen, and whether it is shown at all.
struct WindowSettings {
    /// Without it: 3:2, as large as fits the display well.
    std::optional<Size> pixels = {};
    bool fullscreen = false;
    /// Needs no display and is never shown.
    bool offscreen = false;
};

/// The desktop's window, with its mouse, fingers and keys.
class SdlWindow : public View {
public:
    /// Null, with the reason in `error`, when there is no display or no accelerated drawing.
    static std::unique_ptr<SdlWindow> open(const WindowSettings& settings, std::string& error);
    ~SdlWindow() override;

    Size pixelSize() const override;
    void present() override;
    /// In the title bar and on the terminal: the desktop's own boxes all block.
    void showMessage(const std::string& text, const std::string& title) override;

    /// Takes the bytes of a picture file; anything else leaves the icon as it is.
    void setIcon(std::string_view picture);

    /// Passes on all input that has arrived. Closing the window, SIGINT and SIGTERM end the director.
    void pumpEvents(Application& application);
    /// Sleeps until there is input, or for at most this long. True when there is.
    bool waitForEvent(int milliseconds);

    SDL_Renderer* renderer() const { return renderer_; }

protected:
    bool launchBrowser(const std::string& address) override;

private:
    SdlWindow() = default;
    bool create(const WindowSettings& settings);

    void handle(const SDL_Event& event, Application& application);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event, Application& application);
    Vec2 mouseToPixel(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    /// Touch ids by SDL's finger ids.
    std::map<long long, int> fingers_;
    bool inBackground_ = false;
};

}  // namespace lanehold
