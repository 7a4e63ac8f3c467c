#pragma once

namespace lanehold {

/// A visitor of a collection of `T`. Each collection says what it makes of the answer.
template <class T>
class ForEachFunBase {
public:
    virtual bool operator()(T* item) = 0;

protected:
    ~ForEachFunBase() = default;
};

}  // namespace lanehold
