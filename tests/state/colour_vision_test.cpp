// SPDX-License-Identifier: MIT
// The colour-blind safe palette against simulated colour vision deficiencies.
//
// Each phase colour is taken to linear RGB, passed through the Machado, Oliveira and
// Fernandes (2009) matrix for full (severity 1.0) deuteranopia or protanopia, and
// compared with the others in CIELAB (D65) by CIEDE2000. A speaker sees one phase
// colour at a time, never two side by side, so the bar is far above the just
// noticeable difference (about 2): a distance of 10 or more is what tells two
// categories of colour apart at a glance.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "state/phase_colors.h"

namespace tockwell {
namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

constexpr double kClearDifference = 10.0;

constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

double toLinear(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec simulate(std::uint32_t argb, const Matrix& m) {
    const Vec rgb{toLinear((argb >> 16) & 0xFF), toLinear((argb >> 8) & 0xFF),
                  toLinear(argb & 0xFF)};
    Vec out{};
    for (int i = 0; i < 3; ++i) {
        double sum = 0;
        for (int j = 0; j < 3; ++j) sum += m[i][j] * rgb[j];
        out[i] = std::clamp(sum, 0.0, 1.0);
    }
    return out;
}

Vec toLab(const Vec& rgb) {
    const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// CIEDE2000 (Sharma, Wu and Dalal's formulation, kL = kC = kH = 1).
double ciede2000(const Vec& lab1, const Vec& lab2) {
    const auto [l1, a1, b1] = lab1;
    const auto [l2, a2, b2] = lab2;
    const double cMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double c7 = std::pow(cMean, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const auto hue = [](double b, double a) {
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(b1, a1p), h2 = hue(b2, a2p);
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = l2 - l1, dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (l1 + l2) / 2, cpMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

// The smallest CIEDE2000 distance between any two of the three running phases'
// colours as seen through `vision`.
double smallestDifference(bool colourBlindSafe, const Matrix& vision) {
    const std::array<Mode, 3> phases{ModeRegister::TALK, ModeRegister::DISCUSSION,
                                     ModeRegister::OVERTIME};
    double smallest = 1e9;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        for (std::size_t j = i + 1; j < phases.size(); ++j) {
            const Vec a = toLab(simulate(phaseColor(phases[i], colourBlindSafe), vision));
            const Vec b = toLab(simulate(phaseColor(phases[j], colourBlindSafe), vision));
            smallest = std::min(smallest, ciede2000(a, b));
        }
    }
    return smallest;
}

TEST(ColourVisionTest, Ciede2000MatchesPublishedPairs) {
    // From Sharma, Wu and Dalal's test data for the formula.
    EXPECT_NEAR(ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(ciede2000({2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-4);
}

TEST(ColourVisionTest, SafePaletteStaysApartUnderDeuteranopiaAndProtanopia) {
    const struct {
        const char* vision;
        const Matrix& matrix;
    } cases[] = {
        {"normal", kIdentity},
        {"deuteranopia", kDeuteranopia},
        {"protanopia", kProtanopia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vision);
        EXPECT_GE(smallestDifference(true, c.matrix), kClearDifference);
    }
}

TEST(ColourVisionTest, DefaultPaletteIsWhatTheSwitchIsFor) {
    // Green, orange and red: two of them fall together for each deficiency (green and
    // red under deuteranopia, green and orange under protanopia). Should this ever pass
    // the bar, the switch's palette needs a new look.
    EXPECT_LT(smallestDifference(false, kDeuteranopia), kClearDifference);
    EXPECT_LT(smallestDifference(false, kProtanopia), kClearDifference);
    EXPECT_GE(smallestDifference(false, kIdentity), kClearDifference);
}

TEST(ColourVisionTest, SwitchChangesOnlyTheColours) {
    EXPECT_EQ(phaseColor(ModeRegister::TALK, false), ModeRegister::TALK.color);
    EXPECT_EQ(phaseColor(ModeRegister::OVERTIME, false), ModeRegister::OVERTIME.color);
    EXPECT_EQ(phaseColor(ModeRegister::IDLE, true), phaseColor(ModeRegister::TALK, true));
}

}  // namespace
}  // namespace tockwell
