#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace lanehold {

class Bomb;

/// The bomb sweep: the view pans along the whole lane while a bomb goes off on each screen of it. When the last bomb
/// has finished, the battle is continued.
class LastDayBomb : public Node {
public:
    static LastDayBomb* create() { return makeAutoreleased<LastDayBomb>(); }
    static LastDayBomb* shared() { return shared_; }
    LastDayBomb();
    ~LastDayBomb() override;

    /// Takes effect with the next `initBomb`.
    void setBombNum(int count) { bombNum_ = count; }
    void initBomb();
    void removeAllBomb();

    /// True starts a sweep, provided that there is a bomb.
    void setShow(bool show);
    bool getPlayAnim() const { return playing_; }
    void setPlayAnim(bool playing) { playing_ = playing; }
    /// Advances the pan and returns the x at which the lane belongs.
    float movePos(float dt);

    /// A bomb reports that it has finished.
    void addPlayEndNum();
    void bombEnd(Node* node);

private:
    void revealNextBomb();

    static inline LastDayBomb* shared_ = nullptr;

    /// Null where the layout did not load: such a bomb counts as finished once the pan reaches it.
    std::vector<Bomb*> bombs_;
    bool playing_ = false;
    int bombNum_ = 1;
    int finishedNum_ = 0;
    int nextBomb_ = 0;
    int screenWidth_ = 0;
    float speed_ = 0;
    float elapsed_ = 0;
};

}  // namespace lanehold
