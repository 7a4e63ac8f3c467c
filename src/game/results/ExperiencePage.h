#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace lanehold {

class BitmapLabel;
class MemberBinding;
class MonsterTypeExpData;
class Node;
class ProgressTimer;
class Sprite;

/// The result screen's second page: a bar for each soldier type, which runs from the experience it had before the
/// battle to what it has now at one level a second.
class ExperiencePage {
public:
    bool bindMember(const MemberBinding& member);
    /// Once, when the members are bound.
    void buildBars();

    /// Notes the experience that the records have now. Only these types are shown.
    void setOriginExp(const std::map<std::string, MonsterTypeExpData*>& records);
    void fill();
    /// True once every bar has arrived.
    bool advance(float dt);

private:
    static constexpr int kStill = -1;

    /// One unit's row of the experience page.
    struct Slot {
        Sprite* icon = nullptr;
        Sprite* levelUpIcon = nullptr;
        Sprite* lockIcon = nullptr;
        Node* barHolder = nullptr;
        BitmapLabel* gainLabel = nullptr;
        BitmapLabel* levelLabel = nullptr;
        ProgressTimer* backBar = nullptr;
        ProgressTimer* frontBar = nullptr;
    };
    /// Progress and gain are measured in levels.
    struct monsterProData {
        std::string typeName;
        float startProgress = 0;
        /// From 1, or `kStill` for a bar that does not move.
        int startLevel = kStill;
        float gain = 0;
        float endProgress = 0;
    };

    monsterProData fillSlot(const Slot& slot, const MonsterTypeExpData& type, int originExp) const;
    void advanceSlot(const Slot& slot, monsterProData& record, float previousTime) const;
    static void showLevel(const Slot& slot, const std::string& typeName, int level);
    void showFinished(const Slot& slot, const std::string& typeName) const;
    bool isLocked(const std::string& typeName) const;

    std::array<Slot, 6> slots_{};
    /// In the order of the slots.
    std::vector<monsterProData> records_;
    std::map<std::string, int> originExp_;
    std::map<std::string, bool> levelUpLocks_;
    float time_ = 0;
    float longestGain_ = 0;
};

}  // namespace lanehold
