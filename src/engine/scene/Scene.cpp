/*
 * Takes the window's size once, when the scene is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace lanehold {

Scene::Scene() {
    Node::setContentSize(winSize());
}

}  // namespace lanehold
