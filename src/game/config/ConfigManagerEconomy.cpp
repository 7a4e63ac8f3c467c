/*
 * Loads the price, battle resource, diamond, shop and promotion tables and answers the battle
 * resource lookups. Levels and seconds are passed straight to the table object, and a null test in
 * front supplies the answer when that table has not been loaded.
 */
#include "game/config/BattleResourceLevelConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/DiamondProductConfig.h"
#include "game/config/PromotionInfoConfig.h"
#include "game/config/ShopForeverGoodsConfig.h"
#include "game/config/TableFiles.h"

namespace lanehold {

namespace {

// Returned as the price of a limit or speed level when its table is missing. It is high on purpose
// of the lookup's contract: a 0 would make the level look free.
constexpr int kPriceWithoutTable = 1000000;

}  // namespace

void ConfigManager::loadPriceCfg() {
    // Keeps one number from the first data row; the table itself is a temporary that is gone after
    // this statement.
    pricePerSec_ = openTable("monster/price.csv").getInt(CSVTable::kFirstDataRow, "pricePerSec");
}

void ConfigManager::loadBattleResourceLimitConfig() {
    loadTable(resourceLimits_, "battleResource/battleResourceLimit.csv");
}

void ConfigManager::loadBattleResourceSpeedConfig() {
    loadTable(resourceSpeeds_, "battleResource/battleResourceSpeed.csv");
}

void ConfigManager::loadBattleResourceCostConfig() {
    loadTable(resourceCosts_, "battleResource/battleResourceCostConfig.csv");
}

void ConfigManager::loadDiamondConfig() {
    // One object takes both tables, so it is created once, before either is read. Creating it
    // again between the two calls would lose the attribute rows.
    diamondDrops_ = DiamondProductConfig::create();
    diamondDrops_->loadAttributeCfg(openTable("level/diamoendProductConfig.csv"));
    diamondDrops_->loadCommonCfg(openTable("level/diamoendCommonConfig.csv"));
}

void ConfigManager::loadShopForeverGoodsConfig() {
    loadTable(foreverGoods_, "shopGoods/foreverGoods.csv");
}

void ConfigManager::loadPromotionInfoCfg() {
    loadTable(promotions_, "level/promotion.csv");
}

int ConfigManager::getBattleResourceLimit(int level) const {
    return resourceLimits_ ? resourceLimits_->getLimit(level) : 0;
}

const BattleResourceLevelItem* ConfigManager::getBattleResourceLimitItem(int level) const {
    return resourceLimits_ ? resourceLimits_->getItem(level) : nullptr;
}

int ConfigManager::getBattleResourceLimitPrice(int level) const {
    return resourceLimits_ ? resourceLimits_->getPrice(level) : kPriceWithoutTable;
}

int ConfigManager::getBattleResourceSpeed(int level) const {
    return resourceSpeeds_ ? resourceSpeeds_->getSpeed(level) : 0;
}

const BattleResourceLevelItem* ConfigManager::getBattleResourceSpeedItem(int level) const {
    return resourceSpeeds_ ? resourceSpeeds_->getItem(level) : nullptr;
}

int ConfigManager::getBattleResourceSpeedPrice(int level) const {
    return resourceSpeeds_ ? resourceSpeeds_->getPrice(level) : kPriceWithoutTable;
}

int ConfigManager::getTrapEndCDPrice(float seconds) const {
    // Falls back to 0, not to kPriceWithoutTable, so without the cost table ending a cooldown is
    // priced at nothing.
    return resourceCosts_ ? resourceCosts_->getTrapEndCDPrice(seconds) : 0;
}

int ConfigManager::getTrapEndBuildPrice(float seconds) const {
    return resourceCosts_ ? resourceCosts_->getTrapEndBuildPrice(seconds) : 0;
}

}  // namespace lanehold
