/*
 * Checks how music fades, how sound effects are chosen and limited, and when the events of a
 * skeleton are heard. Music tests drive the shared music manager against a target node and read
 * volume and playback from the test audio. Effect tests load a small sound table first, then play
 * by name and look at which files reached the audio. The global switches for music and effects are
 * turned off in some tests to show that nothing is played then.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/core/BackGroundMusicManager.h"
#include "game/core/InGameSound.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/SoundConfig.h"
#include "game/core/UISoundEffect.h"
#include "game/results/PauseLayer.h"
#include "game/shell/Switches.h"
#include "support/EngineTest.h"
#include "support/TestSkeleton.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MusicFadeTest : public EngineTest {
protected:
    BackGroundMusicManager* music = BackGroundMusicManager::shared();
    Node* target = add(Node::create());
    int calls = 0;
    // Counts a call only when it is handed the fade's own target.
    MusicFadeCallback count = [this](Node* node) { calls += node == target; };
};

TEST_F(MusicFadeTest, FadesInOverNineStepsAndCallsBackHalfASecondLater) {
    music->fadeIn(target, count, "theme.mp3", true, 1);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusicVolume(), 0);
    run(0.15f);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 1.0f / 9);
    run(0.8f);
    EXPECT_EQ(audio().getMusicVolume(), 1);
    run(0.4f);
    EXPECT_EQ(calls, 0);
    run(0.1f);
    EXPECT_EQ(calls, 1);
    // The fade leaves no helper node behind on its target.
    EXPECT_THAT(target->getChildren(), IsEmpty());
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(MusicFadeTest, AFadeOutStopsTheMusicEvenWhenItsCallbackDestroysTheTarget) {
    audio().playMusic("theme.mp3", true);
    // Its steps are shorter than a frame.
    music->fadeOut(target, std::mem_fn(&Node::removeFromParent), 0.1f);
    run(0.15f);
    EXPECT_EQ(audio().getMusicVolume(), 0);
    EXPECT_TRUE(audio().isMusicPlaying());
    // The callback takes the target out of the scene. The music must still be stopped and the
    // volume put back to 1, or the next track would start silent.
    run(0.5f);
    EXPECT_THAT(scene().getChildren(), IsEmpty());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusicVolume(), 1);
}

// Refused are a null target, a negative duration, and both directions while music is switched off.
// The wait is longer than a one-second fade and its half-second delay, so a late callback would be
// noticed.
TEST_F(MusicFadeTest, ARefusedFadeDoesNothingAndNeverCallsBack) {
    music->fadeIn(nullptr, count, "theme.mp3", true, 1);
    music->fadeIn(target, count, "theme.mp3", true, -1);
    isHaveMusic = false;
    music->fadeIn(target, count, "theme.mp3", true, 1);
    music->fadeOut(target, count, 1);
    run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(audio().music(), "");
    EXPECT_EQ(audio().getMusicVolume(), 1);
}

class SoundEffectTest : public EngineTest {
protected:
    SoundEffectTest() {
        // Files are separated by ";;", and the numbered marks are filled in on loading: {1}
        // becomes "android" and {2} becomes "mp3". The name "hit:hard" contains a colon on
        // purpose, and "mute" has no file.
        writeFile("sound/SND_UI.csv",
                  "name,path,file\n-,-,-\nclick,ui/,click.mp3\nhit:hard,sound/{1}/,a.ogg;;b.{2}\nmute,sound/,\n");
        ConfigManager::shared()->loadUISound();
    }
};

TEST_F(SoundEffectTest, AnEntryPicksAmongItsFiles) {
    const SoundConfig* hit = ConfigManager::shared()->getSoundConfig("hit:hard");
    std::set<std::string> picked;
    // The set drops repeats and sorts, so the order of the draws does not matter. If both files
    // are equally likely, 32 draws miss one of them about once in two billion runs.
    for (int i = 0; i < 32; ++i) picked.insert(hit->getRandomFile());
    EXPECT_THAT(picked, ElementsAre("sound/android/a.ogg", "sound/android/b.mp3"));
    EXPECT_EQ(ConfigManager::shared()->getSoundConfig("mute")->getRandomFile(), "");
}

// Of the four calls only the first is heard: the handler "onOpen" has no sound, "unknown" is not
// in the table, and the last call comes with effects off.
TEST_F(SoundEffectTest, AHandlerPlaysItsFirstSoundWhileEffectsAreOn) {
    UISoundEffect screen;
    screen.addSoundName("onClose", "click");
    screen.addSoundName("onClose", "hit:hard");
    screen.playUISoundEffect("onClose");
    screen.playUISoundEffect("onOpen");
    UISoundEffect::playEffect("unknown");
    isHaveEffect = false;
    screen.playUISoundEffect("onClose");
    EXPECT_THAT(audio().effects(), ElementsAre(folder() + "ui/click.mp3"));
}

TEST_F(SoundEffectTest, ABattleRepeatsASoundOnlyAfterHalfASecond) {
    const ObjRef<LevelScene> game = LevelScene::create();
    game->loadingRoadLayer();
    game->resumeGame();

    // The gap is counted per sound from the last time it was heard, not from a refused try: 10.6
    // passes because of 10.0, although 10.3 was refused. Exactly half a second, at 10.5, is still
    // too soon. A clock that has gone back, as in a new battle, does not silence the sound.
    for (auto [time, name, isHeard] : {std::tuple{10.0f, "click", true},
                                       {10.3f, "click", false},
                                       {10.3f, "hit:hard", true},
                                       {10.5f, "click", false},
                                       {10.6f, "click", true},
                                       {0.1f, "click", true}}) {
        audio().forgetEffects();
        InGameSound::shared()->tick(time);
        InGameSound::shared()->playSoundEffect(name);
        EXPECT_EQ(audio().effects().size(), isHeard ? 1u : 0u) << name << " at " << time;
    }
}

TEST_F(SoundEffectTest, OutsideABattleSkeletonEventsAreHeardOnlyOnCertainScreens) {
    TestSkeleton file;
    // All events sit at time 0, so a single step fires them. Three of the six names lead to a
    // sound.
    for (const char* name : {"sound:click", "sounds:click", "sound:", "noise:click", "click", "sound:hit:hard"})
        file.event("noisy", 0, name);
    file.write("unit");
    ResourceManager::shared()->loadSkeletonData("unit.json", "unit.atlas");
    auto* unit = add(SkeletonWrapper::createWithFile(ResourceManager::shared()->getSkeletonData("unit.json", true)));
    // Forgets earlier effects first, so each count stands for one run alone.
    const auto soundsOfOneRun = [&] {
        audio().forgetEffects();
        unit->playAnimation("noisy", false, 0);
        step();
        return audio().effects().size();
    };

    EXPECT_EQ(soundsOfOneRun(), 0u);
    PauseLayer* pause = add(PauseLayer::create());
    // The screen must be visible and not merely present in the scene.
    pause->setVisible(false);
    EXPECT_EQ(soundsOfOneRun(), 0u);
    pause->setVisible(true);
    EXPECT_EQ(soundsOfOneRun(), 3u);
    isHaveEffect = false;
    EXPECT_EQ(soundsOfOneRun(), 0u);
}

}  // namespace
}  // namespace lanehold
