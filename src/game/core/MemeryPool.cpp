/*
 * Hands out the nodes of one deque in order, resetting each as it goes out and not when the pool
 * is rewound.
 */
#include "game/core/MemeryPool.h"

namespace lanehold {

MemeryPool memeryPool;

JsonBinNode* MemeryPool::getNew() {
    if (nextFree_ == nodes_.size()) resize(static_cast<int>(nodes_.size()) * 2);
    JsonBinNode& node = nodes_[nextFree_++];
    node.reset();
    return &node;
}

void MemeryPool::resize(int size) {
    // A deque growing at its end leaves its elements in place, which the links between nodes rely
    // on.
    if (size > std::ssize(nodes_)) nodes_.resize(size);
}

JsonBinNode* hookNewJson() {
    return memeryPool.getNew();
}

void hookDeleteJson(JsonBinNode* /*node*/) {}

}  // namespace lanehold
