/*
 * Turns the sheets below art/packs into bundles, one for each pack folder, with a property list
 * that tells where each frame lies on its page. Sources are gathered and checked in order first,
 * then drawn in parallel. The property list is written by a function handed along with the bundle,
 * since it needs the finished page.
 */
#include "Studio.h"

#include <map>
#include <set>

#include "Composer.h"

namespace lanehold::bake {
namespace {

/// The game reads these whether or not they hold anything.
const std::set<std::string> kGamePacks{"InGame",  "Traps",    "DropOutItem", "pause",      "Lobby",
                                       "LevelUp", "LevelUp2", "Monster",     "GameResult", "talk"};

// Puts both texts in as they are, without escaping.
std::string entry(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
}

// Frames are never trimmed: the game swaps some of them without applying an offset.
std::string describePack(const Bundle& pack, const Page& page, const std::string& pageName) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    text += "<key>frames</key><dict>\n";
    for (const Picture& picture : pack.pictures) {
        const Area place = page.placeOf(picture);
        const std::string size = '{' + inPoints(place.width) + ',' + inPoints(place.height) + '}';
        // A frame of 30 by 12 points at 4, 8 reads {{4,8},{30,12}}. Its source size equals its
        // size and its offset is zero, as nothing is cut off.
        text += "<key>" + escaped(picture.name) + "</key><dict>" +
                entry("frame", "{{" + inPoints(place.x) + ',' + inPoints(place.y) + "}," + size + '}') +
                entry("offset", "{0,0}") + "<key>rotated</key><false/>" + entry("sourceSize", size) + "</dict>\n";
    }
    return text + "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>" +
           entry("textureFileName", pageName) + "</dict>\n</dict></plist>\n";
}

}  // namespace

Drawing Studio::drawing(const Element& element) const {
    // Unlike the parts of a skeleton, these pictures are composed with the skeletons at hand.
    return Composer(art, &skeletons).picture(element);
}

std::vector<std::string> Studio::packNames() const {
    std::set<std::string> names = kGamePacks;
    const fs::path folder = content / "art/packs";
    for (const Sheet* sheet : art.sheetsBelow(folder)) {
        // Without this check the sheet's own file name would be taken for a pack below.
        if (sheet->file.parent_path() == folder) stop({sheet->file}, "belongs in the folder of a pack");
        // The first step of the path names the pack: Lobby/icons/a.svg belongs to Lobby.
        names.insert(*sheet->file.lexically_relative(folder).begin());
    }
    return {names.begin(), names.end()};
}

Bundle Studio::pack(const std::string& name) const {
    const fs::path folder = content / "art/packs" / name;
    std::vector<std::pair<std::string, Element>> sources;
    std::map<std::string, fs::path> drawnIn;
    for (const Sheet* sheet : art.sheetsBelow(folder)) {
        for (const auto& [id, element] : sheet->pictures()) {
            // A repeated id leaves the earlier entry in place, so the message can name the sheet
            // that had it first.
            const auto [first, isNew] = drawnIn.emplace(id, sheet->file);
            if (!isNew) stop(element.place(), id + " is also drawn in " + first->second.string());
            sources.emplace_back(id + ".png", element);
        }
    }

    // All slots exist before the work starts, so each thread fills its own without a lock and the
    // order stays that of the sources.
    Bundle pack{{folder}, "texture/" + name + ".pkg.plist", std::vector<Picture>(sources.size()), describePack};
    inParallel("the pack " + name, sources.size(), [&](std::size_t i) {
        const auto& [frame, element] = sources[i];
        pack.pictures[i] = Picture(frame, drawing(element), cache);
        if (pack.pictures[i].isEmpty()) stop(element.place(), frame + " draws nothing; a clear picture needs a box");
    });
    return pack;
}

}  // namespace lanehold::bake
