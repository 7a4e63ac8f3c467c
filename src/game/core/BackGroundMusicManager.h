#pragma once

#include <functional>
#include <string>

namespace lanehold {

class Node;

/// Told, with the fade's target, that a fade has ended. May be empty.
using MusicFadeCallback = std::function<void(Node* target)>;

/// Starts and ends the background music with a fade.
///
/// A fade runs as a child of its target and dies with it. With the music switched off, no target or a negative
/// duration nothing happens at all, and the callback never comes.
class BackGroundMusicManager {
public:
    static BackGroundMusicManager* shared();
    virtual ~BackGroundMusicManager() = default;

    void fadeIn(Node* target, MusicFadeCallback callback, const std::string& musicPath, bool loop, float seconds);
    /// Afterwards the music is stopped and the volume is full again.
    void fadeOut(Node* target, MusicFadeCallback callback, float seconds);
};

}  // namespace lanehold
