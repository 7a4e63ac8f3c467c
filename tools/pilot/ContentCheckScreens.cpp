/*
 * Checks that the game's screen layouts and the assets its code names are in place and fit
 * together. A hand-kept table pairs each layout with the members, handlers and timelines that a
 * screen relies on, and two further lists name loose pictures and files. Each listed layout is
 * read twice: first with the real screen classes, which yields reader problems, a tree for the
 * glyph search and the timelines, then with a recording class in their place, which collects the
 * offered names in one static set. That set is shared by all recorders, so it has to be cleared
 * before each recorded read.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/Unicode.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LoaderLibrary.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/TimelineManager.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"
#include "game/shell/UIBase.h"
#include "game/shell/UILoader.h"
#include "game/shell/UIManager.h"
#include "game/shell/WelcomeLayer.h"
#include "pilot/ContentCheck.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

/// Stands in for every screen class, and notes what the layout offers it.
class ScreenRecorder : public UIBase {
public:
    static ScreenRecorder* create() { return makeAutoreleased<ScreenRecorder>(); }

    // Accepts any member and keeps its full name, unlike a handler's, which is cut at '#'. The
    // name is copied into an owned string because the set outlives the layout being read. Whether
    // the name was wanted is decided later, in checkScreen.
    bool bindMember(const MemberBinding& member) override {
        offers().insert(std::string(member.name()));
        return true;
    }
    // Menu and control handlers go into the same set as the members, so the table can list
    // "onStartGame" beside "bgSp" without saying which kind it is.
    LayoutHandler resolveMenuHandler(std::string_view name) override { return note(name); }
    LayoutHandler resolveControlHandler(std::string_view name) override { return note(name); }

    /// What the layouts read since the last `clear` offered, members and handlers alike. Nested layouts offer to
    /// their own roots, which are recorders too.
    static std::set<std::string>& offers() {
        // One set serves all recorders, since nested roots are separate objects but their names
        // belong to the same layout. Being a set, it holds a name offered twice just once; the
        // count of offers is lost. Callers get a reference, which is how checkScreen can clear it.
        static std::set<std::string> names;
        return names;
    }

private:
    static LayoutHandler note(std::string_view name) {
        // Keeps what stands before the first '#': "onOk#2" is stored as "onOk". Without a '#',
        // find gives npos and substr keeps the whole name. The table must therefore list handlers
        // without any such suffix.
        offers().insert(std::string(name.substr(0, name.find('#'))));
        // Gives back a real callable that does nothing, not an empty handler, so the recorded tree
        // has something to hold but no game code behind it.
        return [](Node*, ControlEvent) {};
    }
};

/// Every screen class that a layout may name.
constexpr const char* kScreenClasses[] = {"MonsterBar",
                                          "UISimple",
                                          "NewGuide",
                                          "TalkLayer",
                                          "HoleShow",
                                          "FlagShow",
                                          "BigMapBar",
                                          "LobbyLayer",
                                          "LoadingLayer",
                                          "PushWindowLayer",
                                          "BuildSelectRing",
                                          "InGameReadyGo",
                                          "InGamePrompt",
                                          "HUD",
                                          "GameResultLayer",
                                          "UnlockLayer",
                                          "Bomb",
                                          "shoudongxuanze",
                                          "GamblingMachine",
                                          "TransmitBelt",
                                          "AboutGameLayer",
                                          "SettingLayer",
                                          "HelperLayer",
                                          "HelpTalkLayer",
                                          "CurProgress",
                                          "PauseLayer",
                                          "HelpLayer",
                                          "UIBarrack",
                                          "FinishCoolDownLayer",
                                          "SoldierLvUpLayer",
                                          "InGameTowerIcon",
                                          "UIHero",
                                          "LockPayLayer",
                                          "skillGuide",
                                          "WelcomeLayer",
                                          "StartGameLayer"};

/// A timeline that the code plays, with the calls that it waits for, each exactly once a run.
struct TimelineNeed {
    const char* name;
    // An empty list asks only that the timeline exists. Calls that the timeline makes but that are
    // not listed here are not reported.
    std::vector<const char*> calls = {};
    /// The screen would be built twice, or wait for ever, if this one went on into another.
    bool mustEnd = false;
};

/// What the code of a screen asks of its layout: its members and handlers, and its timelines.
struct ScreenNeeds {
    // The key that checkScreen searches by, compared as text. Keep one entry for each path: the
    // search stops at the first match, so the needs of a second entry would never be looked at.
    const char* layout;
    // Handlers are listed here too. An indexed family is listed by its bare name, without the
    // colon and index; see offersName.
    std::vector<const char*> members;
    std::vector<TimelineNeed> timelines;
};

// Returns the same vector on each call. checkScreen depends on that: it takes begin() and end()
// from separate calls and later compares its iterator with a fresh end(), which is valid only
// within one container.
const std::vector<ScreenNeeds>& screenNeeds() {
    // Built on the first call. The fields are filled by position, so a timeline that must end but
    // needs no calls still writes the empty braces, as in {"close", {}, true}; {"Intro"} leaves
    // both defaults, no calls and no duty to end.
    static const std::vector<ScreenNeeds> needs{
        {"ccb/WelcomLayer.ccbi",
         {"menuEffectItem", "menuMusicItem", "effectBanSprite", "musicBanSprite", "backGround", "bgSp", "onStartGame"},
         {{"Intro"}, {"close", {}, true}}},
        {"ccb/LoadingScene.ccbi",
         {"textLabel"},
         {{"openBefore", {"callLoading"}, true},
          {"closeBefore", {"callLoading"}, true},
          {"open", {"loadingFinish"}, true},
          {"close", {"loadingFinish"}, true}}},
        {"ccb/LobbyLayer.ccbi",
         {"numberLabel", "backMap", "effectBanSprite", "musicBanSprite", "m_pArmyBlink", "m_pTrapBlink", "m_pArmyTips",
          "m_pTrapTips", "effectItem", "musicItem"},
         {{"Intro"}, {"yindao"}, {"close"}}},
        {"ccb/BigMapBar.ccbi", {"sprBackground", "breakSp"}, {}},
        {"ccb/FlagShow.ccbi",
         {"flagSprite", "starSprite01", "starSprite02", "starSprite03"},
         {{"Default Timeline"}, {"qizuo"}, {"FlagShowE00"}, {"FlagShowE01"}, {"FlagShowE02"}, {"FlagShowE03"}}},
        {"ccb/HoleShow.ccbi", {"flagSprite"}, {{"Default Timeline"}, {"faguang"}, {"kuangdong"}}},
        {"ccb/PushWindowLayer.ccbi",
         {"topicLabel", "titleLabel", "contentLabel", "conditionLabel1", "conditionLabel2", "conditionLabel3",
          "resultLabel1", "resultLabel2", "resultLabel3", "menuEasy", "menuNormal", "menuDifficult", "normalLock",
          "difficultLock", "easyStar", "m_pFightBtn", "m_pMenu", "onStartFight"},
         {{"show", {}, true}, {"close", {}, true}}},
        {"ccb/PauseLayer.ccbi",
         {"topicLabel", "titleLabel", "contentLabel", "effectBanSprite", "musicBanSprite", "onClickHall"},
         {{"show", {}, true}, {"close", {}, true}}},
        {"ccb/GameResultLayer.ccbi",
         {"bigPanelBkg", "winTitleNode", "loseTitleNode", "starIconNode", "starIcon", "diamondNode", "diamondLabel",
          "menuNode", "nextItem", "replayItem", "lobbyItem", "nextLevelItem", "monsterExpNode", "onLobbyItemUp"},
         {{"win0", {"calDiamond", "callMonster"}},
          {"win1", {"calDiamond", "callMonster"}},
          {"win2", {"calDiamond", "callMonster"}},
          {"win3", {"calDiamond", "callMonster"}},
          {"lose", {"calDiamond", "callMonster"}},
          {"win0x3", {"calDiamond", "callMonster", "beginAddAni"}},
          {"win1x3", {"calDiamond", "callMonster", "beginAddAni"}},
          {"win2x3", {"calDiamond", "callMonster", "beginAddAni"}},
          {"win3x3", {"calDiamond", "callMonster", "beginAddAni"}},
          {"losex3", {"calDiamond", "callMonster", "beginAddAni"}},
          {"monster"}}},
        {"ccb/UnlockLayer.ccbi",
         {"attUpNode", "itemUpNode", "itemIcon", "contentLabel", "titleLabel", "onOk"},
         {{"attriShow"}, {"ItemShow"}, {"close", {"onClose"}}}},
        {"ccb/SoldierLevelUp1.ccbi",
         {"m_pTableViewPositionNode", "m_pNormalViewNode", "m_pTipsViewNode", "m_pDiamondNum", "m_nFrameNode",
          "m_pLvUpBtn", "m_pPrice"},
         {{"show"},
          {"upgrade", {"newAvatar", "upgradeFinish"}},
          {"showInfo", {"callShowInfo"}},
          {"InfoToNormal", {"callShowNormal", "backFinish"}}}},
        {"ccb/laohuji.ccbi",
         {"m_pLeftTableSp", "m_pMiddleTableSp", "m_pRightTableSp", "frameNode", "onClickStart", "onClickX"},
         {{"chuxian"}, {"normal"}, {"dajiangchuxian", {"disappearFinish"}}, {"putongzhuangtai", {"disappearFinish"}}}},
        {"ccb/helpLayer.ccbi", {"firstHelp", "secondHelp", "menuLeft", "menuRight"}, {}},
        {"ccb/FinishCoolDownLayer.ccbi", {"priceLabel", "CD_hints", "CD_hints02"}, {}},
        {"ccb/LockPay.ccbi", {"m_pTipsLabel", "m_pTargetLabel", "m_pProgressLabel"}, {}},
        {"ccb/newGuide.ccbi",
         {"m_pCircle", "m_pParentNode", "m_pTarget", "m_pTips", "m_pIcon"},
         {{"dianjirenwu"}, {"dianjiqizi"}}},
        {"ccb/skillGuide.ccbi", {"m_pflameNode", "m_pIcon", "yellowLight"}, {{"loop"}}},
        {"ccb/HUD.ccbi",
         {"bkg", "diamondLabel", "diamondIcon", "diamondBkg", "timeLabel", "battleIcon", "radarBkg", "viewBox", "ourHp",
          "enemyHp", "ourGoalIcon", "ourGoalLabel", "enemyGoalIcon", "enemyGoalLabel"},
         {{"hit", {"hitAnimEnd"}}}},
        {"ccb/MonsterBar2.ccbi",
         {"background", "resourcesLabel", "resourcesLimitLabel", "goldIcon", "clockIcon", "monster", "res", "lv",
          "triangle"},
         {{"fly_out"}, {"fly_in"}, {"resAdd"}}},
        {"ccb/BuildSelectRing.ccbi",
         {"allBackGround", "trapIcon", "lockIcon", "checkIcon", "buildTrapBkg", "lvLabel", "costLabel"},
         {{"show"}, {"close", {"onCloseAnim"}, true}}},
        {"ccb/InGameReadyGo.ccbi", {}, {{"show", {"readyGoEnd"}, true}}},
        {"ccb/InGamePrompt.ccbi", {"Icon", "label"}, {}},
        {"ccb/InGameTowerIcon.ccbi",
         {"lightPick", "trangleL", "trangleR", "trangleD"},
         {{"ready"}, {"charging"}, {"readyToAttack"}}},
        {"ccb/Barrack.ccbi", {"lblNum"}, {}},
        {"ccb/Bomb.ccbi", {}, {{"loop", {"bombEnd"}}}},
        {"ccb/UIHero.ccbi", {"btnLeft", "btnRight", "btnSkill1", "btnSkill2", "btnSkill3"}, {}},
        {"ccb/TalkLayer.ccbi",
         {"talkLabel", "talkFrame", "leftPeople", "picView", "rightPeople", "leftFace", "rightFace", "skipBtn"},
         {}},
        {"ccb/HelpTalk.ccbi", {"talkLabel", "talkFrame", "leftPeople"}, {}},
        {"ccb/chuansongdai.ccbi", {}, {{"chilunxunhuan"}}},
        {"ccb/dangqiandengji.ccbi", {"label"}, {}},
        {"ccb/shoudongxuanze.ccbi",
         {"m_pUpBtn", "m_pDownBtn", "m_pUpTable", "m_pDownTable", "m_pUpLight", "m_pDownLight", "onClickContinue"},
         {{"xuanbingchuxian"}, {"tishidonghua"}}},
    };
    return needs;
}

/// Pictures, fonts and skeleton-free assets that the code names itself.
constexpr const char* kFixedPictures[] = {
    "texture/InGame.pkg/missTexture.png",    "texture/InGame.pkg/foundation.png",
    "texture/InGame.pkg/lightningDark.png",  "texture/InGame.pkg/barrackLight.png",
    "texture/InGame.pkg/barrackDark.png",    "texture/InGame.pkg/skillLock.png",
    "texture/InGame.pkg/soiderShadow.png",   "texture/GameResult.pkg/xinshouyindao_heimengban.png",
    "texture/GameResult.pkg/expProB.png",    "texture/GameResult.pkg/expProF.png",
    "texture/Lobby.pkg/normalFlag.png",      "texture/Lobby.pkg/curFlag.png",
    "texture/Lobby.pkg/flagStar.png",        "texture/Lobby.pkg/silverStar.png",
    "texture/Lobby.pkg/IconJems.png",        "texture/pause.pkg/notRequire.png",
    "texture/pause.pkg/pauseStarSel.png",    "texture/pause.pkg/pauseStarNor.png",
    "texture/LevelUp2.pkg/cellNor.png",      "texture/LevelUp2.pkg/cellSel.png",
    "texture/LevelUp2.pkg/topLeftLvNor.png", "texture/LevelUp2.pkg/topLeftLvSel.png",
    "texture/LevelUp2.pkg/expBar.png",       "texture/Monster.pkg/ghost_lv1.png",
    "texture/Monster.pkg/monsterLock.png",   "texture/Monster.pkg/monsterMark.png",
    "texture/Monster.pkg/monsterTime.png",   "texture/Traps.pkg/tableCell.png",
    "texture/Traps.pkg/itemCancel.png"};
// These are tested for existence alone, while the pictures above are loaded through the resource
// manager.
constexpr const char* kFixedFiles[] = {
    "QNPic/Tarrin@2x.jpg", "fonts/cuyuan.fnt",     "fonts/DFPHAIBAOW12-GB.fnt",     "fonts/num03.fnt",
    "fonts/floatNum.fnt",  "language/AllFile.lst", "VE/goToHeaven/goToHeaven.atlas"};

// True if the name was offered as it stands or with an index after a colon: "flag" is met by
// "flag" or by "flag:0", but not by "flag2" or "flagIcon".
bool offersName(const std::set<std::string>& offers, const std::string& name) {
    // The colon is part of the search key on purpose. In the sorted set "flag2" comes before
    // "flag:" because '2' sorts before ':', so a search for "flag" alone could stop at "flag2" and
    // miss "flag:0". Names that begin with "flag:" sort directly from that key on, so looking at
    // one element is enough.
    const auto indexed = offers.lower_bound(name + ":");
    return offers.contains(name) || (indexed != offers.end() && indexed->starts_with(name + ":"));
}

/// The characters of every label that its font cannot show.
void findMissingGlyphs(Node& root, const std::function<void(const BitmapLabel&, char16_t)>& found) {
    // The search is used only for its visits: the predicate answers false for each node, so no
    // node counts as the one sought, and the result is dropped.
    findNode(
        [&](Node& node) {
            const auto* label = dynamic_cast<const BitmapLabel*>(&node);
            // A label without a font is passed over, as the lookup below goes through the font.
            if (!label || !label->getFont()) return false;
            for (const char16_t character : utf8ToUtf16(label->getString())) {
                // A line feed breaks the line and needs no glyph. The callback runs for each
                // occurrence, so a character that is missing and stands twice in a text is passed
                // on twice.
                if (character != u'\n' && !label->getFont()->glyph(character)) found(*label, character);
            }
            return false;
        },
        &root);
}

}  // namespace

// Goes through the table first, then the loose assets. A failure is reported and the loop goes on,
// so one run can list many faults.
void ContentCheck::checkScreens() {
    for (const ScreenNeeds& needs : screenNeeds()) checkScreen(needs.layout);

    for (const char* picture : kFixedPictures) {
        if (!ResourceManager::shared()->getImage(picture)) report(picture, 0, "the code names this missing picture");
    }
    for (const char* file : kFixedFiles) {
        if (!files::exists(file)) report(file, 0, "the code names this missing file");
    }
}

// Also works for a layout that has no entry in the table: it still gets the reader's problems and
// the glyph search, and the method returns before the needs are compared.
void ContentCheck::checkScreen(const std::string& layout) {
    const auto needs = std::find_if(screenNeeds().begin(), screenNeeds().end(),
                                    [&](const ScreenNeeds& screen) { return screen.layout == layout; });
    if (!files::exists(layout)) return report(layout, 0, "the layout is missing");

    // The real classes say what they do not know; the stand-ins, what the layout offers.
    LoaderLibrary* loaders = UIManager::shared()->loaders();
    // The title reads its layout by itself.
    if (!loaders->find("WelcomeLayer")) loaders->add("WelcomeLayer", UILoader<WelcomeLayer>::loader());
    LayoutReader real(loaders);
    // Held until the method ends, because the timelines examined at the bottom are taken from this
    // tree.
    const ObjRef<Node> screen = real.read(layout);
    // Reported before the null test, so that a read which fails altogether still tells why.
    for (const std::string& problem : real.problems()) report(layout, 0, problem);
    if (!screen) return;
    // Searches the tree of the real classes, so texts that those classes set while being built are
    // covered along with the layout's own.
    findMissingGlyphs(*screen, [&](const BitmapLabel& label, char16_t character) {
        report(layout, 0,
               "no glyph for \"" + utf16ToUtf8(std::u16string(1, character)) + "\" of \"" + label.getString() + "\"");
    });

    // A separate library, so the recorders do not replace the real classes in the one that the UI
    // manager hands out.
    LoaderLibrary* standIns = LoaderLibrary::create();
    // A class left out of kScreenClasses gets no recorder here, and names offered to it would not
    // reach the set.
    for (const char* name : kScreenClasses) standIns->add(name, UILoader<ScreenRecorder>::loader());
    // Must come before the read. Otherwise names from the layout checked before would count for
    // this one: "titleLabel" of PushWindowLayer would hide its absence from PauseLayer.
    ScreenRecorder::offers().clear();
    // What matters here is the side effect of the read, the filled set.
    const ObjRef<Node> recorded = LayoutReader(standIns).read(layout);
    // Guards the uses of the iterator below, which may not be dereferenced at the end.
    if (needs == screenNeeds().end()) return;
    for (const char* member : needs->members) {
        if (!offersName(ScreenRecorder::offers(), member)) report(layout, 0, std::string("the screen needs ") + member);
    }

    const TimelineManager* timelines = TimelineManager::of(screen);
    for (const TimelineNeed& need : needs->timelines) {
        // With no timeline manager on the root, each timeline in the table is reported as absent.
        const Timeline* timeline = timelines ? timelines->find(need.name) : nullptr;
        if (!timeline) {
            report(layout, 0, std::string("the screen plays the timeline ") + need.name);
            // The remaining tests read the timeline, so they are skipped for one that was not
            // found.
            continue;
        }
        // An empty next means that nothing follows. LoadingScene's "open", for instance, is
        // reported if it names any successor.
        if (need.mustEnd && !timeline->next.empty())
            report(layout, 0, std::string("the timeline ") + need.name + " must end, not go on to " + timeline->next);
        for (const char* wanted : need.calls) {
            const auto count = std::count_if(timeline->calls.begin(), timeline->calls.end(),
                                             [&](const Timeline::Call& call) { return call.name == wanted; });
            // Both none and too many are faults. If "win0" calls calDiamond twice and callMonster
            // once, there is one report, "must call calDiamond once, not 2 times".
            if (count != 1)
                report(layout, 0,
                       std::string("the timeline ") + need.name + " must call " + wanted + " once, not " +
                           std::to_string(count) + " times");
        }
    }
}

}  // namespace lanehold
