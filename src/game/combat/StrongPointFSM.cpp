/*
 * Runs a site in a loop that opens, scans for units and swallows them until a team's quota is
 * full, then rests briefly and closes. Each onTick shown here answers with the next state, or with
 * SPS_Stay to remain. Normal queues unit ids on the Swallow state, which drains them on entry and
 * raises the site's counts; None and Swallow read those counts to decide whether the site is
 * taken. initState must come before enterState and tickState, since it registers the states they
 * work on.
 */
#include "game/combat/StrongPointFSM.h"

#include <utility>

#include "engine/base/Log.h"
#include "game/battle/RoadNode.h"
#include "game/combat/StrongPoint.h"
#include "game/config/MonsterConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/BattleLevelDataManager.h"

namespace lanehold::StrongPointFSM {
namespace {

// Seconds between two scans in Normal, so the lane is not searched on every tick.
constexpr double kCheckInterval = 0.1;
constexpr double kSwallowTime = 1.0;
constexpr double kFullTime = 0.5;

// One full quota is enough, whichever team filled it.
bool isTaken(const StrongPoint* point) {
    return point->isAdimitNumFull(TT_Player) || point->isAdimitNumFull(TT_Enemy);
}

void play(const StrongPoint* point, AnimType animation) {
    if (point->getAvatar()) point->getAvatar()->playAnimition(animation);
}

template <class Self>
using State = stateMachine::Creatable<Self, StrongPointStateBase>;

/// Decides whether the site opens or is taken already.
class None final : public State<None> {
public:
    void onEnter(float /*now*/) override {}
    StrongPointState onTick(float /*now*/, float /*dt*/) override {
        return isTaken(getOwner()) ? SPS_Full : SPS_Normal;
    }
};

/// Stands open and looks for units to take.
class Normal final : public State<Normal> {
public:
    void onEnter(float now) override {
        // A zero wait lets the first scan happen without the usual interval; later scans are
        // kCheckInterval apart.
        nextCheck_.start(now, 0);
        play(getOwner(), AnimType::Walk);
    }

    StrongPointState onTick(float now, float /*dt*/) override {
        if (!nextCheck_.isOver(now)) return SPS_Stay;
        nextCheck_.start(now, kCheckInterval);

        StrongPoint* point = getOwner();
        const float x = point->getPositionX();
        std::vector<Monster*> admitted;
        // Both teams are scanned into one list, but each against its own remaining quota, so a
        // single pass can admit units of both.
        for (const TeamType team : {TT_Player, TT_Enemy})
            getAdmitMonster(point, x + point->getLeftRange(), x + point->getRightRange(), team, admitted);
        if (admitted.empty()) return SPS_Stay;

        logLine("Normal:%d", static_cast<int>(admitted.size()));
        for (Monster* unit : admitted) {
            // getAdmitMonster passes over marked units, so a unit chosen here is not chosen again
            // by a later scan or by another site whose range overlaps.
            unit->setMarkToIgnoreStateChange(true);
            // The queue belongs to the Swallow state, not to this one, and must be filled before
            // the return below causes that state to be entered. Ids are stored instead of pointers
            // because the unit is looked up afresh there.
            point->getStateBase(SPS_Swallow)->queueMonster(unit->getID());
            logLine("monsterid %d", unit->getID());
        }
        return SPS_Swallow;
    }

private:
    stateMachine::Deadline nextCheck_;
};

/// Takes the queued units out of the battle.
class Swallow final : public State<Swallow> {
public:
    void onEnter(float now) override {
        StrongPoint* point = getOwner();
        play(point, AnimType::Attack);
        end_.start(now, kSwallowTime);

        const std::vector<int> queued = takeQueuedMonsters();
        // A unit may have died, begun to escape or left the road since it was queued. Such a unit
        // is skipped and does not use up quota. The count logged below is that of the queued
        // units, so it can be higher than the number admitted.
        for (const int id : queued) {
            Monster* unit = point->getContainer().getRoad()->findMonster(id);
            if (!isMonsterCanBeSwallow(unit)) continue;
            point->addAdimitNum(unit->getTeamID(), 1);
            MonsterFSM::enterState(unit, MonsterState::Escape, now);
        }
        point->getEnterNum();
        logLine("Swallow:%d", static_cast<int>(queued.size()));
    }

    StrongPointState onTick(float now, float /*dt*/) override {
        if (!end_.isOver(now)) return SPS_Stay;
        // The counts were raised on entry, so this already sees the units just taken. With quota
        // left on both sides the site goes back through None to Normal and scans again.
        return isTaken(getOwner()) ? SPS_Full : SPS_None;
    }

private:
    stateMachine::Deadline end_;
};

/// A short rest before the site closes.
class Full final : public State<Full> {
public:
    void onEnter(float now) override {
        logLine("Full");
        play(getOwner(), AnimType::Stand);
        end_.start(now, kFullTime);
    }

    StrongPointState onTick(float now, float /*dt*/) override { return end_.isOver(now) ? SPS_Close : SPS_Stay; }

private:
    stateMachine::Deadline end_;
};

/// Scores the site. When both quotas are filled it goes to the player.
class Close final : public State<Close> {
public:
    void onEnter(float /*now*/) override {
        logLine("Close");
        // Only the player's quota is asked about: if it is not full, the site was closed by the
        // enemy's.
        const bool playerFull = getOwner()->isAdimitNumFull(TT_Player);
        BattleLevelDataManager::shared()->addOccupyScore(1, playerFull);
    }
};

}  // namespace

// Empties the queue while handing it over, so that entering the state again does not process the
// same ids twice.
std::vector<int> StrongPointStateBase::takeQueuedMonsters() {
    return std::exchange(queuedUnits_, {});
}

// Registers a state object for each value except SPS_Stay, which is only an answer meaning no
// change. The current state is cleared first and None is entered last, once every state it can
// lead to is registered.
void initState(StrongPoint* point) {
    using stateMachine::add;
    point->setCurrentState(nullptr);
    add<None>(point, SPS_None);
    add<Normal>(point, SPS_Normal);
    add<Swallow>(point, SPS_Swallow);
    add<Full>(point, SPS_Full);
    add<Close>(point, SPS_Close);
    enterState(point, SPS_None, 0);
}

void enterState(StrongPoint* point, StrongPointState state, float now) {
    stateMachine::enter(point, state, now);
}

void tickState(StrongPoint* point, float now, float dt) {
    stateMachine::tick(point, now, dt);
}

StrongPointStateBase* getState(StrongPoint* point, StrongPointState state) {
    return stateMachine::find(point, state);
}

// Room is counted per call, so units already in the list from the other team do not reduce it.
// With room for 2 and three suitable units, the first two are appended and the third is turned
// away by the count test; the walk itself still runs to its end.
int getAdmitMonster(StrongPoint* point, float x1, float x2, TeamType team, std::vector<Monster*>& admitted) {
    const int room = point->getRemainAdmitNum(team);
    int count = 0;
    point->getContainer().forEachMonster(team, x1, x2, [&](Monster* unit) {
        if (count >= room || unit->getMarkToIgnoreStateChange() || !isMonsterCanBeSwallow(unit)) return;
        if (!point->isAdimitMonster(unit->getConfig()->name, unit->getTeamID())) return;
        admitted.push_back(unit);
        ++count;
    });
    return count;
}

// Accepts null, which lets Swallow pass the result of a lookup straight in.
bool isMonsterCanBeSwallow(Monster* unit) {
    return unit && !unit->isDeadOrEscaping();
}

}  // namespace lanehold::StrongPointFSM
