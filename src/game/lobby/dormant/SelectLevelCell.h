#pragma once

#include "engine/ui/TableView.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class ResourceManager;
class SelectLevelLayer;
class Sprite;

/// One stage in the rows of `SelectLevelLayer`: its name, stars and items, or its lock. It reads what it shows from
/// the screen. A recycled cell is refilled in place, never rebuilt.
class SelectLevelCell : public TableViewCell {
public:
    static SelectLevelCell* create() { return makeAutoreleased<SelectLevelCell>(); }

    void initData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize, SelectLevelLayer* screen,
                  LevelScene* scene, int bigLevel, int smallLevel);
    void updateData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize, int bigLevel,
                    int smallLevel);
    /// For a slot that pads a chapter: a complete cell, hidden.
    void initEmptydata(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                       SelectLevelLayer* screen, LevelScene* scene, int bigLevel, int smallLevel);
    void updateDataEmpty() { setVisible(false); }
    /// A full count is drawn red.
    void setState(bool locked, bool passed, bool starsFull, bool collectionFull);
    /// Shows the mark of the stage to play next.
    void setBattleState(bool marked);

    int getBigLevel() const { return bigLevel_; }
    int getSmallLevel() const { return smallLevel_; }
    bool isLock() const { return locked_; }

private:
    void buildChildren(Size size);
    /// Shows the screen's record of the stage.
    void showStage();

    SelectLevelLayer* screen_ = nullptr;
    LevelScene* scene_ = nullptr;
    int bigLevel_ = 0;
    int smallLevel_ = 0;
    bool locked_ = false;

    BitmapLabel* name_ = nullptr;
    BitmapLabel* stars_ = nullptr;
    BitmapLabel* collectionCaption_ = nullptr;
    BitmapLabel* collection_ = nullptr;
    Sprite* passedMark_ = nullptr;
    Sprite* starIcon_ = nullptr;
    Sprite* lockIcon_ = nullptr;
    Sprite* attackMark_ = nullptr;
};

}  // namespace lanehold
