/*
 * Feeds raw bytes to the game's file parsers and puts what they yield to use. A table pairs a
 * maker of sound inputs with a read function for each format. The read functions mostly write the
 * bytes to a fixed file name in the writable folder, load that file through the game's own code,
 * and draw the result where there is something to draw. File names, caches and the running scene
 * are shared, so reads must run one after another. The font and pack readers clear their cache,
 * because the next input comes under the same name.
 */
#include "Readers.h"

#include <fstream>

#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/RecordChunk.h"
#include "game/battle/TouchQueue.h"
#include "game/core/CSVTable.h"
#include "game/core/MemeryPool.h"
#include "game/core/SkeletonJson.h"
#include "game/core/Translation.h"
#include "game/profile/SavePlayerInfo.h"
#include "object/VFileSystemEngine.h"

namespace lanehold::fuzz {
namespace {

using Seeds = std::vector<std::string>;

// Stands in for whatever picture a skeleton names.
constexpr const char* kAnyPicture = "icon/icon.png";

/// Puts the bytes into the writable folder and gives the file's path.
std::string asFile(const std::string& name, std::string_view bytes) {
    const std::string path = files::writablePath() + name;
    // Binary mode keeps line breaks as given, and opening the file drops its old content. The
    // temporary stream closes at the end of the statement, so the file is complete before its path
    // is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

/// The page that the seeds of atlases, fonts and packs name.
void layOutPage() {
    // Written once and then kept, as no read function changes the page.
    if (!files::exists("page.png")) asFile("page.png", files::read("icon/icon@2x.png").value_or(""));
}

// Renders the node for one frame in the running scene, which must exist, and takes it out again so
// that the next input starts with an empty scene. Null is accepted, for inputs that gave no node.
void draw(Node* node) {
    if (!node) return;
    Director::shared().getRunningScene()->addChild(node);
    Director::shared().drawScene();
    node->removeFromParent();
}

// Covers the shapes an archive has to carry: nested objects, a null among array elements, numbers,
// and text with characters that XML must escape.
oo::OPointer<SavePlayerInfo> sampleProfile() {
    const auto profile = oo::makeObject<SavePlayerInfo>();
    profile->battleLevel = oo::makeObject<BattleLevel>();
    profile->trapRecords = {oo::makeObject<TrapRecord>(), nullptr};
    profile->trapRecords[0]->trapUpgradeID = "camp";
    profile->monsterDatas = {oo::makeObject<MonsterTypeExpData>()};
    profile->monsterDatas[0]->lockLevels = {1, 2};
    profile->roadSeletedTraps = {"flame", "a <b> & \"c\""};
    return profile;
}

// Saves the sample profile in the given format and returns the bytes of the file, so the seed
// follows any change in the classes.
template <oo::FileType Type>
Seeds archiveSeeds() {
    VFileSystemEngine fileSystem;
    const std::string path = asFile("archive", "");
    sampleProfile()->saveToFile(&fileSystem, path, Type);
    return {files::read(path).value_or("")};
}

// The loader is a template argument, so each one yields a plain function whose address fits into
// Reader.
template <auto Load>
bool readArchive(std::string_view bytes) {
    VFileSystemEngine fileSystem;
    const oo::OPointer<oo::OObject> object = Load(&fileSystem, asFile("archive", bytes), nullptr);
    return object != nullptr;
}

// Records a short session: the profile first, then two fingers going down, moving and lifting,
// with a frame after each. The file is read back only after stopRecord().
Seeds recordSeeds() {
    const std::string path = asFile("record", "");
    startRecord(path);
    oo::OPointer<oo::OObject> profile = oo::objectCast<oo::OObject>(sampleProfile());
    recordConfig(profile);
    const Touch touches[] = {{0, {100, 200}}, {1, {300, 50}}};
    for (const auto type : {MsgTouches::Began, MsgTouches::Moved, MsgTouches::Ended}) {
        pushTouchMessage(type, touches);
        deltaTimeCallback(0.02f);
    }
    stopRecord();
    return {files::read(path).value_or("")};
}

bool readRecord(std::string_view bytes) {
    startReplay(asFile("record", bytes));
    oo::OPointer<oo::OObject> profile;
    // When replaying, this call fills the profile instead of storing it. It starts as null, so a
    // non-null value means that the record held one.
    recordConfig(profile);
    while (isReplay()) deltaTimeCallback(0);
    return profile != nullptr;
}

// Baked files of the game, so the seeds need the resource folder in the search path.
Seeds skeletonSeeds() {
    Seeds seeds;
    for (const char* path : {"VE/fx_slow/fx_slow.json", "VE/fx_shield/fx_shield.json", "buildings/sapwell.json"})
        seeds.push_back(files::read(path).value_or(""));
    return seeds;
}

bool readSkeleton(std::string_view bytes) {
    // The loader ignores the name it is asked for and gives one known picture, so a damaged name
    // doesn't keep the rest of the skeleton from being used.
    const auto reader =
        SkeletonJson_createWithLoader([](auto) { return SpriteFrameCache::shared().load(kAnyPicture); });
    SkeletonData* data = SkeletonJson_readSkeletonData(reader.get(), bytes.data(), bytes.size());
    // As the resource manager does after each file; a pool never rewound grows without end.
    memeryPool.clear();
    // Comes after the rewind, so that a rejected file doesn't leave the pool wound either.
    if (!data) return false;

    SkeletonNode* node = SkeletonNode::createWithData(data);
    bool loop = false;
    for (const SkeletonClip& clip : data->clips) {
        // Looping alternates from clip to clip, starting with true. Each clip gets a step of zero,
        // a short one and a long one, and is posed after each.
        node->setAnimation(0, clip.name, loop = !loop);
        for (const float dt : {0.0f, 0.2f, 3.0f}) {
            node->update(dt);
            node->pose();
        }
    }
    draw(node);
    return true;
}

// Besides a full row, the seed has a blank line, a row with an empty name and an empty list
// element, and a last row with neither further cells nor a line break.
Seeds tableSeeds() {
    return {"name,list,map\r\nnote\r\nsprout,1;2.5;-3;4,1=0.5;2=1\r\n\r\n,3||5\nlast"};
}

bool readTable(std::string_view bytes) {
    // The second argument comes from the input's length, 0 to 4, so the same bytes repeat the same
    // run.
    const CSVTable table(asFile("table.csv", bytes), static_cast<int>(bytes.size() % 5));
    // The type of each cell picks the overload of get(), so one cell is parsed as every listed
    // type, whether its text fits or not.
    const auto readAs = [&]<class... Cell>(int row, std::string_view column, Cell... cells) {
        (table.get(cells, row, column), ...);
    };
    // Goes one row past the end on purpose, to ask for a row that isn't there.
    for (int row = 0; row <= table.getRows(); ++row) {
        for (const char* column : {"name", "list", "map"}) {
            readAs(row, column, 0, 0.0f, false, std::string(), std::vector<int>(), std::vector<std::string>(), Vec2(),
                   Rect(), std::map<int, float>(), std::map<int, bool>());
            std::vector<int> numbers;
            table.getIntVector(row, column, numbers);
        }
    }
    return table.getRows() > CSVTable::kFirstDataRow;
}

// UTF-16 with a byte order mark. It holds a comment, a written-out \n, a placeholder, a character
// that needs a surrogate pair, a value containing "=", and a key without value at the very end.
Seeds textSeeds() {
    constexpr std::u16string_view kText =
        u"\uFEFF# a note\r\nkey = one\\ntwo {1} \u00E9 \U0001F333\r\n$other=x=y\nempty =";
    return {std::string(reinterpret_cast<const char*>(kText.data()), kText.size() * sizeof(char16_t))};
}

bool readTexts(std::string_view bytes) {
    // The list names the text files to load, so both files must be in place before initLanguage().
    asFile("AllFile.lst", "texts.txt\n");
    asFile("texts.txt", bytes);
    Translation texts;
    texts.initLanguage(files::writablePath(), 0, false);
    // The arguments have the form of the seed's own placeholder, so a value put in looks like
    // another place to fill.
    const std::string text = Translation::formatString(texts.localString("key"), "{1}", "{2}");
    draw(BitmapLabel::create(text, "fonts/text.fnt"));
    return !text.empty();
}

// The second region has a fractional number and a name with a space.
Seeds atlasSeeds() {
    return {"# a note\npage page.png\nregion 3 7 61 20 0 0 61 20 0 leaf\nregion 1.5 40 10 20 2 1 14 22 1 a twig\n"};
}

bool readAtlas(std::string_view bytes) {
    layOutPage();
    const Atlas* atlas = Atlas::createWithFile(asFile("sample.atlas", bytes));
    for (const char* name : {"leaf", "a twig"}) {
        // Either the atlas or a single region may be missing after damage; a region that is found
        // gets drawn even if the other one is lost.
        if (SpriteFrame* frame = atlas ? atlas->findRegion(name) : nullptr) draw(Sprite::createWithFrame(frame));
    }
    return atlas && atlas->findRegion("leaf");
}

Seeds fontSeeds() {
    return {
        "common lineHeight=28 base=22\npage file=\"page.png\"\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=22 xadvance=7.5\n"
        "char id=65 x=1 y=1 width=9 height=21.5 xoffset=-1 yoffset=3.5 xadvance=7\n"
        "kerning first=65 second=65 amount=-0.5\n"};
}

bool readFont(std::string_view bytes) {
    layOutPage();
    // The text asks for the kerned pair AA, a space, a B for which the seed has no glyph, and a
    // line break.
    BitmapLabel* label = BitmapLabel::create("AA B\nA", asFile("sample.fnt", bytes));
    draw(label);
    // Asks by bare name, which is found through the writable folder, to learn whether the font
    // itself was accepted; the label alone doesn't tell.
    const bool accepted = BitmapFontCache::shared().load("sample.fnt") != nullptr;
    BitmapFontCache::shared().clear();
    return accepted;
}

Seeds packSeeds() {
    return {
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)"
        "<key>leaf.png</key><dict><key>frame</key><string>{{1,1},{84,82}}</string><key>offset</key><string>{0,2}</"
        "string>"
        "<key>rotated</key><true/><key>sourceSize</key><string>{84,90}</string></dict></dict><key>metadata</key><dict>"
        "<key>format</key><integer>2</integer><key>textureFileName</key><string>page.png</string>"
        "<key>list</key><array><real>0.5</real><false/></array></dict></dict></plist>"};
}

bool readPack(std::string_view bytes) {
    layOutPage();
    asFile("sample.pkg.plist", bytes);
    // The folder part of the name leads to sample.pkg.plist, so it must match the file written
    // above.
    SpriteFrame* frame = SpriteFrameCache::shared().load("sample.pkg/leaf.png");
    if (frame) draw(Sprite::createWithFrame(frame));
    // The frame is only compared with null after this, not used.
    SpriteFrameCache::shared().clear();
    return frame != nullptr;
}

// The names choose a reader on the command line and become test names, so they must be unique and
// made of letters, digits or underscores.
constexpr Reader kReaders[] = {
    {"xml", archiveSeeds<oo::FT_Xml>, readArchive<oo::OObject::loadFromXml>},
    {"binary", archiveSeeds<oo::FT_Bin>, readArchive<oo::OObject::loadFromBin>},
    {"record", recordSeeds, readRecord},
    {"skeleton", skeletonSeeds, readSkeleton},
    {"table", tableSeeds, readTable},
    {"texts", textSeeds, readTexts},
    {"atlas", atlasSeeds, readAtlas},
    {"font", fontSeeds, readFont},
    {"pack", packSeeds, readPack},
};

}  // namespace

// The table is static, so pointers to its entries stay valid for the whole run.
std::span<const Reader> readers() {
    return kReaders;
}

}  // namespace lanehold::fuzz
