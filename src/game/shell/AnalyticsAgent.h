#pragma once

#include <map>
#include <string>

namespace lanehold {

/// Where analytics go. Every call is complete in itself, and one that cannot be delivered is lost.
class AnalyticsAgent {
public:
    using Attributes = std::map<std::string, std::string>;

    /// The installed agent; without one, an agent that writes to the log.
    static AnalyticsAgent& shared();
    /// The agent stays the caller's. Null goes back to the log.
    static void install(AnalyticsAgent* agent);

    virtual ~AnalyticsAgent() = default;

    virtual void event(const std::string& id) = 0;
    virtual void event(const std::string& id, const std::string& label) = 0;
    virtual void event(const std::string& id, const Attributes& attributes) = 0;
    virtual void event(const std::string& id, const Attributes& attributes, int value) = 0;
    virtual void startLevel(int level) = 0;
    virtual void endLevel(bool won, int level) = 0;
    /// Ends the session, just before the application quits.
    virtual void end() = 0;
};

}  // namespace lanehold
