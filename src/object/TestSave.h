#pragma once

#include <string>

#include "object/OObject.h"

/// A sample pair of archived classes, and an exercise that saves and loads them.
namespace lanehold {

/// A trap of the sample save.
class TrapSave : public oo::OObject {
    OO_DECLARE_CLASS(TrapSave, oo::OObject);

    int trapID = 0;
    std::string trapName;
};

/// The sample save: a few plain fields and a list of traps.
class TestSave : public oo::OObject {
    OO_DECLARE_CLASS(TestSave, oo::OObject);

    int money = 0;
    std::string name;
    float gameTime = 0;
    TrapSave::Array traps;
};

/// Writes "test.xml" and "test.bin" into the writable folder.
void testSave();
/// Reads that "test.xml".
oo::OPointer<TestSave> testLoad();

}  // namespace lanehold
