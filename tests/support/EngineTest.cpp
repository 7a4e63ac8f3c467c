/*
 * Runs engine tests on a headless platform. The fixture's constructor points all file access at a
 * temporary folder, starts the director with an empty scene and steps past the first frames, so a
 * test body begins with a running engine. The log is collected in memory meanwhile, and its tail
 * is printed after a failure. Pixel tests read colours from the picture that the last `render`
 * took.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/Process.h"
#include "platform/sdl/SdlPixels.h"

namespace lanehold {

// The sink holds `this`, so the object must outlive its time as the sink; the destructor puts the
// previous one back first. `lines_` is declared before `previous_` and so exists before a line can
// arrive.
LogCapture::LogCapture() : previous_(setLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    setLogSink(previous_);
    if (!testing::Test::HasFailure()) return;
    constexpr std::size_t kShown = 40;
    // The `min` keeps the unsigned subtraction from wrapping: 100 lines start at 60, 12 lines at
    // 0.
    for (std::size_t i = lines_.size() - std::min(lines_.size(), kShown); i < lines_.size(); ++i)
        std::cout << "log: " << lines_[i] << '\n';
}

bool LogCapture::has(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

EngineTest::EngineTest(Size pixels, Drawing drawing) : HeadlessPlatform(pixels, drawing) {
    files::setRoot(folder());
    files::addSearchPath(folder());
    files::setWritablePath(folder());

    view().fitDesignToHeight(View::kDefaultDesignSize);
    Director::shared().attachView();
    scene_ = Scene::create();
    Director::shared().runWithScene(scene_);
    // The director shortens the frame after a scene switch; let that one pass.
    step();
    step();
}

void EngineTest::useBakedResources() {
    files::addSearchPath(executableFolder() + "/Resources");
}

// `path` is relative, since it is appended to the folder. A failed assertion leaves only this
// function, and the test goes on.
void EngineTest::writeFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(folder() + path).parent_path());
    ASSERT_TRUE(std::ofstream(folder() + path, std::ios::binary) << bytes) << path;
}

void EngineTest::writePicture(const std::string& path, int width, int height, Color4 color) {
    writePicture(path, width, height, std::vector(static_cast<std::size_t>(width) * height, color));
}

void EngineTest::writePicture(const std::string& path, int width, int height, std::vector<Color4> pixels) {
    // Makes the subfolders; the PNG then takes the place of the empty file.
    writeFile(path, "");
    ASSERT_TRUE(savePng({width, height, std::move(pixels)}, folder() + path)) << path;
}

void PixelTest::TearDown() {
    const char* pictures = std::getenv("LANEHOLD_TEST_PICTURES");
    if (!pictures) return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = formatText("%s.%s.png", test.test_suite_name(), test.name());
    // Names of parameterized tests contain slashes, which would otherwise be read as folders.
    std::replace(name.begin(), name.end(), '/', '-');
    savePicture(std::filesystem::path(pictures) / name);
}

Color3 PixelTest::pixel(float x, float y) const {
    // World points count up from the bottom, picture rows down from the top: at a height of 480, y
    // = 0.5 reads row 479.
    return picture_.at(static_cast<int>(x), picture_.height - 1 - static_cast<int>(y)).rgb();
}

testing::AssertionResult PixelTest::shows(Vec2 point, Color3 expected) const {
    constexpr int kTolerance = 3;
    const Color3 actual = pixel(point.x, point.y);
    if (std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)}) <=
        kTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << point << " shows " << actual << ", not " << expected;
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    // This is the straight distance, not one per axis: 3 off in x and 4 in y needs a tolerance of
    // 5.
    if (actual.distanceTo(expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size() << " at " << rect.origin();
}

std::ostream& operator<<(std::ostream& out, Color3 color) {
    return out << formatText("#%02x%02x%02x", color.r, color.g, color.b);
}

std::vector<std::string> printedLines(const std::function<void(std::FILE*)>& write) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    write(out);
    // `text` and `size` are final only once the stream is closed, so `write` must leave it open.
    // The buffer is then ours to free.
    std::fclose(out);
    std::istringstream printed(std::string(text, size));
    std::free(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    return lines;
}

}  // namespace lanehold
