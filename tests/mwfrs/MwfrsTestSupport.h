#pragma once
// A one-section building for the MWFRS tests, hand calculations of ASCE 7 for exposure C, and
// readers of the building's MWFRS result table.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/LoadCases.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"
#include "mwfrs/claMWFRS_SectCalc.h"
#include "platform/VbConvert.h"

namespace brv::test {

// ---- hand calculation, exposure C, V = 90 mph, category II (I = 1.0), Kd = 0.85, Kzt = 1 ----
// Exposure C constants (ASCE 7-98 Table 6-4, 7-02 Table 6-2): alpha 9.5, zg 900 ft, c 0.20,
// l 500 ft, epsilon-bar 1/5, zmin 15 ft.
namespace hand {
// Kz = 2.01 (z / zg)^(2 / alpha), z not below 15 ft (Table 6-5 note 1).
inline double Kz(double z) { return 2.01 * std::pow((z < 15 ? 15 : z) / 900.0, 2 / 9.5); }
// q = 0.00256 Kz Kzt Kd V^2 I (Eq. 6-15).
inline double q(double z) { return 0.00256 * Kz(z) * 1.0 * 0.85 * 90.0 * 90.0 * 1.0; }
// Rigid gust effect factor (Eq. 6-4 to 6-7): z-bar = 0.6 h >= zmin, Iz = c (33/z)^(1/6),
// Lz = l (z/33)^eps, Q = sqrt(1 / (1 + 0.63 ((B + h) / Lz)^0.63)), G = 0.925 (1 + 1.7 gQ Iz Q) /
// (1 + 1.7 gv Iz) with gQ = gv = 3.4.
inline double G(double h, double B) {
    double z = 0.6 * h < 15 ? 15 : 0.6 * h;
    double iz = 0.20 * std::pow(33 / z, 1.0 / 6.0);
    double lz = 500 * std::pow(z / 33, 0.2);
    double Q = std::sqrt(1 / (1 + 0.63 * std::pow((B + h) / lz, 0.63)));
    return 0.925 * (1 + 1.7 * 3.4 * iz * Q) / (1 + 1.7 * 3.4 * iz);
}
// The terms of the gust effect factor of a flexible building (Eq. 6-8 to 6-14), and Gf, exposure C (b-bar 0.65,
// alpha-bar 1/6.5), V = 90 mph, first natural frequency n1 (Hz) and damping ratio beta (a fraction): V-bar z = b-bar
// (z-bar/33)^alpha-bar V (88/60) ft/s, N1 = n1 Lz / V-bar z, Rn = 7.47 N1 / (1 + 10.3 N1)^(5/3), Rl(eta) = 1/eta - (1 -
// e^(-2 eta)) / (2 eta^2) for h (4.6 n1 h / V-bar z), B (4.6) and L (15.4), R = sqrt(Rn Rh RB (0.53 + 0.47 RL) / beta),
// gR = sqrt(2 ln(3600 n1)) + 0.577 / sqrt(2 ln(3600 n1)), Gf = 0.925 (1 + 1.7 Iz sqrt(gQ^2 Q^2 + gR^2 R^2)) / (1 + 1.7
// gv Iz).
struct FlexTerms {
    double Iz, Q, R, gR;
};
inline FlexTerms Flex(double h, double B, double L, double n1, double beta) {
    double z = 0.6 * h < 15 ? 15 : 0.6 * h;
    double iz = 0.20 * std::pow(33 / z, 1.0 / 6.0);
    double lz = 500 * std::pow(z / 33, 0.2);
    double Q = std::sqrt(1 / (1 + 0.63 * std::pow((B + h) / lz, 0.63)));
    double vz = 0.65 * std::pow(z / 33, 1 / 6.5) * 90 * 88 / 60;
    double N1 = n1 * lz / vz;
    double Rn = 7.47 * N1 / std::pow(1 + 10.3 * N1, 5.0 / 3.0);
    auto Rl = [](double eta) { return 1 / eta - (1 - std::exp(-2 * eta)) / (2 * eta * eta); };
    double R =
        std::sqrt(Rn * Rl(4.6 * n1 * h / vz) * Rl(4.6 * n1 * B / vz) * (0.53 + 0.47 * Rl(15.4 * n1 * L / vz)) / beta);
    double s = std::sqrt(2 * std::log(3600 * n1));
    double gR = s + 0.577 / s;
    return {iz, Q, R, gR};
}
inline double Gf(double h, double B, double L, double n1, double beta) {
    const FlexTerms t = Flex(h, B, L, n1, beta);
    return 0.925 * (1 + 1.7 * t.Iz * std::sqrt(3.4 * 3.4 * t.Q * t.Q + t.gR * t.gR * t.R * t.R)) /
           (1 + 1.7 * 3.4 * t.Iz);
}
// The eccentricity of a flexible building (Eq. 6-21) from eQ and eR (ft), with Iz, Q, gR and R of its
// Gf (Flex): e = (eQ + 1.7 Iz sqrt((gQ Q eQ)^2 + (gR R eR)^2)) / (1 + 1.7 Iz sqrt((gQ Q)^2 + (gR
// R)^2)), gQ = 3.4.
inline double Eccentricity(double h, double B, double L, double n1, double beta, double eQ, double eR) {
    const FlexTerms t = Flex(h, B, L, n1, beta);
    return (eQ + 1.7 * t.Iz * std::hypot(3.4 * t.Q * eQ, t.gR * t.R * eR)) /
           (1 + 1.7 * t.Iz * std::hypot(3.4 * t.Q, t.gR * t.R));
}
// A number as the table shows it: rounded half away from zero to `decimals`, no "-0".
inline std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v + std::copysign(1e-9, v));
    std::string s = buf;
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    return s;
}
// The number a shown text stands for.
inline double Shown(double v, int decimals) { return std::stod(Fixed(v, decimals)); }
}  // namespace hand

// Load cases built by hand: four directions 100 ft across the wind (the walls' B and the outline's), e 15
// ft, each with bands of 100 ft between the heights given at the windward pressures given, against -5 psf,
// each band's force at its middle; the building's levels given.
inline loadcases::Results HandCases(const std::vector<double>& edges, const std::vector<double>& PW,
                                    const std::vector<double>& levels = {}) {
    loadcases::Results r;
    r.Computed = true;
    r.Edition = kASCE7_02;
    r.Levels = levels;
    for (int16_t k = 0; k < 4; ++k) {
        loadcases::Direction& d = r.Directions[size_t(k)];
        d.WindDir = k;
        d.B = d.GustB = 100;
        d.e = 15;
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            loadcases::Band b;
            b.Bottom = edges[i];
            b.Top = edges[i + 1];
            b.PW = PW[i];
            b.PL = -5;
            b.Area = 100.0 * (edges[i + 1] - edges[i]);
            b.Moment = loadcases::BandForce(b) * (edges[i] + edges[i + 1]) / 2;
            d.Bands.push_back(b);
        }
    }
    return r;
}

class MwfrsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        building_ = &EmptyBuilding();
        Site(90);  // category II
    }

    claDataMainBdg& Bdg() { return *building_; }
    claDataSatBdg& Sect() { return *building_->MainBuildSect; }

    // Walls W1 = W3 and W2 = W4 (ft), eave height (ft), a roof shape and its two grid rows.
    void Section(float w1, float w2, float eave, int16_t shape = 0, double row1 = 0, double row2 = 0,
                 int16_t ridge = 0) {
        claDataSatBdg& s = Sect();
        s.SetRoofShapeIndex(shape);
        Walls(s, w1, w2, eave);
        s.SetRidgeDirect(ridge);
        if (row1 != 0) s.SetRoofSlope(0, 1, Variant(row1));
        if (row2 != 0) s.SetRoofSlope(0, 2, Variant(row2));
    }

    bool Run() {
        claMWFRS_SectCalc calc;
        return calc.GetSectMWFRSData(Sect());
    }

    int16_t Count(int16_t d) {
        switch (d) {
            case 0: return Bdg().Wind1CurrCount;
            case 1: return Bdg().Wind2CurrCount;
            case 2: return Bdg().Wind3CurrCount;
            default: return Bdg().Wind4CurrCount;
        }
    }
    Variant Cell(int16_t d, int16_t c, int16_t r) { return Bdg().MWFRSTable(d, c, r); }
    std::string T(int16_t d, int16_t c, int16_t r) { return CStr(Cell(d, c, r)); }
    bool EmptyRow(int16_t d, int16_t r) {
        for (int16_t c = 0; c < 20; ++c)
            if (T(d, c, r) != "") return false;
        return true;
    }

    // Label | surface | row kind | Cp of a row, "-" for an empty row.
    std::string Summary(int16_t d, int16_t r) {
        if (EmptyRow(d, r)) return "-";
        return T(d, 0, r) + "|" + T(d, 1, r) + "|" + T(d, 10, r) + "|" + T(d, 5, r);
    }
    // First row after the four wall blocks (each block closes with an empty row).
    int16_t RoofStart(int16_t d) {
        int blanks = 0;
        for (int16_t r = 0; r <= Count(d); ++r)
            if (EmptyRow(d, r) && ++blanks == 4) return static_cast<int16_t>(r + 1);
        return -1;
    }
    // The roof rows of direction d up to the notes, trailing empty rows dropped.
    std::vector<std::string> RoofRows(int16_t d) {
        std::vector<std::string> rows;
        int16_t start = RoofStart(d);
        if (start < 0) return rows;
        for (int16_t r = start; r <= Count(d); ++r) {
            std::string c0 = T(d, 0, r);
            if (c0.rfind("This is", 0) == 0 || c0.rfind("* ", 0) == 0 || Bdg().Minimum.MWFRS[size_t(d)].IsNote(r))
                break;
            rows.push_back(Summary(d, r));
        }
        while (!rows.empty() && rows.back() == "-") rows.pop_back();
        return rows;
    }
    // The rows of the wall block that starts with wall number `wall` (1..4), without its blank row.
    std::vector<int16_t> WallBlock(int16_t d, int16_t wall) {
        std::vector<int16_t> rows;
        int block = 1;
        for (int16_t r = 0; r <= Count(d) && block <= 4; ++r) {
            if (EmptyRow(d, r)) {
                ++block;
                continue;
            }
            if (block == wall) rows.push_back(r);
        }
        return rows;
    }

private:
    claDataMainBdg* building_ = nullptr;
};

// Buildings of several sections: wings on the main section built by MwfrsFixture::Section.
class MultiSectFixture : public MwfrsFixture {
protected:
    // A section W1 by W2 ft standing on wall W(wall+1) of section `parent` (collection index) at P.
    claDataSatBdg& Wing(float w1, float w2, float eave, long parent, int16_t wall, float P, int16_t shape = 0,
                        double row1 = 0, double row2 = 0, int16_t ridge = 0) {
        auto s = std::make_shared<claDataSatBdg>();
        test::Walls(*s, w1, w2, eave);
        s->SetEnclosureIndex(2);
        s->SetRoofShapeIndex(shape);
        s->SetRidgeDirect(ridge);
        if (row1 != 0) s->SetRoofSlope(0, 1, Variant(row1));
        if (row2 != 0) s->SetRoofSlope(0, 2, Variant(row2));
        Bdg().AddSection(s);
        test::Connect(Bdg(), *s, parent, wall, P);
        return *s;
    }

    // A common gable over the sections, its ridge along W1, slope in 12, eave (ft), laid as one rectangle
    // over the plan (method 0) or along the outline (1).
    void CommonGable(double slope, float eave, int16_t method) {
        claDataFactors& f = DataContainer().FactorData();
        f.CommonRoof().SetRoofShapeIndex(kGabledRoof);
        f.CommonRoof().SetRidgeDirect(0);
        f.CommonRoof().SetRoofSlope(0, 1, Variant(slope));
        f.CommonRoof().SetWallHeight(0, eave);
        f.SetCommonRoofMethod(method);
        input::SwitchCommonRoof(f, Bdg(), true);
    }

    bool RunMulti() {
        Bdg().InitializeMWFRSTables();
        claMWFRS_MultiSectCalc calc;
        return calc.GetMultiSectMWFRSData(Bdg());
    }
};

}  // namespace brv::test
