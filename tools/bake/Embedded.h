#pragma once

namespace lanehold::bake {

/// A hash of the baker's own sources, so that a changed baker trusts nothing an older one made.
extern const char* const kBakerVersion;
/// The text of SkeletonLanguage.lua.
extern const char* const kSkeletonLanguage;

}  // namespace lanehold::bake
