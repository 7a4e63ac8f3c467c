#include "engine/skeleton/SkeletonTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonClip.h"

namespace lanehold {

void SkeletonTracks::Entry::advance(float dt) {
    time += dt;
    reachedEnd = time >= clip->duration && (loop || laps == 0);
    if (reachedEnd) ++laps;

    if (!loop) {
        time = std::min(time, clip->duration);
    } else if (reachedEnd) {
        time = std::fmod(time, clip->duration);
    }
}

bool SkeletonTracks::play(int track, const SkeletonClip& clip, bool loop) {
    if (track < 0 || track >= kMaxTracks) return false;
    if (track >= std::ssize(entries_)) entries_.resize(track + 1);

    const std::uint64_t serial = ++lastSerial_;
    // A loop without length is a pose: it has no laps to announce.
    const bool loops = loop && clip.duration > 0;
    notifyEnded(track, std::exchange(entries_[track], {.clip = &clip, .loop = loops, .serial = serial}));
    if (entries_[track].serial == serial) notify(track, TrackEventType::Start);
    return true;
}

void SkeletonTracks::clear(int track) {
    if (current(track)) notifyEnded(track, std::exchange(entries_[track], {}));
}

const SkeletonClip* SkeletonTracks::current(int track) const {
    return track >= 0 && track < std::ssize(entries_) ? entries_[track].clip : nullptr;
}

void SkeletonTracks::advance(Skeleton& skeleton, float dt) {
    for (Entry& entry : entries_) {
        if (entry.clip) entry.advance(dt);
    }
    apply(skeleton);

    // By index: a listener may add tracks. What it starts has had no step yet, and so nothing to report.
    const std::uint64_t lastStepped = lastSerial_;
    for (int track = 0; track < std::ssize(entries_); ++track) {
        if (entries_[track].clip && entries_[track].serial <= lastStepped) report(track);
    }
}

void SkeletonTracks::applyStartedClips(Skeleton& skeleton) {
    if (lastAppliedSerial_ != lastSerial_) apply(skeleton);
}

void SkeletonTracks::apply(Skeleton& skeleton) {
    for (const Entry& entry : entries_) {
        if (entry.clip) entry.clip->apply(skeleton, entry.time);
    }
    lastAppliedSerial_ = lastSerial_;
}

/// A step that spans several laps reports as one lap: replaying the others would only stack up their sounds.
void SkeletonTracks::report(int track) {
    if (entries_[track].reachedEnd) {
        if (!reportEventsUntil(track, entries_[track].clip->duration)) return;
        if (!notify(track, TrackEventType::Complete)) return;
        if (entries_[track].loop) entries_[track].nextEvent = 0;
    }
    reportEventsUntil(track, entries_[track].time);
}

/// False when the listener took the clip off its track.
bool SkeletonTracks::reportEventsUntil(int track, float time) {
    const auto& keys = entries_[track].clip->events;
    while (entries_[track].nextEvent < keys.size()) {
        const ClipKey<SkeletonEvent>& key = keys[entries_[track].nextEvent];
        if (key.time > time) break;
        ++entries_[track].nextEvent;
        if (!notify(track, TrackEventType::User, &key.value)) return false;
    }
    return true;
}

/// False when the listener took the clip off its track.
bool SkeletonTracks::notify(int track, TrackEventType type, const SkeletonEvent* event) {
    const Entry entry = entries_[track];
    // Called through a copy, so that the listener may replace itself.
    if (const Listener listener = listener_) listener({track, type, entry.clip, event, entry.laps});
    return entries_[track].serial == entry.serial;
}

void SkeletonTracks::notifyEnded(int track, const Entry& ended) {
    if (!ended.clip) return;
    if (const Listener listener = listener_) listener({track, TrackEventType::End, ended.clip, nullptr, ended.laps});
}

}  // namespace lanehold
