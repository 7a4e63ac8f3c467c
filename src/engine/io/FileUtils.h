#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finding, reading and writing files. Safe to call from static objects.
namespace lanehold::files {

/// The folder that relative search paths start from. Forgets the search paths.
void setRoot(std::string_view folder);
/// Searched in the order added, and before the root itself.
void addSearchPath(std::string_view folder);

bool isAbsolutePath(std::string_view path);
/// The absolute path of a file or a folder, without "." and ".." steps; a closing "/" stays. What is in no search path
/// resolves into the first. Resolving the result gives it again; the empty path stays empty.
std::string fullPath(std::string_view path);
/// `name` in the folder of `file`: the text of `file` up to its last "/", then `name`.
std::string pathRelativeToFile(std::string_view name, std::string_view file);

/// Only a regular file exists.
bool exists(std::string_view path);
/// The whole of a regular file; nothing, and no log line, when it cannot be read.
std::optional<std::string> read(std::string_view path);

/// Writes a temporary sibling, syncs it and renames it over `path`, creating the folder if need be. On failure the old
/// file is untouched. `path` is taken as it is, not searched for.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

void setWritablePath(std::string_view folder);
/// Absolute; ends in "/".
std::string writablePath();

}  // namespace lanehold::files
