#pragma once

#include <map>
#include <string>

namespace lanehold {

/// Plays the sounds that skeleton animations ask for, and keeps a crowd from playing the same one all at once.
class InGameSound {
public:
    static InGameSound* shared();

    /// Takes the battle clock. A clock that went back is a new battle, in which every sound may play again.
    void tick(float battleTime);
    /// Outside a battle it is heard only on the pause, result and level-up screens. The caller tests the effect switch.
    void playSoundEffect(const std::string& soundName);

private:
    /// False while the name is still busy; otherwise makes it busy for `seconds`.
    bool reserve(const std::string& soundName, float seconds);

    float battleTime_ = 0;
    std::map<std::string, float> until_;
};

}  // namespace lanehold
