#pragma once

#include "engine/ui/TableView.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// One row of the level-up screen's list. `initData` comes before everything else.
class LvUpCell : public TableViewCell {
public:
    static LvUpCell* create() { return makeAutoreleased<LvUpCell>(); }

    void initData(Size size);
    void updateFrame(bool selected);
    void updateContent(const char* imageKey);
    void updateLvValue(int level);
    void updateLock(bool locked);

private:
    Sprite* addPicture(const char* imageKey, Vec2 position);

    Sprite* frame_ = nullptr;
    Sprite* badge_ = nullptr;
    Sprite* icon_ = nullptr;
    BitmapLabel* level_ = nullptr;
    Sprite* lock_ = nullptr;
};

}  // namespace lanehold
