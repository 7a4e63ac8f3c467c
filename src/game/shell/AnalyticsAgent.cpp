/*
 * Keeps the one pointer that decides where analytics go, and the fallback that turns each report
 * into a single line of text. `AnalyticsManager` asks `shared()` anew for every report, so an
 * agent installed in mid-session takes over from the next one.
 */
#include "game/shell/AnalyticsAgent.h"

#include "engine/base/Log.h"

namespace lanehold {
namespace {

/// Writes each event as a line of the log.
class LogAgent final : public AnalyticsAgent {
public:
    void event(const std::string& id) override { write(id); }
    void event(const std::string& id, const std::string& label) override { write(id + " label=" + label); }
    void event(const std::string& id, const Attributes& attributes) override { write(id + describe(attributes)); }
    void event(const std::string& id, const Attributes& attributes, int value) override {
        write(id + describe(attributes) + formatText(" value=%d", value));
    }
    void startLevel(int level) override { write(formatText("level %d started", level)); }
    void endLevel(bool won, int level) override { write(formatText("level %d %s", level, won ? "won" : "failed")); }
    void end() override { write("session ended"); }

private:
    static void write(const std::string& text) { logLine("analytics: %s", text.c_str()); }

    // The map is sorted, so attributes come out in key order, each with a space in front: level 3
    // and name x give " level=3 name=x", ready to follow the id.
    static std::string describe(const Attributes& attributes) {
        std::string text;
        for (const auto& [key, value] : attributes) text += formatText(" %s=%s", key.c_str(), value.c_str());
        return text;
    }
};

// Not owned. An agent has to be uninstalled before it is destroyed, or `shared()` would hand out a
// dangling reference.
AnalyticsAgent* installedAgent = nullptr;

}  // namespace

AnalyticsAgent& AnalyticsAgent::shared() {
    static LogAgent logAgent;
    return installedAgent ? *installedAgent : logAgent;
}

void AnalyticsAgent::install(AnalyticsAgent* agent) {
    installedAgent = agent;
}

}  // namespace lanehold
