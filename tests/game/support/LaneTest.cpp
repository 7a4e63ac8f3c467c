/*
 * Sets up a bare lane and fights on it without the level scene. The `define` methods make table
 * rows whose fields a test may edit, `spawn` and `build` turn rows into units and traps on the
 * road, and `tickFight` moves them all on one clock, `now_`, once a frame. The shared managers
 * outlive each test, so the constructor binds them to this fixture's level and the destructor lets
 * go of it.
 */
#include "game/support/LaneTest.h"

#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Label.h"
#include "game/battle/InputCommand.h"
#include "game/combat/AutoRemoveManager.h"
#include "game/combat/BulletController.h"
#include "game/combat/StrongPointController.h"
#include "game/combat/TrapController.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/hud/HurtNumNode.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/shell/UIManager.h"

namespace lanehold {
namespace {

constexpr int kBodyTrack = 1;
// A kill goal too high to reach, so that neither side wins while a test is counting.
constexpr int kUnreachableGoal = 1'000'000;

// Works on a copy, so a call may start from a temporary or from `{}`. Each clip gets a length of
// 0.25.
TestSkeleton withClips(TestSkeleton skeleton, std::initializer_list<const char*> names) {
    for (const char* name : names) skeleton.clip(name, 0.25f);
    return skeleton;
}

/// Loading a table links all rows of its kind anew by name. This notes the links that a test has set by pointer.
template <class Row, class Link>
void noteLinks(std::vector<std::function<void()>>& restores, const std::vector<Row*>& rows, Link link) {
    for (Row* row : rows) {
        // `std::invoke` takes a member pointer as well as a lambda. The lambda is for the trap's
        // bullet, which sits one level down in `hitInfo`.
        auto& field = std::invoke(link, *row);
        // Holds the field by reference and its present value by copy. The row must therefore keep
        // its address while the table is loaded.
        restores.emplace_back([&field, value = field] { field = value; });
    }
}

template <class Row>
Row& editable(const Row* row) {
    // The manager hands out read-only rows. Editing them in place makes the change visible to all
    // code that looks the row up.
    return *const_cast<Row*>(row);
}

}  // namespace

LaneTest::LaneTest(Drawing drawing) : EngineTest(View::kDefaultDesignSize, drawing), screens_(UIManager::create()) {
    writeLooks();

    level.leftBornPoint = 100;
    level.rightBornPoint = kLaneLength - 100;
    BattleLevelDataManager& battle = *BattleLevelDataManager::shared();
    // Binds the address of the fixture's own `level`, which is why the destructor has to unbind
    // it.
    battle.bindLevel({.row = &level});
    for (const bool playerSide : {true, false}) {
        battle.getCountData(playerSide).initWinOrLoseData(GCT_Kills, kUnreachableGoal, {});
    }

    restartLane();
    // The interval 0 means every frame. `runUntil` relies on this, as `now_` moves nowhere else.
    scene().schedule("fight", 0, [this](float dt) { tickFight(dt); });
}

LaneTest::~LaneTest() {
    AutoRemoveManager::shared()->clearAll();
    BattleLevelDataManager::shared()->bindLevel({});
}

void LaneTest::writeLooks() {
    // The clips cover standing, walking, attacking, being hurt, falling, casting and spawning, so
    // a unit can go through these states with no real artwork.
    loadSkeleton("unit",
                 withClips(TestSkeleton().bone("bullet", kBulletBone).bone("Head", kHeadBone).bone("hit", kHitBone),
                           {"stand", "walk", "run", "attack", "injuryMinor", "injurySerious", "fallMinor_down",
                            "fallMinor_getUp", "fallSerious_down", "fallSerious_getUp", "castStart", "casting",
                            "castEnd", "spawn"}));
    writeFile("unit.lua", "file = 'unit.json' resource = 'unit.atlas' scale = 1 animates = { stand = 'stand' }");
    ConfigManager::shared()->loadNpcAvatarConfig("unit.lua");

    loadSkeleton("bullet", withClips({}, {"normal", "hit", "miss", "explode"}));
    // The box reaches 40 to either side of the trap and 120 up, where the `ui` bone sits.
    loadSkeleton("trap",
                 TestSkeleton().bone("bullet", {0, 60}).bone("ui", {0, 120}).hitBox("touch", {-40, 0, 80, 120}));
    loadSkeleton("VE/goToHeaven/goToHeaven", withClips({}, {"show"}));

    writePicture("fonts/page.png", 8, 8);
    for (const char* font : {"fonts/num03.fnt", "fonts/floatNum.fnt"}) {
        // The fonts have a line height and a page but no glyphs. That is enough here, since
        // `floatingNumbers` reads a label's string and not its picture.
        writeFile(font, "common lineHeight=8\npage id=0 file=\"page.png\"\n");
    }
    writeFile("ccb/lane.ccbi", "return { class = 'UISimple' }");
    writeFile("ccb/Barrack.ccbi", "return { class = 'UIBarrack' }");
}

std::string LaneTest::loadSkeleton(const std::string& name, const TestSkeleton& skeleton) {
    // Makes the folder.
    writeFile(name + ".json", "");
    skeleton.write(name);
    EXPECT_TRUE(ResourceManager::shared()->loadSkeletonData(name + ".json", name + ".atlas")) << name;
    return name + ".json";
}

void LaneTest::restartLane() {
    // Clears what is waiting for removal before the old road goes. Units and traps from before the
    // restart belong to that road, so a test must not use their pointers any longer.
    AutoRemoveManager::shared()->clearAll();
    scene().removeChild(road_);
    road_ = add(RoadNode::create());
    road_->setMaxLength(kLaneLength);
    // Before the background, which would put up a campaign level's buildings.
    road_->startLevel();
    road_->loadBackground("ccb/lane.ccbi", {});
}

void LaneTest::tickFight(float dt) {
    // The clock moves first, so all steps of a frame see the same time. Units go before traps,
    // traps before bullets, and the road comes last.
    now_ += dt;
    road_->forEachMonster(TT_Both, [&](Monster* unit) {
        MonsterController::tickMonsterSpecialEffect(now_, unit);
        MonsterController::tickState(now_, dt, unit);
    });
    const auto tickTrap = [&](Trap* trap) {
        TrapController::tickTrap(now_, dt, trap);
        TrapFSM::tickState(trap, now_, dt);
    };
    road_->forEachTrap(tickTrap);
    road_->forEachStronghold(tickTrap);
    // Passes the result of the tick on to the road. `bullets` returns false at this point because
    // it only looks.
    road_->forEachBullet([&](Bullet* bullet) { return BulletController::tickBullet(now_, dt, bullet, road_); });
    road_->forStrongPoint([&](StrongPoint* point) { StrongPointController::tickState(now_, dt, point); });
    road_->tick(now_, dt);
}

void LaneTest::loadRow(const std::string& name, const std::function<void(const std::string&)>& load) {
    std::vector<std::function<void()>> restores;
    // Without this, a unit whose `bullet` was set by pointer would lose it as soon as the next
    // unit is defined, because its row holds no bullet name to link by.
    noteLinks(restores, unitRows_, &MonsterConfig::bullet);
    noteLinks(restores, unitRows_, &MonsterConfig::attachEffect);
    noteLinks(restores, bulletRows_, &BulletConfig::attachEffect);
    noteLinks(restores, trapRows_, &TrapConfig::attachEffect);
    noteLinks(
        restores, trapRows_, [](TrapConfig & row) -> auto& { return row.hitInfo.bulletConfig; });

    // Tables have up to four header rows, and a later row of the same name replaces an earlier one.
    std::string table = "name\n";
    // Gives five lines in all. With four header rows one line is left as data; with two there are
    // three of the same name, and the last one counts.
    for (int row = 0; row < 4; ++row) table += name + "\n";
    writeFile("row.csv", table);
    load("row.csv");

    // Must come after the load, which is what overwrites the links.
    for (const auto& restore : restores) restore();
}

MonsterConfig& LaneTest::defineUnit(const std::string& name) {
    loadRow(name, [](const std::string& table) { ConfigManager::shared()->loadMonsterConfig(table); });
    MonsterConfig& row = editable(ConfigManager::shared()->getMonsterConfig(name));
    // Joins the list only after its own load, so that later loads keep the links a test sets on
    // it.
    unitRows_.push_back(&row);
    row.avatar = "unit.lua";
    row.career = 1;
    row.health = 100;
    row.height = 1;
    row.walkSpeed = 1;
    row.viewDistance = 4;
    row.attackDistance = row.realAttackDistance = 1;
    // Equal bounds take the chance out of the damage.
    row.minAttack = row.maxAttack = 10;
    row.maxHitNum = 1;
    row.timeBeforeAttack = row.timeAfterAttack = 0.25f;
    row.attackCooldown = 0.5f;
    row.hitFlySpeedScale = 1;
    row.bNoInjury = true;
    return row;
}

MonsterConfig& LaneTest::defineDummy(const std::string& name) {
    MonsterConfig& row = defineUnit(name);
    // With no speed, sight or reach it stays where it is put and serves as a target.
    row.walkSpeed = row.viewDistance = row.attackDistance = row.realAttackDistance = 0;
    return row;
}

BulletConfig& LaneTest::defineBullet(const std::string& name) {
    loadRow(name, [](const std::string& table) { ConfigManager::shared()->loadAllBulletConfig(table); });
    BulletConfig& row = editable(ConfigManager::shared()->getBulletConfig(name));
    bulletRows_.push_back(&row);
    row.json = "bullet.json";
    row.scale = 1;
    row.bAim = true;
    row.speed = 8;
    row.maxDistance = 20;
    row.maxHitNum = row.maxBullet = 1;
    return row;
}

AttachEffect& LaneTest::defineEffect(const std::string& name) {
    loadRow(name, [](const std::string& table) { ConfigManager::shared()->loadAllAttachEffect(table); });
    AttachEffect& row = editable(ConfigManager::shared()->getAttachEffect(name));
    row.duration = 1;
    return row;
}

TrapConfig& LaneTest::defineTrap(const std::string& name) {
    loadRow(name, [](const std::string& table) { ConfigManager::shared()->loadTrapsConfigCsv(table); });
    TrapConfig& row = editable(ConfigManager::shared()->getTrapConfig(name));
    trapRows_.push_back(&row);
    row.trapType = 11;
    row.health = 1000;
    // The skeleton that `writeLooks` loaded; another file has to go through `loadSkeleton` first.
    row.spriteInfo.file = "trap.json";
    row.spriteInfo.scale = row.spriteInfo.speed = 1;
    return row;
}

Monster* LaneTest::spawn(const MonsterConfig& row, TeamType team, float x, float walkHeight) {
    Monster* unit = MonsterController::createNpc(&row);
    unit->setTeamID(team);
    if (team == TT_Player) unit->setUpgradeID(row.name);
    unit->initHaemalStrand(*ResourceManager::shared(), 1);
    unit->getContainer()->setRoad(road_);
    // The height is set before the placing, which is given only x. The state is set up before
    // `Walk` is entered, and at the present `now_`, so that times within the state count from
    // here.
    unit->setWalkHeight(walkHeight);
    unit->placeOnRow(x);
    road_->addMonster(unit);
    MonsterFSM::initState(unit);
    MonsterFSM::enterState(unit, MonsterState::Walk, now_);
    return unit;
}

Trap* LaneTest::build(const TrapConfig& row, TeamType team, float x) {
    // The spot's name is made from the current `maxTrapID`: 7 gives `spot0007`.
    Trap* trap =
        InputCommand::buildTrap(&row, road_, formatText("spot%04d", InputCommand::maxTrapID), {x, kGround}, team);
    trap->setUpgradeID(row.name);
    return trap;
}

Trap* LaneTest::buildCamp(const TrapConfig& row, TeamType team, float x) {
    // Does step by step what `build` leaves to `InputCommand::buildTrap`, because a camp is handed
    // to the road as the stronghold of its team and not put on a spot.
    Trap* camp = InputCommand::createTrap(ResourceManager::shared(), &row);
    camp->getContainer().setRoad(road_);
    camp->reset();
    camp->setTeamID(team);
    camp->setUpgradeID(row.name);
    camp->setStronghold(true);
    TrapFSM::initState(camp);
    road_->setStronghold(camp, team);
    camp->setPosition(x, kGround);
    return camp;
}

bool LaneTest::runUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the time, so a condition that already holds costs no frame, and one
    // met on the last frame still counts. From 3 with 2 seconds to go, it gives up once `now_`
    // reaches 5.
    for (const float limit = now_ + seconds; !done(); step()) {
        if (now_ >= limit) return false;
    }
    return true;
}

bool LaneTest::runUntil(const Monster* unit, MonsterState state, float seconds) {
    // Reads the unit after every frame, so the unit must stay on the road for the whole wait.
    return runUntil([&] { return unit->getState() == state; }, seconds);
}

std::vector<Monster*> LaneTest::units(TeamType team) {
    std::vector<Monster*> found;
    road_->forEachMonster(team, [&](Monster* unit) { found.push_back(unit); });
    return found;
}

std::vector<Bullet*> LaneTest::bullets() {
    std::vector<Bullet*> found;
    road_->forEachBullet([&](Bullet* bullet) {
        found.push_back(bullet);
        return false;
    });
    return found;
}

std::vector<std::string> LaneTest::floatingNumbers() {
    std::vector<std::string> texts;
    for (Node* child : road_->getChildren()) {
        if (!dynamic_cast<HurtNumNode*>(child)) continue;
        // The cast to a reference throws if the first child is not a label, so a change in how the
        // node is built cannot pass unnoticed.
        texts.push_back(dynamic_cast<Label&>(*child->getChildren().front()).getString());
    }
    return texts;
}

std::string LaneTest::animationOf(const Monster* unit) {
    const SkeletonClip* clip = unit->getBody()->getSkeleton()->currentClip(kBodyTrack);
    // Empty when nothing plays on the track.
    return clip ? clip->name : "";
}

int LaneTest::killsBy(TeamType team) {
    // Any team but the player's reads the other side's count. The progress is in kills because the
    // constructor set that kind of goal for both sides.
    return BattleLevelDataManager::shared()->getCountData(team == TT_Player).getGamePro();
}

// Lets a failed check print the state as a number. It stands outside the unnamed namespace, next
// to the type's own, so that GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, MonsterState state) {
    return out << "state " << static_cast<int>(state);
}

}  // namespace lanehold
