#pragma once

#include <string>
#include <string_view>

#include "engine/base/Cache.h"

namespace lanehold {

class SpriteFrame;
class Texture;

/// The named pictures of a skeleton. The file is UTF-8 text, one statement to a line, with `#` comments:
///
///     page FILE
///     region X Y W H OFFSETX OFFSETY ORIGW ORIGH ROTATED NAME
///
/// A page is a picture, relative to the atlas file, which other atlases may share; the regions after it lie on it.
/// Numbers are points, X and Y from the page's top-left. The offset places the trimmed picture's bottom-left inside
/// the original. A rotated region (1) is stored turned clockwise; W and H are its upright size.
class Atlas : public Ref {
public:
    /// Null, with a log line naming the file, when it or one of its pages is missing or malformed.
    static Atlas* createWithFile(const std::string& path) { return makeAutoreleased<Atlas>(path); }
    bool init(const std::string& path);

    /// Null for an unknown name.
    SpriteFrame* findRegion(std::string_view name) const;

private:
    bool addRegion(Texture* page, std::string_view fields);

    Cache<SpriteFrame> regions_;
};

}  // namespace lanehold
