#pragma once

#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "Cache.h"
#include "Support.h"

namespace lanehold::bake {

/// The Resources folder. A ledger in it holds the key of every file baked there, so that only what changed is written
/// and only the baker's own files are ever removed. `put` may be called from any thread.
class Output {
public:
    explicit Output(fs::path folder);

    /// Whether the last bake ran to its end on sources with this key, and all it made is still there.
    bool isBakedFrom(const std::string& sourcesKey) const;

    /// Provides the file `path`, calling `make` only if the file there has another key.
    void put(const Place& source, const fs::path& path, const std::string& key, const Maker& make);
    void put(const Place& source, const fs::path& path, std::string_view bytes);

    /// Removes what earlier bakes provided and this one did not, and says what was done.
    void finish(const std::string& sourcesKey);

private:
    /// A file that the output holds, and what it was made from.
    struct Provided {
        std::string key;
        fs::path source;
    };

    void note(const std::string& path, const std::string& key);

    fs::path folder_;
    fs::path ledgerFile_;
    std::map<std::string, std::string> oldKeys_;
    std::mutex mutex_;
    std::map<std::string, Provided> provided_;
    std::ofstream ledger_;
    int written_ = 0;
};

}  // namespace lanehold::bake
