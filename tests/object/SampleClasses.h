#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "object/OObject.h"
#include "object/VFileSystemEngine.h"
#include "support/EngineTest.h"

namespace lanehold {

class Abcde : public oo::OObject {
    OO_DECLARE_CLASS(Abcde, oo::OObject);

    int n = -1;
    std::string s = "unset";
};

/// Version 2, with a field of every other kind. It notes the versions that its readers tell it.
class Crate : public Abcde {
    OO_DECLARE_CLASS(Crate, Abcde);
    using OObject::postLoaded;
    void postLoaded(oo::Dword version) override { loadedVersion = static_cast<int>(version); }

    unsigned int u = 0;
    float f = 0;
    std::vector<int> ints;
    std::vector<std::string> texts;
    oo::OPointer<Abcde> lid;
    Abcde::Array items;
    int loadedVersion = -1;
};

/// Stands in for its base.
class Understudy : public Abcde {
    OO_DECLARE_CLASS(Understudy, Abcde);
};

/// Skipped by the binary reader.
class Ignored : public Abcde {
    OO_DECLARE_CLASS(Ignored, Abcde);
};

oo::OPointer<Abcde> makeAbcde(int n, const std::string& s);
/// Every field is filled; the second of its three items is null.
oo::OPointer<Crate> makeFullCrate();

/// Collects loading errors, and checks at the end that no object has leaked.
class ArchiveTest : public EngineTest {
protected:
    using Error = std::pair<int, std::string>;

    ArchiveTest();
    ~ArchiveTest() override;

    /// Reads the bytes as a file.
    oo::OPointer<oo::OObject> load(std::string_view bytes, oo::Dword* userVersion = nullptr);
    template <class T>
    oo::OPointer<T> loadAs(std::string_view bytes) {
        return oo::objectCast<T>(load(bytes));
    }
    /// The bytes of the object's file.
    std::string saved(oo::OObject* object, oo::FileType type, oo::Dword userVersion = 0);

    VFileSystemEngine fileSystem;
    std::vector<Error> errors;

private:
    int objectsBefore_ = oo::OObject::_numObj;
};

}  // namespace lanehold
