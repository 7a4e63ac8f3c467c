#pragma once

namespace lanehold {

/// What a touch did to a button. Every `Down` is followed by exactly one of the others.
enum class ControlEvent { Down, UpInside, UpOutside, Cancel };

}  // namespace lanehold
