#pragma once

#include <map>
#include <string>

namespace lanehold {

/// Mixin of the screens: knows which sound each button handler plays. All of it is silent while effects are off.
class UISoundEffect {
public:
    virtual ~UISoundEffect() = default;

    /// A handler keeps the first sound it was given.
    void addSoundName(const std::string& callbackName, const std::string& soundName);
    /// Leaves `soundName` alone when the handler has no sound.
    void getSoundName(const std::string& callbackName, std::string& soundName) const;

    void playUISoundEffect(const std::string& callbackName) const;
    static void playEffect(const std::string& soundName);

private:
    std::map<std::string, std::string> sounds_;
};

}  // namespace lanehold
