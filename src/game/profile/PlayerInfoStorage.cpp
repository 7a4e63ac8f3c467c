#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelDifficulty.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SavePlayerInfo.h"
#include "object/ObjectFile.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {
namespace {

constinit PlayerInfo::SaveFilter saveFilter = nullptr;

/// A counter of the live profile and its masked twin in the saved one.
struct SavedCounter {
    SafeNum PlayerInfo::*live;
    int SavePlayerInfo::*masked;
};

/// The box and slot-machine timers are left out: they start from 0 in every run.
constexpr SavedCounter kSavedCounters[] = {
    {&PlayerInfo::diamondNum, &SavePlayerInfo::diamondNum},
    {&PlayerInfo::costDiamond, &SavePlayerInfo::costDiamond},
    {&PlayerInfo::diamondDropOutTime, &SavePlayerInfo::diamondDropOutTime},
    {&PlayerInfo::advertisementTime, &SavePlayerInfo::advertisementTime},
    {&PlayerInfo::trapNextUpgradeTime, &SavePlayerInfo::trapNextUpgradeTime},
    {&PlayerInfo::trapUpgradeCooldownTime, &SavePlayerInfo::trapUpgradeCooldownTime},
    {&PlayerInfo::soldierUpgradeCoolTime, &SavePlayerInfo::soldierUpgradeCoolTime},
    {&PlayerInfo::redBtnTimes, &SavePlayerInfo::redBtnTimes},
    {&PlayerInfo::goldBtnTimes, &SavePlayerInfo::goldBtnTimes},
};

constexpr const char* kXml = ".xml";
constexpr const char* kBin = ".bin";

std::string profilePath(const std::string& ending) {
    return files::writablePath() + "playerInfo" + ending;
}

/// What was read from the profile on disk, and whether it was whole.
struct ProfileFile {
    /// Null when there is no profile to go on with.
    oo::OPointer<SavePlayerInfo> saved;
    bool replayed = false;
    /// The file holds something that did not get into `saved`.
    bool damaged = false;
};

ProfileFile readProfileFile() {
    ProfileFile file;
    auto previous = oo::OObject::registerLoadingErrorCallback([&](auto, const std::string&) { file.damaged = true; });
    const oo::OPointer<oo::OObject> root = ObjectFile::loadXmlConfig(profilePath(kXml), &file.replayed);
    oo::OObject::registerLoadingErrorCallback(std::move(previous));

    file.saved = oo::objectCast<SavePlayerInfo>(root);
    if (!file.saved) file.damaged = files::exists(profilePath(kXml));
    // No save writes a count below 0; the load takes such a count as 0.
    for (const SavedCounter& counter : kSavedCounters) {
        if (file.saved && SavePlayerInfo::getValue((*file.saved).*counter.masked) < 0) file.damaged = true;
    }
    return file;
}

/// Keeps both files under a name that no earlier copy has, so that they can still be mended by hand.
bool copyDamagedFilesAside() {
    std::string mark;
    for (int number = 1;
         mark.empty() || files::exists(profilePath(mark + kXml)) || files::exists(profilePath(mark + kBin)); ++number)
        mark = formatText(".damaged-%d", number);

    for (const char* format : {kXml, kBin}) {
        if (!files::exists(profilePath(format))) continue;
        const auto bytes = files::read(profilePath(format));
        if (!bytes || !files::writeFileAtomically(profilePath(mark + format), *bytes)) return false;
    }
    logLine("The profile is damaged. A copy is kept as %s", profilePath(mark + kXml).c_str());
    return true;
}

/// Why saving would do harm in this run; null when it would not.
const char* protectProfileFile(const ProfileFile& file, const PlayerInfo& profile) {
    if (file.replayed) return "it comes from a recording";
    if (profile.trapRecords.empty() || profile.monsterDatas.empty())
        return "the trap list, the monster index or the experience table is missing";
    if (file.damaged && !copyDamagedFilesAside()) return "its damaged file could not be copied aside";
    return nullptr;
}

}  // namespace

void PlayerInfo::loadData() {
    std::printf("********************\nsave path : %splayerInfo.xml \n******************************\n",
                files::writablePath().c_str());

    const ProfileFile file = readProfileFile();
    if (file.saved) {
        takeSaved(*file.saved);
    } else {
        loadDefualtData();
    }
    loaded_ = true;

    const char* reasonNotToSave = protectProfileFile(file, *this);
    if (reasonNotToSave) logLine("The profile will not be saved: %s", reasonNotToSave);
    maySave_ = !reasonNotToSave;
}

void PlayerInfo::loadDefualtData() {
    *this = PlayerInfo();
    openChapter(1, LD_Easy);
    matchRecordsToTables();
}

void PlayerInfo::takeSaved(const SavePlayerInfo& saved) {
    *this = PlayerInfo();
    static_cast<ProfileContent&>(*this) = saved;
    for (const auto& [live, masked] : kSavedCounters)
        (this->*live).setValue(std::max(SavePlayerInfo::getValue(saved.*masked), 0));

    if (!battleLevel) battleLevel = oo::makeObject<BattleLevel>();
    // Without its first stage nothing at all could be played.
    if (!findStage(1, 1)) openChapter(1, LD_Normal);
    matchRecordsToTables();
}

/// Leaves one record for each line of the tables, in the tables' order.
void PlayerInfo::matchRecordsToTables() {
    const ConfigManager& config = *ConfigManager::shared();

    TrapRecord::Array traps = std::exchange(trapRecords, {});
    for (int index = 0; index < config.getTrapNum(); ++index)
        trapRecords.emplace_back(findOrAddRecord(traps, &TrapRecord::trapUpgradeID, config.getTrapUpgradeID(index)));

    MonsterTypeExpData::Array monsters = std::exchange(monsterDatas, {});
    for (int index = 0; index < config.getMonsterTypeNum(); ++index) {
        const MonsterIndexConfig* type = config.getMonsterIndexConfig(index);
        if (type && config.getMonsterExpConfig(type->typeName))
            monsterDatas.emplace_back(findOrAddRecord(monsters, &MonsterTypeExpData::name, type->typeName));
    }
}

void PlayerInfo::saveData() {
    if (!maySave_) return;

    SavePlayerInfo saved;
    fillSaved(saved);
    if (saveFilter) saveFilter(saved);
    VFileSystemEngine fileSystem;
    for (const auto& [ending, type] : {std::pair{kXml, oo::FT_Xml}, {kBin, oo::FT_Bin}}) {
        const std::string path = profilePath(ending);
        if (!saved.saveToFile(&fileSystem, path, type)) logLine("The profile could not be saved to %s", path.c_str());
    }
}

void PlayerInfo::setSaveFilter(SaveFilter filter) {
    saveFilter = filter;
}

void PlayerInfo::fillSaved(SavePlayerInfo& saved) const {
    static_cast<ProfileContent&>(saved) = *this;
    for (const auto& [live, masked] : kSavedCounters)
        saved.*masked = SavePlayerInfo::getValue((this->*live).getValue());
}

}  // namespace lanehold
