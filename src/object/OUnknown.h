#pragma once

#include <cassert>

namespace oo {

/// Base of everything the framework counts. Unlike an engine object it is born with no reference: its first holder
/// takes the first one.
class OUnknown {
public:
    virtual ~OUnknown() = default;
    /// Destroys the object once its count has reached zero.
    virtual void doRelease() = 0;

    void addRef() { ++numRef; }
    /// Never destroys.
    void decRef() {
        assert(numRef > 0);
        --numRef;
    }
    void release();
    int getRef() const { return numRef; }

protected:
    OUnknown() = default;
    /// References belong to the object, not to its value.
    OUnknown(const OUnknown&) {}
    OUnknown& operator=(const OUnknown&) { return *this; }

private:
    int numRef = 0;
};

}  // namespace oo
