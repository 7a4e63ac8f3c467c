#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace lanehold {

class LayoutEntry;
class Node;

/// Makes an autoreleased node for an entry of a layout, reading from it what is special to the class. The reader sets
/// what every node has.
using NodeLoader = std::function<Node*(LayoutEntry& entry)>;

/// The classes that a layout may name.
class LoaderLibrary : public Ref {
public:
    /// A library that knows the engine's own classes.
    static LoaderLibrary* create() { return makeAutoreleased<LoaderLibrary>(); }
    LoaderLibrary();

    void add(std::string className, NodeLoader loader);
    /// Null for an unknown class.
    const NodeLoader* find(std::string_view className) const;

private:
    std::map<std::string, NodeLoader, std::less<>> loaders_;
};

}  // namespace lanehold
