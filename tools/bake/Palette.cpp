/*
 * Loads named colours and resolves references to them in text. substitute() finds each name after
 * a dollar sign and hands it to colour(), which tries a literal, then a loaded name, then a tone
 * of whatever stands before the last dot. An unknown name stops the bake at the place the caller
 * gave.
 */
#include "Palette.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lanehold::bake {
namespace {

/// A tone raises each channel to a power, which keeps shade from greying, then scales it and adds to it.
/// Shade leans to violet and light to yellow, as under a warm sun.
struct Tone {
    std::string_view name;
    // Applied to the channel as a fraction of 1, so black and white keep their values while a
    // power above 1 darkens those between.
    double power;
    double scale[3];
    double add[3];
};

// Each scale and add together keep a channel within 0 to 255, so toned() needs no clamping.
constexpr Tone kTones[] = {
    {"deep", 1.35, {0.64, 0.62, 0.56}, {8, 6, 18}},
    {"dark", 1.2, {0.84, 0.82, 0.76}, {4, 3, 10}},
    {"light", 1, {0.70, 0.70, 0.74}, {76, 76, 48}},
    {"pale", 1, {0.38, 0.38, 0.42}, {158, 156, 130}},
};

bool isHexColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

std::string toned(const std::string& colour, const Tone& tone) {
    const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
    const auto channel = [&](int i) {
        const double value = 255 * std::pow((rgb >> (16 - 8 * i) & 0xff) / 255.0, tone.power);
        // For "deep", white gives 255 * 0.64 + 8 = 171.2 in red, and #aba4a1 as a whole.
        return static_cast<unsigned char>(std::lround(value * tone.scale[i] + tone.add[i]));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(1), channel(2));
    return text;
}

}  // namespace

Palette::Palette(const fs::path& folder) {
    for (const fs::path& file : filesBelow(folder, ".palette")) {
        Place place{file, 0};
        for (const std::string& line : linesOf(readFile(file))) {
            ++place.line;
            const std::vector<std::string> words = wordsOf(line);
            // A line whose first word starts with '#' is a comment, so a colour's name cannot
            // begin that way.
            if (words.empty() || words[0].starts_with('#')) continue;
            if (words.size() < 2 || !isHexColour(words[1])) stop(place, "expected a name and #rrggbb");
            if (!colours_.emplace(words[0], words[1]).second) stop(place, words[0] + " is already a colour");
        }
    }
}

std::string Palette::colour(const std::string& name, const Place& place) const {
    if (isHexColour(name)) return name;
    if (const auto known = colours_.find(name); known != colours_.end()) return known->second;
    // Cutting at the last dot applies tones from left to right: "moss.dark.light" lightens the
    // dark moss. A "moss.dark" given in a file was already found above and wins over the derived
    // one.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        for (const Tone& tone : kTones) {
            if (tone.name == name.substr(dot + 1)) return toned(colour(name.substr(0, dot), place), tone);
        }
    }
    stop(place, "no colour is called " + name);
}

std::string Palette::substitute(std::string_view text, const Place& place) const {
    std::string result;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        auto end = dollar + 1;
        // A dot directly after a name counts as part of it, whereas a hyphen, quote or semicolon
        // ends the name.
        const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '#' || c == '_'; };
        while (end < text.size() && inName(text[end])) ++end;
        result += text.substr(0, dollar);
        result += colour(std::string(text.substr(dollar + 1, end - dollar - 1)), place);
        text.remove_prefix(end);
    }
    return result += text;
}

}  // namespace lanehold::bake
