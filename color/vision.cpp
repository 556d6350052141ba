#include "color/vision.h"

#include <algorithm>
#include <cmath>

#include "color/machado_matrices.h"

namespace tintbook {
namespace {

constexpr std::size_t kTenths = 11;  // the published severities 0.0, 0.1, ..., 1.0

const Matrix3& Published(Deficiency deficiency, std::size_t tenth) {
    return kMachadoMatrices[std::size_t(deficiency) * kTenths + tenth].matrix;
}

double Clamped(double severity) {
    return std::isnan(severity) ? 0 : std::clamp(severity, 0.0, 1.0);
}

// The greys keep their light: the WCAG weights of relative luminance.
Triple TowardsLuminanceGrey(const Triple& linear, double severity) {
    const double grey = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
    Triple out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = (1 - severity) * linear[i] + severity * grey;
    return out;
}

constexpr std::array<std::string_view, 4> kNames{"protan", "deutan", "tritan", "achroma"};

}  // namespace

Matrix3 MachadoMatrix(Deficiency deficiency, double severity) {
    // A severity such as 0.3, which no double is exactly, lands on its own tenth.
    double tenths = Clamped(severity) * 10;
    if (std::abs(tenths - std::round(tenths)) < 1e-9)
        tenths = std::round(tenths);
    const std::size_t below = std::min(std::size_t(tenths), kTenths - 2);
    // (1 - w) a + w b rather than a + w (b - a), so that each published matrix comes out exactly
    // at its own severity, 1.0 too.
    const double w = tenths - double(below);
    const Matrix3& a = Published(deficiency, below);
    const Matrix3& b = Published(deficiency, below + 1);
    Matrix3 m{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            m[i][j] = (1 - w) * a[i][j] + w * b[i][j];
    }
    return m;
}

Triple SimulateLinear(const Triple& linear, Vision vision) {
    const double severity = Clamped(vision.severity);
    if (vision.deficiency == Deficiency::Achroma)
        return Clipped(TowardsLuminanceGrey(linear, severity));
    return Clipped(Times(MachadoMatrix(vision.deficiency, severity), linear));
}

Color Simulate(Color c, Vision vision) {
    return ColorFromEncodedSrgb(
        EncodedFromLinearSrgb(SimulateLinear(LinearSrgbFromColor(c), vision)));
}

std::string_view DeficiencyName(Deficiency deficiency) {
    return kNames[std::size_t(deficiency)];
}

std::optional<Deficiency> DeficiencyNamed(std::string_view name) {
    for (Deficiency d : kDeficiencies) {
        if (DeficiencyName(d) == name)
            return d;
    }
    return std::nullopt;
}

}  // namespace tintbook
