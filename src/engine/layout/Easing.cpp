/*
 * Maps the easing names that layouts use to plain functions through one fixed table, which
 * findEasing searches from top to bottom. The base curves serve as the "In" forms; out and inOut
 * take one as a template argument and derive the other two forms from it, so no curve needs any
 * state.
 */
#include "engine/layout/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace lanehold {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float linear(float share) {
    return share;
}

float step(float share) {
    return share < 1 ? 0.0f : 1.0f;
}

float quad(float share) {
    return share * share;
}

float cubic(float share) {
    return share * share * share;
}

float sine(float share) {
    return 1 - std::cos(share * kPi / 2);
}

// Dips below 0 before it rises: the lowest value is about -0.1, near share 0.42.
float back(float share) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return share * share * ((kTenPercentOvershoot + 1) * share - kTenPercentOvershoot);
}

float elastic(float share) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDamping = 10;
    // The formula alone would give about -0.0005 at 0, so the start is set to an exact 0.
    return share <= 0 ? 0.0f : std::exp2(kDamping * (share - 1)) * std::cos((share - 1) * 2 * kPi / kPeriod);
}

/// Three hops, each twice as long and four times as high as the last, then half of a fourth that ends at the top.
float bounce(float share) {
    constexpr float kFirstHop = 1.0f / 11;
    constexpr float kGravity = 121.0f / 16;
    float start = 0;
    float length = kFirstHop;
    for (; share > start + length; length *= 2) start += length;
    // Share 1 falls in the hop that starts at 7/11 and is 8/11 long, which gives 121/16 * 4/11 *
    // 4/11 = 1.
    return kGravity * (share - start) * (start + length - share);
}

template <Easing In>
float out(float share) {
    return 1 - In(1 - share);
}

// With quad, 0.25 gives 0.125 and 0.75 gives 0.875.
template <Easing In>
float inOut(float share) {
    return share < 0.5f ? In(2 * share) / 2 : 1 - In(2 - 2 * share) / 2;
}

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", linear},
    {"step", step},
    {"quadIn", quad},
    {"quadOut", out<quad>},
    {"quadInOut", inOut<quad>},
    {"cubicIn", cubic},
    {"cubicOut", out<cubic>},
    {"cubicInOut", inOut<cubic>},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"backIn", back},
    {"backOut", out<back>},
    {"backInOut", inOut<back>},
    {"elasticIn", elastic},
    {"elasticOut", out<elastic>},
    {"elasticInOut", inOut<elastic>},
    {"bounceIn", bounce},
    {"bounceOut", out<bounce>},
    {"bounceInOut", inOut<bounce>},
};

}  // namespace

Easing findEasing(std::string_view name) {
    for (const auto& [known, easing] : kEasings)
        if (known == name) return easing;
    return nullptr;
}

}  // namespace lanehold
