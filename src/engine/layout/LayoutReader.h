#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ObjRef.h"

namespace lanehold {

class LoaderLibrary;
class Node;

/// Builds node trees from layout files (docs/layouts.md) and binds them to their roots.
class LayoutReader {
public:
    /// Gives the text for a key; the empty text for an unknown one.
    using Translator = const std::string& (*)(std::string_view key);

    /// For every reader: where the texts that layouts write as "$key" come from.
    static void setTranslator(Translator translator) { translator_ = translator; }

    explicit LayoutReader(LoaderLibrary* loaders);

    /// The autoreleased root, with its `TimelineManager` as its user object. Null when a file is missing or malformed.
    /// A picture, font, text, member or handler that cannot be found only leaves a gap.
    Node* read(const std::string& path);

    /// All that was wrong with the layouts read so far, each naming its file and node. The log has them too.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    friend class LayoutDocument;

    static inline Translator translator_ = nullptr;

    ObjRef<LoaderLibrary> loaders_;
    /// Started last of all, so that no timeline takes another's first values for the layout's own.
    std::vector<std::pair<Node*, std::string>> autoplays_;
    std::vector<std::string> problems_;
};

}  // namespace lanehold
