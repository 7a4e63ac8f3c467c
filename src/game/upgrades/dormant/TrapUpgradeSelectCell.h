#pragma once

#include <string>

#include "engine/ui/TableView.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class ResourceManager;
class Sprite;
class TrapUpgradeSelectLayer;

/// One trap in the grid of `TrapUpgradeSelectLayer`, from which it takes all that it shows. The "empty" operations
/// are for the gap that an odd number of traps leaves: they hide the cell.
class TrapUpgradeSelectCell : public TableViewCell {
public:
    static TrapUpgradeSelectCell* create() { return makeAutoreleased<TrapUpgradeSelectCell>(); }

    void initData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                  TrapUpgradeSelectLayer* selector, LevelScene* scene, const std::string& trapId);
    void initEmptyData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                       TrapUpgradeSelectLayer* selector, LevelScene* scene, const std::string& trapId);
    void updateData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                    const std::string& trapId);
    void updateDataEmpty(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                         const std::string& trapId);

    std::string getTrapUID() const { return trapUID_; }
    bool getLock() const { return trapLock_; }
    void setLockShow(bool show);

private:
    void buildChildren(Size size);

    std::string trapUID_;
    bool trapLock_ = false;
    TrapUpgradeSelectLayer* selector_ = nullptr;
    LevelScene* scene_ = nullptr;

    BitmapLabel* name_ = nullptr;
    BitmapLabel* level_ = nullptr;
    BitmapLabel* count_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* highestMark_ = nullptr;
    Sprite* lock_ = nullptr;
};

}  // namespace lanehold
