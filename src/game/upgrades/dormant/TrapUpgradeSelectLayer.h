#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TableView.h"
#include "game/battle/dormant/LevelLayer.h"
#include "game/config/TrapUpgradeConfig.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class MenuItem;
class ProgressTimer;
class ResourceManager;
class Sprite;

/// What the selector's grid shows of one trap. The start values answer for a trap that it does not know.
struct TrapUpgradeData {
    std::string trapUID;
    /// How many more may be built, of `maxNum`. It can be negative.
    int remainNum = 0;
    int maxNum = 0;
    /// A text key.
    std::string uName;
    int gradeLevel = 1;
    std::string imagePath;
    bool maxLevel = false;
    bool trapLock = false;
};

/// Lists the traps of `TrapUpgradeConfig` in two rows that scroll as one, with the building cooldown and the offer to
/// end it. A tap on a trap opens `TrapUpgradeLayer`.
class TrapUpgradeSelectLayer : public UIBase, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr Size kCellSize{320, 230};

    static TrapUpgradeSelectLayer* create() { return makeAutoreleased<TrapUpgradeSelectLayer>(); }

    bool init() override;
    /// Once, after loading. It hides the screen.
    void initData(LevelLayer* levelLayer, LevelScene* scene, ResourceManager* resources, ConfigManager* config);
    void reloadData();
    void loadTrapData();
    void setdiamondNum(int gems);
    void setGoldNum(int gold);

    void initCooldownTime();
    virtual void updateCooldownTime(float dt);
    /// In seconds; negative once the end is past.
    int calRemainCooldownTime() const;
    void setCooldownState(bool ready, int remainSeconds);
    void setCooldownTime(int remainSeconds);

    /// These two leave `out` alone for an unknown id. The name is translated.
    void getUName(const std::string& id, std::string& out) const;
    void getImagePath(const std::string& id, std::string& out) const;
    int getLevel(const std::string& id) const { return dataOf(id).gradeLevel; }
    int getReaminNum(const std::string& id) const { return dataOf(id).remainNum; }
    int getMaxNum(const std::string& id) const { return dataOf(id).maxNum; }
    bool isMaxLevel(const std::string& id) const { return dataOf(id).maxLevel; }
    bool isTrapLock(const std::string& id) const { return dataOf(id).trapLock; }
    static bool isLock(const std::string& conditionId);

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

    int numberOfCells(TableView&) override { return (trapCount_ + 1) / kRowCount; }
    Size cellSizeForIndex(TableView&, int) override { return kCellSize; }
    TableViewCell* cellForIndex(TableView& table, int index) override;
    void cellTouched(TableView& table, TableViewCell& cell) override;
    void tableScrolled(TableView& table) override;

private:
    static constexpr int kRowCount = 2;

    const TrapUpgradeData& dataOf(const std::string& id) const;
    TrapUpgradeData describeTrap(const std::string& id, const TrapUpgradeConfig::trapAttributeItem& tracks) const;
    void buildProgressBar();
    void buildRows(Size panelSize);
    void reloadRows();
    int priceOfEnding(int remainSeconds) const;
    void stopCooldown();

    void onCooldownItem();
    void onCloseItem();
    void doNothing() {}

    BitmapLabel* goldLabel_ = nullptr;
    BitmapLabel* gemLabel_ = nullptr;
    Sprite* panel_ = nullptr;
    BitmapLabel* cooldownTitle_ = nullptr;
    BitmapLabel* cooldownTime_ = nullptr;
    BitmapLabel* cooldownPrice_ = nullptr;
    MenuItem* cooldownButton_ = nullptr;
    Sprite* progressFrame_ = nullptr;
    Sprite* runningPicture_ = nullptr;
    Sprite* readyPicture_ = nullptr;
    Sprite* readyIcon_ = nullptr;
    ProgressTimer* progressBar_ = nullptr;
    /// The top row, then the bottom one.
    std::array<TableView*, kRowCount> rows_{};

    LevelLayer* levelLayer_ = nullptr;
    LevelScene* scene_ = nullptr;
    ResourceManager* resources_ = nullptr;
    ConfigManager* config_ = nullptr;

    std::map<std::string, TrapUpgradeData> traps_;
    /// Column by column, top before bottom.
    std::vector<std::string> gridOrder_;
    int trapCount_ = 1;
    int cooldownLength_ = 0;
    /// Each gem ends this many minutes of the cooldown, or what is begun of them.
    int minutesPerGem_ = 5;
};

}  // namespace lanehold
