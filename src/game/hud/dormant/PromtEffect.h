#pragma once

#include <functional>

namespace lanehold {

class Action;

/// The motions of the texts of `PromtLayer`.
class PromtEffect {
public:
    /// Swells to twice the size and back, stays for 2 s and fades out in 2 s, then calls back when given a callback.
    static Action* normalPromtEffect(const std::function<void()>& callback);
    /// The countdown moves by itself, so there is none.
    static Action* countdownPromtEffect() { return nullptr; }
};

}  // namespace lanehold
