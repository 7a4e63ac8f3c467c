#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Art.h"
#include "Lua.h"
#include "Page.h"

namespace lanehold::bake {

/// A moment of a clip. Without a clip it is the drawn pose; without a skin, the first.
struct Pose {
    Place askedAt;
    std::string skin;
    std::string clip;
    double time = 0;
};

/// One drawn part of a posed skeleton: its picture, where it stands, how opaque it is and how it blends.
struct PosedPart {
    Element element;
    std::string transform;
    double alpha = 1;
    bool isAdditive = false;
};

/// A clip's name and length, and the moment that a preview sheet marks.
struct ClipSummary {
    std::string name;
    double length = 0;
    /// The clip's telling moment, such as the contact of a blow; 0 if it has none.
    double cue = 0;
};

/// A skeleton's source, compiled. The language itself is SkeletonLanguage.lua.
class Skeleton {
public:
    Skeleton(const fs::path& file, const fs::path& folder, const Art& art, const Cache& cache);

    const fs::path& file() const { return file_; }
    /// Where it is baked to, without an extension.
    const std::string& name() const { return name_; }
    bool isCreature() const { return isCreature_; }
    const std::vector<ClipSummary>& clips() const { return clips_; }
    const std::vector<std::string>& skins() const { return skins_; }

    std::string jbin() const;
    Bundle atlas() const;
    /// What is shown, back to front.
    std::vector<PosedPart> pose(const Pose& pose) const;

private:
    static int readSheet(lua_State* state);
    static int readRig(lua_State* state);
    void pushParts(const Sheet& sheet);
    void readSummary();

    fs::path file_;
    fs::path folder_;
    std::string name_;
    const Art& art_;
    const Cache& cache_;
    std::map<std::string, std::pair<Element, Picture>> parts_;
    std::vector<std::string> usedParts_;
    std::vector<ClipSummary> clips_;
    std::vector<std::string> skins_;
    bool isCreature_ = false;
    /// Holds the compiled skeleton on top of its stack.
    Lua lua_;
    mutable std::mutex luaMutex_;
};

/// The skeletons of the content, each compiled when it is first asked for, from any thread.
class Skeletons {
public:
    Skeletons(const fs::path& content, const Art& art, const Cache& cache);

    std::size_t size() const { return entries_.size(); }
    const Skeleton& at(std::size_t index) const;
    /// The skeleton whose path ends in `name`.
    const Skeleton& find(const std::string& name, const Place& from) const;

private:
    /// A skeleton file, compiled the first time it is asked for.
    struct Entry {
        fs::path file;
        std::once_flag compiled;
        std::unique_ptr<Skeleton> skeleton;
    };

    fs::path folder_;
    const Art& art_;
    const Cache& cache_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace lanehold::bake
