/*
 * Writes the scene tree, the texture cache and the timing counters as text. A tree dump walks
 * depth first, and each node's line goes through `logDumpInfo` to both file and log; the cache
 * list goes to its file alone, the profile to the log alone. The outermost function owns the
 * `LogFile`, passes it down by pointer and closes it through its destructor.
 */
#include "game/core/DebugDumps.h"

#include <cstdint>
#include <optional>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ProfileManager.h"

namespace lanehold {
namespace {

constexpr int kIndentPerDepth = 2;
constexpr std::uint32_t kBitsPerByte = 8;
constexpr std::uint32_t kKilobyte = 1024;
constexpr float kMegabyte = kKilobyte * kKilobyte;

// Multiplies before dividing, so that formats below 8 bits per pixel do not round to 0. A texture
// of 512 x 512 at 32 bits gives 1048576 bytes, shown as 1024 KB.
std::uint32_t bytesOf(const Texture& texture) {
    return static_cast<std::uint32_t>(texture.pixelWidth()) * texture.pixelHeight() * texture.bitsPerPixel() /
           kBitsPerByte;
}

std::string describeTexture(const std::string& key, const Texture& texture) {
    using Count = unsigned long;
    // Arguments of a printf-style format are not converted to fit it, so each one is brought to
    // the type that its %lu or %ld names.
    return formatText("lanehold: \"%s\" rc=%lu id=%lu %lu x %lu @ %ld bpp => %lu KB\n", key.c_str(),
                      static_cast<Count>(texture.referenceCount()), Count{texture.id()},
                      static_cast<Count>(texture.pixelWidth()), static_cast<Count>(texture.pixelHeight()),
                      long{texture.bitsPerPixel()}, Count{bytesOf(texture) / kKilobyte});
}

/// The texture a node draws from, when it draws from one: a sprite's picture, a bitmap-font label's page (the
/// inner null when it has none). Empty for other nodes.
std::optional<const Texture*> drawnTexture(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->getTexture();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(node))
        return label->getFont() ? label->getFont()->page() : nullptr;
    return std::nullopt;
}

}  // namespace

void LogFile::open(const std::string& path) {
    // Reopening must first give back the previous handle. The mode empties an existing file.
    close();
    handle_ = std::fopen(path.c_str(), "wt");
}

void LogFile::write(const std::string& text) {
    if (handle_) std::fwrite(text.data(), 1, text.size(), handle_);
}

void LogFile::close() {
    if (handle_) std::fclose(handle_);
    // Makes a second close harmless, such as the destructor's after an explicit one.
    handle_ = nullptr;
}

void logDumpInfo(int depth, std::string text, LogFile* file) {
    // `text` is a copy, so it can be indented in place; depth 3 puts 6 spaces in front.
    text.insert(0, static_cast<std::size_t>(depth) * kIndentPerDepth, ' ');
    file->write(text + "\n");
    // Passed as an argument, not as the format, so a percent sign in a path is printed as it is.
    logLine("%s", text.c_str());
}

void dumpCurrentNode(Node* node, int depth, LogFile* file) {
    // Gives the run-time class, in the compiler's own spelling. `node` must not be null.
    const char* className = typeid(*node).name();
    // The outer test asks whether this kind of node draws from a texture, the inner one whether it
    // has one now. A sprite without a texture still gets "tex=" with nothing after it.
    if (const auto texture = drawnTexture(node)) {
        const char* path = *texture ? (*texture)->path().c_str() : "";
        logDumpInfo(depth, formatText("%s:rc=%d,tex=%s", className, node->referenceCount(), path), file);
    } else {
        logDumpInfo(depth, formatText("%s:rc=%d", className, node->referenceCount()), file);
    }
}

void dumpNodeChildrenInfo(Node* node, int depth, LogFile* file) {
    for (Node* child : node->getChildren()) {
        dumpCurrentNode(child, depth, file);
        // The label itself has its line by now; only the walk into its glyphs is skipped.
        if (!dynamic_cast<const BitmapLabel*>(child)) dumpNodeChildrenInfo(child, depth + 1, file);
    }
}

void dumpNodeChildrenInfo(Node* node) {
    if (!node) return;
    LogFile file;
    file.open("dump.log");
    dumpCurrentNode(node, 0, &file);
    // The walk writes only what lies below `node`, so the root has its own line at depth 0 and its
    // children start at 1.
    dumpNodeChildrenInfo(node, 1, &file);
}

void clearCache() {
    // The order matters when a cached frame holds the last reference to a texture: once the frame
    // is gone, the second call can free the texture too.
    SpriteFrameCache::shared().removeUnused();
    TextureCache::shared().removeUnused();
}

void dumpTextureCache() {
    LogFile file;
    file.open("dump_cache.log");

    const auto& textures = TextureCache::shared().entries();
    std::uint32_t totalBytes = 0;
    for (const auto& [key, texture] : textures) {
        // Sums bytes, not the rounded KB of the lines, so the total can exceed the sum of the
        // figures listed.
        totalBytes += bytesOf(*texture);
        file.write(describeTexture(key, *texture));
    }
    file.write(formatText("lanehold: TextureCache dumpDebugInfo: %ld textures, for %lu KB (%.2f MB)\n",
                          static_cast<long>(textures.size()), static_cast<unsigned long>(totalBytes / kKilobyte),
                          static_cast<float>(totalBytes) / kMegabyte));
}

void dumpProfile() {
    std::string text;
    // The callback appends to a local through a reference, so it may run only while this function
    // does.
    ProfileManager::instance()->getResult(
        [&text](const char* name, float seconds) { text += formatText("%s:%f\n", name, seconds); });
    logLine("profile:\n");
    logLine("%s", text.c_str());
}

}  // namespace lanehold
