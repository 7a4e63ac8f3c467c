/*
 * Each read goes through a fresh LayoutDocument, and the timelines queued in autoplays_ start only
 * once the whole tree is built.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/layout/TimelineManager.h"

namespace lanehold {

LayoutReader::LayoutReader(LoaderLibrary* loaders) : loaders_(loaders) {}

Node* LayoutReader::read(const std::string& path) {
    // Entries left by an earlier read would otherwise start again.
    autoplays_.clear();
    Node* root = LayoutDocument(*this, path).build();
    if (!root) return nullptr;
    for (const auto& [player, timeline] : autoplays_) TimelineManager::of(player)->run(timeline);
    return root;
}

}  // namespace lanehold
