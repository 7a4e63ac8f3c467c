/*
 * Opens the desktop's window with an accelerated renderer, and turns SDL's events into touches,
 * keys and changes between background and foreground. `open` sets the hints, starts SDL's video
 * and calls `create`; if a step fails, the destructor clears up what exists. After that
 * `pumpEvents` empties the queue through `handle`, which drops pointer and key input while the
 * window is in the background.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/sdl/SdlPixels.h"

namespace lanehold {
namespace {

constexpr const char* kTitle = "Lanehold";
// Fingers are numbered from 1, so none can share the mouse's touch.
constexpr int kMouseTouch = 0;

/// Where there is no display, SDL quietly falls back to a window that nobody can see.
bool isInvisibleFallback() {
    // The driver's name is null until SDL's video has started, so `open` asks only after a
    // successful start. A driver named by the hint was asked for, and so is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The tighter side of the display decides. With a 3:2 shape on 1920 by 1080 usable, that is the
// height: 0.85 * 1080 = 918, and so 1377 wide. If the display cannot be measured, the design size
// is used.
Size comfortableSize() {
    constexpr float kShareOfDisplay = 0.85f;
    constexpr Size kShape = View::kDefaultDesignSize;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kShape;
    return kShape * (kShareOfDisplay * std::min(display.w / kShape.width, display.h / kShape.height));
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    // A key held down counts once.
    if (event.repeat) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSettings& settings, std::string& error) {
    if (settings.offscreen) {
        // Has to come before the video starts, which is when SDL picks its driver. The override
        // priority also beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would report a finger a second time, as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    std::unique_ptr<SdlWindow> window(new SdlWindow);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || isInvisibleFallback()) {
        error = "there is no display to open a window on";
    } else if (!window->create(settings)) {
        error = std::string("cannot open an OpenGL window: ") + SDL_GetError();
    } else {
        return window;
    }
    return nullptr;
}

bool SdlWindow::create(const WindowSettings& settings) {
    const Size size = settings.pixels.value_or(comfortableSize());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_lroundf(size.width),
                               SDL_lroundf(size.height), flags);
    if (!window_) return false;
    SDL_StopTextInput();
    // Render targets are asked for because `SdlRenderer::createTarget` needs them.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // A refused vsync is no failure; only a missing renderer is.
    if (renderer_ && !settings.offscreen) SDL_RenderSetVSync(renderer_, 1);
    return renderer_ != nullptr;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first, and takes its remaining textures with
    // it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    // Counts real pixels, which on a dense display are more than the window's own units.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_);
}

void SdlWindow::showMessage(const std::string& text, const std::string& title) {
    const std::string message = title.empty() ? text : title + ": " + text;
    std::fprintf(stderr, "lanehold: %s\n", message.c_str());
    // The title "Save" with the text "Done" reads "Lanehold - Save: Done", and stays until the
    // next message.
    SDL_SetWindowTitle(window_, (kTitle + (" - " + message)).c_str());
}

void SdlWindow::setIcon(std::string_view picture) {
    // SDL keeps its own copy of the icon, so the pixels may go at once.
    if (const SdlPixels pixels = decodePixels(picture)) SDL_SetWindowIcon(window_, pixels.get());
}

bool SdlWindow::launchBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;  // Hands the address over as one argument; no shell sees it.
}

void SdlWindow::pumpEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);
}

bool SdlWindow::waitForEvent(int milliseconds) {
    // Given no event to fill, SDL leaves the one it found in the queue for `pumpEvents`.
    return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

void SdlWindow::handle(const SDL_Event& event, Application& application) {
    if (event.type == SDL_QUIT) return Director::shared().end();
    if (event.type == SDL_WINDOWEVENT) return handleWindow(event.window, application);
    // Window events are handled above this check, or the one that ends the background would be
    // dropped too.
    if (inBackground_) return;

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointerDown(kMouseTouch, mouseToPixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointerUp(kMouseTouch, mouseToPixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: pointerMove(kMouseTouch, mouseToPixel(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = keyOf(event.key)) Director::shared().keyDispatcher().dispatch(*key);
            break;
        default: break;
    }
}

void SdlWindow::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
    // SDL gives a finger's place as a fraction of the window: 0.5 across 1600 pixels is 800.
    const Vec2 pixel{event.x * pixelSize().width, event.y * pixelSize().height};

    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest free id: with 1 and 3 in use, the new finger gets 2. The map is sorted
        // by SDL's ids and not by these, so each candidate is checked against all fingers.
        int id = kMouseTouch + 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&id](const auto& finger) { return finger.second == id; }))
            ++id;
        return pointerDown(fingers_.try_emplace(event.fingerId, id).first->second, pixel);
    }
    const auto finger = fingers_.find(event.fingerId);
    // A finger held while the window went to the background was forgotten there. Its later moves
    // and its release are ignored until it touches again.
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return pointerMove(finger->second, pixel);
    // The id is read from the entry, so the entry is erased last.
    pointerUp(finger->second, pixel);
    fingers_.erase(finger);
}

void SdlWindow::handleWindow(const SDL_WindowEvent& event, Application& application) {
    const bool leaves = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_FOCUS_LOST;
    const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    // Minimizing can bring both a lost focus and a minimized event; the flag lets the application
    // hear of it once. Touches are cancelled before the application is told, so none stays down
    // while input is dropped.
    if (leaves && !inBackground_) {
        inBackground_ = true;
        cancelTouches();
        fingers_.clear();
        application.onEnterBackground();
    } else if (returns && inBackground_) {
        inBackground_ = false;
        application.onEnterForeground();
    }
}

// The mouse is reported in window units. In a window 800 units and 1600 pixels wide the factor is
// 2, so (100, 50) becomes (200, 100). The width's factor serves both axes, and a width of 0 counts
// as 1 to avoid dividing by zero.
Vec2 SdlWindow::mouseToPixel(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return Vec2{static_cast<float>(x), static_cast<float>(y)} *
           (pixelSize().width / static_cast<float>(std::max(width, 1)));
}

}  // namespace lanehold
