#pragma once

#include "engine/ui/TableView.h"

namespace lanehold {

class ConfigManager;
class ResourceManager;

/// A cell filled by the first-level picture of an entry of the trap list. While it is selected, a child that its owner
/// has added under `kSelectedLookTag` shows in the picture's place.
class TrapTableViewCell : public TableViewCell {
public:
    static constexpr int kPictureTag = 0;
    static constexpr int kSelectedLookTag = 1;
    static constexpr int kTextTag = 2;
    /// How many are alive.
    static inline int Num = 0;

    TrapTableViewCell();
    ~TrapTableViewCell() override;

    void initData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize);
    void updateData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize);
    void setSelect(bool selected);
    bool isSelect() const { return selected_; }

private:
    bool selected_ = false;
};

}  // namespace lanehold
