/*
 * Runs a skeleton's Lua source through the skeleton language and keeps the resulting table on top
 * of the Lua stack, to be read from later. Meanwhile Lua calls back for sheets, whose pictures are
 * drawn and kept by region name for atlases and poses to look up. Whatever uses the stack after
 * construction takes a lock and leaves the stack as it was. The skeletons of a folder are listed
 * at once but compiled on demand.
 */
#include "Skeleton.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "Composer.h"
#include "Embedded.h"

namespace lanehold::bake {
namespace {

constexpr const char* kRigFolder = "rigs";

// Low byte first, whatever the machine: 258 becomes the bytes 2, 1, 0, 0.
void appendWord(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

void appendText(std::string& out, std::string_view text) {
    appendWord(out, text.size());
    out += text;
}

void appendNode(std::string& out, const Lua& lua);

// Members are sorted, because Lua's own order is not reproducible.
void appendObject(std::string& out, const Lua& lua) {
    std::vector<std::string> names;
    // lua_next needs the key left in place, so just the value is popped. Keys must be strings, as
    // lua_tostring would change a number key on the stack and upset the walk.
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) names.emplace_back(lua_tostring(lua, -2));
    std::ranges::sort(names);
    appendWord(out += 'o', names.size());
    for (const std::string& name : names) {
        appendText(out, name);
        lua_getfield(lua, -1, name.c_str());
        appendNode(out, lua);
        lua_pop(lua, 1);
    }
}

/// Appends the value on top of the stack as a JBIN node; `false` stands for null.
void appendNode(std::string& out, const Lua& lua) {
    lua_checkstack(lua, LUA_MINSTACK);
    if (lua_type(lua, -1) == LUA_TSTRING) {
        appendText(out += 's', lua_tostring(lua, -1));
    } else if (lua_type(lua, -1) == LUA_TNUMBER) {
        const auto value = static_cast<float>(lua_tonumber(lua, -1));
        // Tested after rounding to float: 3.0 is written as the integer 3, 0.5 as the bits of a
        // float.
        if (value == std::trunc(value)) return appendWord(out += 'i', static_cast<std::int32_t>(value));
        appendWord(out += 'f', std::bit_cast<std::uint32_t>(value));
    } else if (!lua_istable(lua, -1)) {
        out += 'N';
    } else if (const std::size_t count = lua_objlen(lua, -1)) {
        appendWord(out += 'a', count);
        // forEachItem takes the table it walks off the stack, so it gets a second reference and
        // the caller still finds its value to pop.
        lua_pushvalue(lua, -1);
        lua.forEachItem([&] { appendNode(out, lua); });
    } else {
        // A length of 0 leads here, so an empty table is written as an object without members.
        appendObject(out, lua);
    }
}

void setField(lua_State* lua, const char* name, const std::string& value) {
    lua_pushstring(lua, value.c_str());
    lua_setfield(lua, -2, name);
}

void setField(lua_State* lua, const char* name, double value) {
    lua_pushnumber(lua, value);
    lua_setfield(lua, -2, name);
}

std::string describeAtlas(const Bundle& atlas, const Page& page, const std::string& pageName) {
    std::string text = "page " + pageName + '\n';
    for (const Picture& picture : atlas.pictures) {
        const Area place = page.placeOf(picture);
        const std::string size = inPoints(place.width) + ' ' + inPoints(place.height);
        text += "region " + inPoints(place.x) + ' ' + inPoints(place.y) + ' ' + size + " 0 0 " + size + " 0 " +
                picture.name + '\n';
    }
    return text;
}

Skeleton& callerOf(lua_State* state) {
    return *static_cast<Skeleton*>(lua_touserdata(state, lua_upvalueindex(1)));
}

}  // namespace

Skeleton::Skeleton(const fs::path& file, const fs::path& folder, const Art& art, const Cache& cache)
    : file_(file),
      folder_(folder),
      name_(file.lexically_relative(folder).replace_extension()),
      art_(art),
      cache_(cache) {
    // The language stays on the stack as a function, below the table that becomes its one
    // argument.
    lua_.load(kSkeletonLanguage, "tools/bake/SkeletonLanguage.lua");
    const std::string source = readFile(file);
    lua_newtable(lua_);
    setField(lua_, "file", file);
    setField(lua_, "name", file.stem());
    setField(lua_, "source", source);
    lua_.load(source, file);
    lua_setfield(lua_, -2, "chunk");
    for (const auto& [name, function] : {luaL_Reg{"readSheet", readSheet}, {"readRig", readRig}}) {
        // Lua keeps the bare address, so the object must stay where it is; its mutex rules out
        // copies and moves.
        lua_pushlightuserdata(lua_, this);
        lua_pushcclosure(lua_, function, 1);
        lua_setfield(lua_, -2, name);
    }
    // The result stays on the stack; readSummary, jbin and pose expect it on top.
    lua_.call(1, 1, {file});
    readSummary();
}

int Skeleton::readSheet(lua_State* state) {
    Skeleton& self = callerOf(state);
    const char* name = luaL_checkstring(state, 1);
    self.pushParts(self.art_.sheet(name, {self.file_}));
    return 1;
}

int Skeleton::readRig(lua_State* state) {
    Skeleton& self = callerOf(state);
    const char* name = luaL_checkstring(state, 1);
    const fs::path file = self.folder_ / kRigFolder / (std::string(name) + ".lua");
    // Without such a file Lua receives no value, and the bake goes on.
    if (!fs::exists(file)) return 0;
    self.lua_.load(readFile(file), file);
    return 1;
}

void Skeleton::pushParts(const Sheet& sheet) {
    lua_newtable(lua_);
    int count = 0;
    for (const auto& [id, element] : sheet.pictures()) {
        // The id "arm" in a sheet "hero" gives "hero/arm", the key by which atlas and pose find
        // the part again.
        const std::string region = sheet.file.stem().string() + '/' + id;
        // No skeletons are passed on, since this runs while one is still being compiled.
        Drawing drawing = Composer(art_, nullptr).picture(element);
        const Picture picture(region, drawing, cache_);
        parts_[region] = {element, picture};

        lua_newtable(lua_);
        for (auto* attribute = element.xml->FirstAttribute(); attribute; attribute = attribute->Next()) {
            setField(lua_, attribute->Name(), attribute->ValueStr());
        }
        // Set after the attributes, so that these win over an attribute of the same name.
        setField(lua_, "id", id);
        setField(lua_, "place", sheet.file.string() + ':' + std::to_string(element.xml->Row()));
        // An element that draws nothing is still listed, but without a region or bounds.
        if (!picture.isEmpty()) {
            setField(lua_, "region", region);
            setField(lua_, "left", double(picture.area.x) / kDensity);
            setField(lua_, "top", double(picture.area.y) / kDensity);
            setField(lua_, "width", double(picture.area.width) / kDensity);
            setField(lua_, "height", double(picture.area.height) / kDensity);
        }
        // Takes the part's table off the stack, so the list is on top again. Counting starts at 1,
        // as Lua's lists do.
        lua_rawseti(lua_, -2, ++count);
    }
}

void Skeleton::readSummary() {
    isCreature_ = lua_.flag("creature");
    // Each list is gone once forEachItem has walked it, which puts the compiled table back on top
    // for the next lua_getfield.
    lua_getfield(lua_, -1, "regions");
    lua_.forEachItem([&] { usedParts_.emplace_back(lua_tostring(lua_, -1)); });
    lua_getfield(lua_, -1, "skins");
    lua_.forEachItem([&] { skins_.emplace_back(lua_tostring(lua_, -1)); });
    lua_getfield(lua_, -1, "clips");
    lua_.forEachItem([&] { clips_.push_back({lua_.text("name"), lua_.number("length"), lua_.number("cue")}); });
}

std::string Skeleton::jbin() const {
    // Even reading moves the shared Lua stack, so a const call needs the lock.
    const std::scoped_lock lock(luaMutex_);
    std::string bytes = "JBIN";
    lua_getfield(lua_, -1, "document");
    appendNode(bytes, lua_);
    lua_pop(lua_, 1);
    return bytes;
}

Bundle Skeleton::atlas() const {
    Bundle atlas{{file_}, name_ + ".atlas", {}, describeAtlas};
    // Takes just the parts that the skeleton reported as used, in that order; a region that no
    // sheet supplied makes `at` throw.
    for (const std::string& region : usedParts_) atlas.pictures.push_back(parts_.at(region).second);
    return atlas;
}

std::vector<PosedPart> Skeleton::pose(const Pose& pose) const {
    const std::scoped_lock lock(luaMutex_);
    lua_getfield(lua_, -1, "pose");
    lua_pushstring(lua_, pose.skin.c_str());
    lua_pushstring(lua_, pose.clip.c_str());
    lua_pushnumber(lua_, pose.time);
    lua_.call(3, 1, pose.askedAt);

    std::vector<PosedPart> parts;
    lua_.forEachItem([&] {
        parts.push_back({parts_.at(lua_.text("region")).first, lua_.text("transform"), lua_.number("alpha"),
                         lua_.flag("additive")});
    });
    return parts;
}

Skeletons::Skeletons(const fs::path& content, const Art& art, const Cache& cache)
    : folder_(content / "skeletons"), art_(art), cache_(cache) {
    for (const fs::path& file : filesBelow(folder_, ".lua")) {
        // Rigs are loaded by readRig and are no skeletons themselves. Each entry has its own
        // allocation because a once_flag cannot move when the vector grows.
        if (file.parent_path() != folder_ / kRigFolder) entries_.emplace_back(std::make_unique<Entry>())->file = file;
    }
}

const Skeleton& Skeletons::at(std::size_t index) const {
    Entry& entry = *entries_[index];
    // Threads that ask for the same skeleton wait for the first to finish, while others can
    // compile alongside.
    std::call_once(entry.compiled,
                   [&] { entry.skeleton = std::make_unique<Skeleton>(entry.file, folder_, art_, cache_); });
    return *entry.skeleton;
}

const Skeleton& Skeletons::find(const std::string& name, const Place& from) const {
    std::vector<std::size_t> found;
    // Goes through all names to notice an ambiguous one; just the single match is compiled.
    for (std::size_t i = 0; i < size(); ++i) {
        if (isCalled(entries_[i]->file, name)) found.push_back(i);
    }
    if (found.empty()) stop(from, "no skeleton is called \"" + name + '"');
    if (found.size() > 1) stop(from, "several skeletons are called " + name + ": add its folder");
    return at(found[0]);
}

}  // namespace lanehold::bake
