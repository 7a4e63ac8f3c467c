/*
 * Assembles a skeleton as one Jbin document and writes it with its atlas through the engine's file
 * functions. Each builder call changes that document and returns the same object, so calls chain,
 * and subscripts create whatever members are missing on the way. Bones and slots are appended in
 * call order, while skins, attachments and moves are stored by name and replace an earlier one.
 */
#include "support/TestSkeleton.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"

namespace lanehold {

TestSkeleton::TestSkeleton() {
    document_["bones"].add(Jbin::object({{"name", "root"}}));
}

TestSkeleton& TestSkeleton::bone(const std::string& name, Vec2 position, float rotation, const std::string& parent) {
    document_["bones"].add(Jbin::object(
        {{"name", name}, {"parent", parent}, {"x", position.x}, {"y", position.y}, {"rotation", rotation}}));
    return *this;
}

TestSkeleton& TestSkeleton::slot(const std::string& name, const std::string& bone, const Jbin& attachment) {
    document_["slots"].add(Jbin::object({{"name", name}, {"bone", bone}, {"attachment", attachment}}));
    return *this;
}

TestSkeleton& TestSkeleton::hitBox(const std::string& name, Rect box, const std::string& bone) {
    // The corners go round the box: from (0, 0) to (10, 20) they are 0, 0, 10, 0, 10, 20, 0, 20.
    const Jbin vertices =
        Jbin::array({box.minX(), box.minY(), box.maxX(), box.minY(), box.maxX(), box.maxY(), box.minX(), box.maxY()});
    document_["skins"]["default"][name][name] = Jbin::object({{"type", "boundingbox"}, {"vertices", vertices}});
    return slot(name, bone, name);
}

TestSkeleton& TestSkeleton::picture(const std::string& name, const std::string& region, Rect box,
                                    const std::string& bone) {
    // A picture is placed by its centre: a box from (10, 20) to (50, 80) gives x 30 and y 50.
    const Vec2 centre = box.center();
    document_["skins"]["default"][name][name] = Jbin::object(
        {{"name", region}, {"x", centre.x}, {"y", centre.y}, {"width", box.width}, {"height", box.height}});
    return slot(name, bone, name);
}

TestSkeleton& TestSkeleton::skin(const std::string& name) {
    // This replaces a skin of the same name, so naming "default" after `hitBox` or `picture` would
    // drop their attachments.
    document_["skins"][name] = Jbin::object();
    return *this;
}

TestSkeleton& TestSkeleton::clip(const std::string& name, float seconds) {
    // A single key with angle 0 at `seconds` gives the animation its length without turning the
    // root.
    document_["animations"][name]["bones"]["root"]["rotate"].add(Jbin::object({{"time", seconds}, {"angle", 0}}));
    return *this;
}

TestSkeleton& TestSkeleton::move(const std::string& clip, const std::string& bone, Vec2 offset, float seconds) {
    document_["animations"][clip]["bones"][bone]["translate"] =
        Jbin::array({Jbin::object({{"time", 0}}), Jbin::object({{"time", seconds}, {"x", offset.x}, {"y", offset.y}})});
    return *this;
}

TestSkeleton& TestSkeleton::event(const std::string& clip, float time, const std::string& name) {
    document_["events"][name] = Jbin::object();
    document_["animations"][clip]["events"].add(Jbin::object({{"time", time}, {"name", name}}));
    return *this;
}

void TestSkeleton::write(const std::string& name, const std::string& atlas) const {
    // Despite its extension, this file holds the binary form.
    EXPECT_TRUE(files::writeFileAtomically(files::fullPath(name + ".json"), document_.bytes()));
    EXPECT_TRUE(files::writeFileAtomically(files::fullPath(name + ".atlas"), atlas));
}

}  // namespace lanehold
