#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/config/ConfigManager.h"
#include "support/EngineTest.h"

namespace lanehold {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Lets a test write the few tables it needs; all others are missing.
class ConfigTest : public EngineTest {
protected:
    /// The first line names the columns; the unread second header line is put in here.
    void table(const std::string& path, std::initializer_list<std::string_view> lines) {
        std::string text;
        for (std::string_view line : lines) {
            const bool isHeader = text.empty();
            text.append(line).append(isHeader ? "\nnotes\n" : "\n");
        }
        writeFile(path, text);
    }

    ConfigManager& config = *ConfigManager::shared();
};

}  // namespace lanehold
