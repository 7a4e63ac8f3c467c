#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace lanehold {

class Skeleton;
struct SkeletonClip;
struct SkeletonEvent;

enum class TrackEventType : int {
    Start = 0,
    /// The clip was replaced or its track cleared.
    End = 1,
    /// A one-shot reached its end, or a loop came round.
    Complete = 2,
    /// An event key was passed.
    User = 3,
};

/// What a track tells its listener: a clip began, was replaced, came to its end or passed an event key.
struct TrackEvent {
    int track = 0;
    TrackEventType type = TrackEventType::Start;
    const SkeletonClip* clip = nullptr;
    /// Only with `User`.
    const SkeletonEvent* event = nullptr;
    /// How often the clip has reached its end.
    int loopCount = 0;
};

/// The clips that a skeleton is playing, one to a track. A higher track applies over a lower one for what it keys.
/// A one-shot stays on its track after it has completed and holds its last pose.
class SkeletonTracks {
public:
    /// It may start and clear tracks; what a replaced clip had still to report is then dropped.
    using Listener = std::function<void(const TrackEvent&)>;

    static constexpr int kMaxTracks = 64;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    /// Starts the clip from its beginning. False for a track outside 0 to `kMaxTracks` - 1.
    bool play(int track, const SkeletonClip& clip, bool loop);
    void clear(int track);
    /// Null for an empty track.
    const SkeletonClip* current(int track) const;

    /// Moves time on, poses the skeleton, and only then reports the events passed.
    void advance(Skeleton& skeleton, float dt);
    /// Shows clips that were started since the last step, without waiting for the next one.
    void applyStartedClips(Skeleton& skeleton);

private:
    /// The clip that one track plays, and how far it has got.
    struct Entry {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        /// Tells this start from every other.
        std::uint64_t serial = 0;
        /// Into the current lap.
        float time = 0;
        int laps = 0;
        /// Whether the last step reached the clip's end.
        bool reachedEnd = false;
        /// The first event key of this lap that has not been reported.
        std::size_t nextEvent = 0;

        void advance(float dt);
    };

    void apply(Skeleton& skeleton);
    void report(int track);
    bool reportEventsUntil(int track, float time);
    bool notify(int track, TrackEventType type, const SkeletonEvent* event = nullptr);
    void notifyEnded(int track, const Entry& ended);

    std::vector<Entry> entries_;
    Listener listener_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t lastAppliedSerial_ = 0;
};

}  // namespace lanehold
