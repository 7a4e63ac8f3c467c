/*
 * Writes baked files and records their keys in a ledger, which lets a later bake skip the ones
 * that still match. The constructor loads the old ledger, put() compares against it and appends to
 * it as files change, and finish() deletes leftovers and rewrites it compactly. finish() takes no
 * lock, so it must run after the last put() has returned.
 */
#include "Output.h"

#include <algorithm>
#include <cstdio>

namespace lanehold::bake {
namespace {

/// The ledger's entry for the folder as a whole.
const std::string kWholeFolder = ".";
const std::string kUnfinished = "unfinished";

}  // namespace

Output::Output(fs::path folder) : folder_(std::move(folder)), ledgerFile_(folder_ / ".ledger") {
    if (!fs::exists(ledgerFile_)) writeFile(ledgerFile_, "");
    for (const std::string& line : linesOf(readFile(ledgerFile_))) {
        // Only the first space separates, so a path may contain spaces but a key may not.
        const auto space = line.find(' ');
        if (space != std::string::npos) oldKeys_[line.substr(space + 1)] = line.substr(0, space);
    }
}

bool Output::isBakedFrom(const std::string& sourcesKey) const {
    const auto whole = oldKeys_.find(kWholeFolder);
    return whole != oldKeys_.end() && whole->second == sourcesKey &&
           std::ranges::all_of(oldKeys_, [&](const auto& entry) { return fs::exists(folder_ / entry.first); });
}

void Output::put(const Place& source, const fs::path& path, const std::string& key, const Maker& make) {
    {
        const std::scoped_lock lock(mutex_);
        // The path is claimed before any work, so two sources for one file stop the bake even if
        // their keys agree.
        const auto [entry, isNew] = provided_.try_emplace(path, Provided{key, source.file});
        if (!isNew) stop(source, path.string() + " is also baked from " + entry->second.source.string());
    }
    const auto old = oldKeys_.find(path);
    if (old != oldKeys_.end() && old->second == key && fs::exists(folder_ / path)) return;

    // Made outside the lock, so that several threads can make files at once while their writing
    // takes turns.
    const std::string bytes = make();
    const std::scoped_lock lock(mutex_);
    // If the bake ends during the write, this entry remains the last for the path, and its key
    // differs from the real one, so the file is made again.
    note(path, kUnfinished);
    writeFile(folder_ / path, bytes);
    note(path, key);
    ++written_;
}

void Output::put(const Place& source, const fs::path& path, std::string_view bytes) {
    put(source, path, digest(bytes), [&] { return std::string(bytes); });
}

// Later lines win, so appending keeps the ledger true wherever a bake is cut short.
void Output::note(const std::string& path, const std::string& key) {
    if (!ledger_.is_open()) {
        ledger_.open(ledgerFile_, std::ios::app);
        ledger_ << kUnfinished << ' ' << kWholeFolder << '\n';
    }
    ledger_ << key << ' ' << path << std::endl;
}

void Output::finish(const std::string& sourcesKey) {
    int removed = 0;
    for (const auto& [path, key] : oldKeys_) {
        if (path == kWholeFolder || provided_.contains(path)) continue;
        note(path, kUnfinished);
        std::error_code ignored;
        removed += fs::remove(folder_ / path, ignored);
    }
    std::string ledger = sourcesKey + ' ' + kWholeFolder + '\n';
    for (const auto& [path, file] : provided_) ledger += file.key + ' ' + path + '\n';
    writeFile(ledgerFile_, ledger);
    std::printf("Baked %d of %zu files, removed %d\n", written_, provided_.size(), removed);
}

}  // namespace lanehold::bake
