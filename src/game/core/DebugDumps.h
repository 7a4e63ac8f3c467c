#pragma once

#include <cstdio>
#include <string>

#include "engine/base/NonCopyable.h"

namespace lanehold {

class Node;

/// A text file that a dump writes. While it is not open, writing does nothing.
class LogFile : NonCopyable {
public:
    ~LogFile() { close(); }

    void open(const std::string& path);
    void write(const std::string& text);
    void close();

private:
    std::FILE* handle_ = nullptr;
};

/// Writes a line, indented by its depth, to the file and to the log.
void logDumpInfo(int depth, std::string text, LogFile* file);
/// One line: the node's class, reference count and texture.
void dumpCurrentNode(Node* node, int depth, LogFile* file);
/// A line for each node below `node`, leaving out the glyphs of bitmap labels.
void dumpNodeChildrenInfo(Node* node, int depth, LogFile* file);
/// Writes the whole tree to "dump.log" in the current directory.
void dumpNodeChildrenInfo(Node* node);

/// Frees the sprite frames, then the textures, that nothing uses.
void clearCache();
/// Lists the loaded textures in "dump_cache.log" in the current directory.
void dumpTextureCache();
/// Logs the timing counters.
void dumpProfile();

}  // namespace lanehold
