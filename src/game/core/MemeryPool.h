#pragma once

#include <cstddef>
#include <deque>

#include "game/core/JsonBin.h"

namespace lanehold {

/// The nodes of JBIN trees, used again for every file: a tree is dropped by rewinding the pool.
class MemeryPool {
public:
    MemeryPool() { resize(kFirstSize); }

    /// A reset node. The pool doubles when it runs out; the nodes handed out stay where they are.
    JsonBinNode* getNew();
    /// Makes every node free again: no tree may be used afterwards.
    void clear() { nextFree_ = 0; }
    /// Only ever grows.
    void resize(int size);

private:
    static constexpr int kFirstSize = 32768;

    std::deque<JsonBinNode> nodes_;
    std::size_t nextFree_ = 0;
};

extern MemeryPool memeryPool;

/// The node hooks that draw on `memeryPool`.
JsonBinNode* hookNewJson();
void hookDeleteJson(JsonBinNode* node);

}  // namespace lanehold
