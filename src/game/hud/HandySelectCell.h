#pragma once

#include <string>

#include "engine/ui/TableView.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// One trap kind or soldier type on offer before a battle: its icon and level, ticked when chosen, or padlocked.
class HandySelectCell : public TableViewCell {
public:
    static HandySelectCell* create() { return makeAutoreleased<HandySelectCell>(); }

    /// Before anything else.
    void initData(Size size);
    void updateContent(const std::string& imageKey);
    void updateLvValue(int level);
    void updateSel(bool chosen);
    void updateLock(bool locked);

    bool isLock() const;
    Sprite* getContent() const { return icon_; }

private:
    Sprite* icon_ = nullptr;
    BitmapLabel* levelLabel_ = nullptr;
    Sprite* tick_ = nullptr;
    Sprite* padlock_ = nullptr;
};

}  // namespace lanehold
