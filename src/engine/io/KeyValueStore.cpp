/*
 * Keeps the flags in memory and rewrites the whole file on each `setBool`. Both public calls go
 * through `store`, which loads the file on first use and again whenever the writable folder has
 * changed, dropping the former folder's flags from memory.
 */
#include "engine/io/KeyValueStore.h"

#include <tinyxml.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace lanehold::keyValueStore {
namespace {

/// The saved flags of one writable folder.
struct Store {
    std::string path;
    std::map<std::string, bool> flags;
};

/// The store of the present writable folder. What could not be saved is still remembered for the run.
Store& store() {
    static auto& current = *new Store;
    if (const std::string path = files::writablePath() + "preferences.xml"; path != current.path) {
        current = {path, {}};
        // Looking for the file first keeps a run with nothing saved yet from logging an unreadable
        // list.
        if (const std::optional<Property> saved = files::exists(path) ? readPropertyList(path) : std::nullopt) {
            for (const Property& flag : saved->items) current.flags[flag.key] = flag.asBool();
        }
    }
    return current;
}

std::string toXml(const std::map<std::string, bool>& flags) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : flags) {
        std::string escaped;
        TiXmlBase::EncodeString(key, &escaped);
        xml += formatText("  <key>%s</key><%s/>\n", escaped.c_str(), value ? "true" : "false");
    }
    return xml + "</dict>\n</plist>\n";
}

}  // namespace

bool getBool(const std::string& key) {
    const auto& flags = store().flags;
    return flags.contains(key) && flags.at(key);
}

void setBool(const std::string& key, bool value) {
    Store& current = store();
    current.flags[key] = value;
    // The whole map is written, so a flag whose save failed goes out with the next save that
    // succeeds in the same folder.
    if (!files::writeFileAtomically(current.path, toXml(current.flags)))
        logLine("cannot save \"%s\"", current.path.c_str());
}

}  // namespace lanehold::keyValueStore
