/*
 * Records analytics calls as lines of text, which tests compare with what they expect. The
 * overloads build on one another: the plain one adds a line, and the others append to it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/shell/AnalyticsAgent.h"

namespace lanehold {

/// Takes the analytics for as long as it lives and notes each call as a line.
struct RecordingAgent : AnalyticsAgent {
    RecordingAgent() { install(this); }
    // Clears the agent instead of restoring an earlier one, so the lifetimes of two agents must
    // not overlap.
    ~RecordingAgent() override { install(nullptr); }

    void event(const std::string& id) override { calls.push_back(id); }
    void event(const std::string& id, const std::string& label) override { event(id + " '" + label + "'"); }
    void event(const std::string& id, const Attributes& attributes) override {
        // Starts the line that back() then extends, as in "FightRequire eventId=2 #90".
        event(id);
        for (const auto& [key, value] : attributes) calls.back() += " " + key + "=" + value;
    }
    void event(const std::string& id, const Attributes& attributes, int value) override {
        event(id, attributes);
        calls.back() += " #" + std::to_string(value);
    }
    void startLevel(int level) override { event("<start " + std::to_string(level) + ">"); }
    void endLevel(bool won, int level) override { event((won ? "<won " : "<failed ") + std::to_string(level) + ">"); }
    void end() override { event("<end>"); }

    std::vector<std::string> calls;
};

}  // namespace lanehold
