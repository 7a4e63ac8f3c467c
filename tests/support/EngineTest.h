#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "platform/HeadlessPlatform.h"
#include "platform/TemporaryFolder.h"

namespace lanehold {

/// Keeps the log from the terminal for as long as it lives, and prints it if the test failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Whether some line holds `text`.
    bool has(std::string_view text) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

/// The real engine on the null renderer, with an empty scene running; `step`, `run`, `tap` and the like come from
/// `HeadlessPlatform`. Files are looked for in a folder of the test's own, which is also the writable one.
class EngineTest : public testing::Test, public HeadlessPlatform {
protected:
    explicit EngineTest(Size pixels = View::kDefaultDesignSize, Drawing drawing = Drawing::Null);

    Scene& scene() { return *scene_; }
    /// Adds a node to the scene and hands it back.
    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene_->addChild(node, zOrder);
        return node;
    }

    /// Lets the baked content answer for every file that the test has not written itself.
    void useBakedResources();
    /// Ends in "/".
    const std::string& folder() const { return folder_.path(); }
    /// Into the test's folder, making subfolders as needed.
    void writeFile(const std::string& path, std::string_view bytes);
    /// A PNG file of one colour, or of `pixels` row by row from the top.
    void writePicture(const std::string& path, int width, int height, Color4 color = {});
    void writePicture(const std::string& path, int width, int height, std::vector<Color4> pixels);

    LogCapture log;

private:
    TemporaryFolder folder_;
    Scene* scene_ = nullptr;
};

/// As `EngineTest`, drawing real pixels at one pixel per point. With LANEHOLD_TEST_PICTURES naming a folder, the last
/// state of each test is saved there to be looked at.
class PixelTest : public EngineTest {
protected:
    explicit PixelTest(Size pixels = View::kDefaultDesignSize) : EngineTest(pixels, Drawing::Offscreen) {}
    void TearDown() override;

    /// Draws the scene for `pixel`.
    void render() { picture_ = snapshot(); }
    /// The colour at a world point in the last `render`.
    Color3 pixel(float x, float y) const;
    /// For `EXPECT_TRUE`: every channel there is within 3 of `expected`.
    testing::AssertionResult shows(Vec2 point, Color3 expected) const;

private:
    Snapshot picture_;
};

/// What `write` prints to the stream it is given, line by line: for reports that a tool writes to a file.
std::vector<std::string> printedLines(const std::function<void(std::FILE*)>& write);

/// For `EXPECT_TRUE`.
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Color3 color);

}  // namespace lanehold
