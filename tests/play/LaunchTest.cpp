/*
 * Starts the game from nothing and checks its first seconds, its Lua binding and its recording
 * hooks. Each test gets its own Pilot from the fixture, and with it a launch that begins at the
 * splash. Game time passes only as the pilot runs or steps.
 */
#include <lua.hpp>

#include "engine/io/FileUtils.h"
#include "engine/io/ScriptEngine.h"
#include "engine/scene/Director.h"
#include "game/shell/WelcomeScene.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class Launch : public testing::Test {
protected:
    static bool showsTitle() { return dynamic_cast<WelcomeScene*>(Director::shared().getRunningScene()); }

    // Declared before the pilot, so it is there before the launch and outlives the shutdown.
    LogCapture log;
    Pilot pilot;
};

TEST_F(Launch, TheSplashLeadsToATitleWithMusicThatTheBackgroundSuspends) {
    // Brackets the change: no title at 3.45 seconds, the title by 3.6.
    pilot.run(3.45f);
    EXPECT_FALSE(showsTitle());
    pilot.run(0.15f);
    ASSERT_TRUE(showsTitle());
    EXPECT_TRUE(pilot.audio().isMusicPlaying());

    const unsigned long frames = Director::shared().frameCount();
    pilot.goToBackground();
    pilot.run(1);
    EXPECT_EQ(Director::shared().frameCount(), frames);
    EXPECT_FALSE(pilot.audio().isMusicPlaying());

    pilot.comeToForeground();
    pilot.step();
    EXPECT_EQ(Director::shared().frameCount(), frames + 1);
    EXPECT_TRUE(pilot.audio().isMusicPlaying());
    EXPECT_EQ(failedAssertionCount(), 0);
}

TEST_F(Launch, LuaReachesTheGamesModule) {
    lua_State* lua = ScriptEngine::installed()->state();
    EXPECT_EQ(luaL_dostring(lua, "LuaNpc:log()"), 0);
    EXPECT_TRUE(log.has("tttt"));
    // The call with a surplus argument must fail, and Lua leaves the message on top of the stack.
    ASSERT_NE(luaL_dostring(lua, "LuaNpc:log(1)"), 0);
    EXPECT_TRUE(std::string_view(lua_tostring(lua, -1)).find("error in function 'log'") != std::string_view::npos);
}

TEST_F(Launch, TheHostsHooksRecordIntoTheWritableFolder) {
    startRecordIOS("play.rec");
    pilot.run(1);
    stopRecordIOS();
    // Exactly 480 bytes for the one second; a file that cannot be read counts as empty and fails.
    EXPECT_EQ(files::read(files::writablePath() + "play.rec").value_or("").size(), 60u * 8);
}

}  // namespace
}  // namespace lanehold
