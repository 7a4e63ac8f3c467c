/*
 * Looks up the text key of a star condition and fills the icon row with what the battle collected,
 * working from the level's config and BattleLevelDataManager without keeping state of its own.
 */
#include "game/results/BattleSummary.h"

#include <vector>

#include "engine/ui/BitmapLabel.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelProductConfig.h"
#include "game/core/ResourceManager.h"
#include "game/profile/BattleLevelDataManager.h"

namespace lanehold {
namespace {

constexpr const char* kNotCollectedPicture = "texture/pause.pkg/notRequire.png";

}  // namespace

// `index` is not checked and has to be below kStarConditions.
std::string starDescriptionKey(const LevelAttributeItem& level, int index) {
    const auto& stars = level.starCondition;
    const std::array<const std::string*, kStarConditions> ids{&stars.first, &stars.second, &stars.third};
    std::string key;
    ConfigManager::shared()->getStarEvaluationDescription(*ids[index], key);
    return key;
}

void showCollectedItems(const CollectionIcons& icons) {
    const BattleLevelDataManager* battle = BattleLevelDataManager::shared();
    std::vector<std::string> names;
    battle->getCollectionItem(names);
    // With two names, icons 0 and 1 get item pictures and icons 2 to 5 the placeholder; names
    // after the sixth are not shown.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        std::string picture;
        if (i >= names.size()) {
            picture = kNotCollectedPicture;
        } else if (const LevelProductConfig* drops = battle->getProductConfig()) {
            drops->getImagePathForCollect(names[i], picture);
        }
        ResourceManager::shared()->updateSpriteTextureByImagePath(icons[i], picture);
    }
}

}  // namespace lanehold
