#pragma once

namespace lanehold {

class LayoutDocument;
class TimelineManager;
struct LayoutValue;

/// Gives the manager the `timelines` table of a document whose nodes are all built. A wrong one fails the document.
void readTimelines(LayoutDocument& document, const LayoutValue& timelines, TimelineManager& manager);

}  // namespace lanehold
