// Colour-vision simulation against the published matrices of Machado, Oliveira and Fernandes
// (2009), against culori's implementation of them, and the identity at severity 0.
#include "color/vision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "color/machado_matrices.h"
#include "color/perceptual.h"
#include "tests/printers.h"

namespace tintbook {
namespace {

// The table as the paper's authors publish it: eleven matrices a deficiency, at the tenths in
// order, the first the identity; each row sums to 1 within the six decimals' rounding, so that a
// grey stays grey. A digit mistyped anywhere breaks a sum.
TEST(MachadoMatrices, ElevenPerDeficiencyAtTheTenthsWithRowsSummingToOne) {
    const Matrix3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (std::size_t k = 0; k < kMachadoMatrices.size(); ++k) {
        const MachadoRow& row = kMachadoMatrices[k];
        EXPECT_EQ(row.deficiency, kDeficiencies[k / 11]) << "row " << k;
        EXPECT_DOUBLE_EQ(row.severity, double(k % 11) / 10) << "row " << k;
        if (k % 11 == 0) {
            EXPECT_EQ(row.matrix, identity) << "row " << k;
        }
        for (const Triple& r : row.matrix)
            EXPECT_NEAR(r[0] + r[1] + r[2], 1, 1.5e-6) << "row " << k;
    }
}

// Linear light in, linear light out, with the expected values worked by hand from the published
// matrices: a primary gives a column of the matrix, clipped to the cube; between two tenths the
// matrices are blended.
TEST(Simulation, FollowsThePublishedMatricesInLinearLight) {
    struct Row {
        const char* name;
        Vision vision;
        Triple linear, seen;
    };
    const Row rows[] = {
        {"protanopia: red is the first column, its negative blue clipped",
         {Deficiency::Protan, 1.0},
         {1, 0, 0},
         {0.152286, 0.114503, 0}},
        {"deuteranopia: green is the second column",
         {Deficiency::Deutan, 1.0},
         {0, 1, 0},
         {0.860646, 0.672501, 0.042940}},
        {"tritanopia: blue is the third column, red clipped",
         {Deficiency::Tritan, 1.0},
         {0, 0, 1},
         {0, 0.147602, 0.303900}},
        {"protanopia: blue brighter than the cube is clipped",
         {Deficiency::Protan, 1.0},
         {0, 0, 1},
         {0, 0.099216, 1}},
        {"protanomaly 0.6: a mixture, row by row",
         {Deficiency::Protan, 0.6},
         {0.2, 0.5, 0.1},
         {0.385450 * 0.2 + 0.769005 * 0.5 - 0.154455 * 0.1,
          0.100526 * 0.2 + 0.829802 * 0.5 + 0.069673 * 0.1,
          -0.007442 * 0.2 - 0.022190 * 0.5 + 1.029632 * 0.1}},
        {"deuteranomaly 0.35: halfway between the matrices of 0.3 and 0.4",
         {Deficiency::Deutan, 0.35},
         {1, 0, 0},
         {(0.675425 + 0.605511) / 2, (0.125303 + 0.155318) / 2, 0}},
        {"tritanomaly 0.77: seven tenths of the way from 0.7 to 0.8",
         {Deficiency::Tritan, 0.77},
         {0, 1, 0},
         {0, 0.3 * 0.979410 + 0.7 * 0.975409, 0.3 * 0.403492 + 0.7 * 0.501214}},
        {"deuteranomaly 0.05: halfway from the identity to 0.1",
         {Deficiency::Deutan, 0.05},
         {0, 0, 1},
         {0, (0.011370) / 2, (1 + 0.996220) / 2}},
        {"a severity above 1 is 1",
         {Deficiency::Deutan, 1.7},
         {0, 1, 0},
         {0.860646, 0.672501, 0.042940}},
        {"a severity below 0 is 0", {Deficiency::Protan, -0.2}, {0.3, 0.6, 0.9}, {0.3, 0.6, 0.9}},
        {"achromatopsia: the relative luminance as grey",
         {Deficiency::Achroma, 1.0},
         {1, 0, 0},
         {0.2126, 0.2126, 0.2126}},
        {"achromatopsia at 0.5: halfway to the grey",
         {Deficiency::Achroma, 0.5},
         {0, 1, 0},
         {0.3576, 0.8576, 0.3576}},
        {"white stays white", {Deficiency::Tritan, 0.9}, {1, 1, 1}, {1, 1, 1}},
    };
    for (const Row& r : rows) {
        const Triple seen = SimulateLinear(r.linear, r.vision);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(seen[i], r.seen[i], 2e-6) << r.name << ", component " << i;
    }
}

TEST(Simulation, SeverityZeroIsTheIdentity) {
    for (Deficiency d : kDeficiencies) {
        for (int v = 0; v < 256; ++v) {
            for (const Color c :
                 {RGB(v, 0, 0), RGB(0, v, 0), RGB(0, 0, v), RGB(v, 255 - v, v / 2), RGB(v, v, v)})
                ASSERT_EQ(Simulate(c, {d, 0}), c) << DeficiencyName(d);
        }
    }
}

// The 8-bit colours near the grey axis of a dichromat: the greys stay.
TEST(Simulation, GreysStayGrey) {
    for (Deficiency d : kDeficiencies) {
        for (int v = 0; v < 256; v += 15)
            EXPECT_EQ(Simulate(RGB(v, v, v), {d, 1}), RGB(v, v, v))
                << DeficiencyName(d) << " " << v;
    }
}

struct SimulationReference {
    std::string kind;
    double severity;
    Color color;
    Triple seen;  // gamma-encoded 0..1
    Color result;
};
struct ContrastReference {
    Color first, second;
    double ratio;
};
struct Reference {
    std::vector<SimulationReference> simulations;
    std::vector<ContrastReference> contrasts;
};

// The table make_vision_reference.mjs wrote from culori.
const Reference& LoadReference() {
    static const Reference reference = [] {
        Reference ref;
        std::ifstream in(TINTBOOK_VISION_REFERENCE);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> f;
            std::istringstream columns(line);
            for (std::string field; std::getline(columns, field, '\t');)
                f.push_back(field);
            if (f.size() == 8 && f[0] == "simulate")
                ref.simulations.push_back({f[1],
                                           std::stod(f[2]),
                                           ColorFromCode(f[3]),
                                           {std::stod(f[4]), std::stod(f[5]), std::stod(f[6])},
                                           ColorFromCode(f[7])});
            else if (f.size() == 4 && f[0] == "contrast")
                ref.contrasts.push_back(
                    {ColorFromCode(f[1]), ColorFromCode(f[2]), std::stod(f[3])});
        }
        return ref;
    }();
    return reference;
}

TEST(VisionReference, EveryTenthOfEveryDeficiencyAndEveryWebColourAtFullSeverity) {
    const Reference& ref = LoadReference();
    for (const std::string kind : {"protan", "deutan", "tritan"}) {
        for (int tenth = 0; tenth <= 10; ++tenth) {
            EXPECT_TRUE(std::any_of(ref.simulations.begin(), ref.simulations.end(),
                                    [&](const SimulationReference& s) {
                                        return s.kind == kind && s.severity == tenth / 10.0;
                                    }))
                << kind << " " << tenth;
        }
    }
    EXPECT_GE(ref.simulations.size(), 1800u);
    EXPECT_GE(ref.contrasts.size(), 400u);
}

// What culori makes of each colour, to the last bits of a double: the same matrices, the same
// blend between tenths, the same transfer function and clipping.
TEST(VisionReference, AgreesWithCulori) {
    double largest = 0;
    for (const SimulationReference& r : LoadReference().simulations) {
        const std::optional<Deficiency> d = DeficiencyNamed(r.kind);
        ASSERT_TRUE(d) << r.kind;
        const Vision vision{*d, r.severity};
        const Triple seen =
            EncodedFromLinearSrgb(SimulateLinear(LinearSrgbFromColor(r.color), vision));
        std::ostringstream name;
        name << r.kind << ":" << r.severity << " #" << CodeText(r.color);
        for (std::size_t i = 0; i < 3; ++i) {
            largest = std::max(largest, std::abs(seen[i] - r.seen[i]));
            EXPECT_NEAR(seen[i], r.seen[i], 1e-12) << name.str() << ", component " << i;
        }
        EXPECT_EQ(Simulate(r.color, vision), r.result) << name.str();
    }
    std::cout << "largest difference from culori, gamma-encoded 0..1: " << largest << "\n";
}

TEST(VisionReference, ContrastAgreesWithCulori) {
    double largest = 0;
    for (const ContrastReference& r : LoadReference().contrasts) {
        const double ratio = ContrastRatio(r.first, r.second);
        largest = std::max(largest, std::abs(ratio - r.ratio));
        EXPECT_NEAR(ratio, r.ratio, 1e-12)
            << "#" << CodeText(r.first) << " on #" << CodeText(r.second);
    }
    std::cout << "largest difference from culori's contrast ratios: " << largest << "\n";
}

}  // namespace
}  // namespace tintbook
