#include "mwfrs/LoadCaseTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Codes.h"
#include "model/Units.h"
#include "mwfrs/LoadCases.h"
#include "platform/VbConvert.h"

namespace brv::loadcases {

namespace {

// Texts of the table in a unit system.
struct Shown {
    const units::DisplayUnits& u;
    std::string Pressure(double psf) const { return u.Pressure(static_cast<float>(psf)); }
    std::string Length(double ft) const { return Format(ft * u.LengthFactor, u.HeightPattern); }
    std::string Force(double lbf) const { return Format(u.LoadCaseForce(lbf), u.LoadForcePattern); }
    std::string Moment(double ftlbf) const { return Format(u.LoadCaseMoment(ftlbf), u.LoadMomentPattern); }
};

std::string DirectionTitle(int16_t d) { return "Wind Direction " + std::to_string(d + 1); }
bool AxisX(int16_t d) { return d == 0 || d == 2; }
std::string AxisDirections(int16_t first) { return first == 0 ? "Wind directions 1 and 3" : "Wind directions 2 and 4"; }

// The note on e of the directions of one axis (wind directions 1 and 3, or 2 and 4) taken by a
// flexible building's rule; none for a rigid axis (the rigid note covers it).
std::string FlexibleNote(const Results& r, int16_t first, const units::DisplayUnits& u) {
    const loadcases::Direction& d = r.Directions[size_t(first)];
    const std::string lead = AxisDirections(first) + ": flexible (n1 = " + Format(d.n1, "0.00") + " Hz): ";
    // The rule is named in the design's own edition: ASCE 7-02 by its Eq. 6-21, ASCE 7-98 by the section
    // of its design wind load cases (6.5.12.3), never by the other edition's equation.
    const std::string rule = r.Edition == kASCE7_98 ? "ASCE 7-98 6.5.12.3" : "ASCE 7-02 Eq. 6-21";
    switch (d.Rule) {
        case EccentricityRule::Rigid: return "";
        case EccentricityRule::FlexibleNoeR:
            return lead + rule +
                   " takes e from eR, not given (Optional Factors): e = 0.15 B, B the building's dimension normal "
                   "to the wind, as for a rigid building.";
        case EccentricityRule::Eq621:
        case EccentricityRule::Eq621NotBelowRigid: {
            const std::string eR =
                Format(d.eR * u.LengthFactor, u.HeightPattern) + " " + std::string(u.Metric ? "m" : "ft");
            return lead + "e by " + rule + " from eQ = 0.15 B and eR = " + eR + " (Iz = " + Format(d.Iz, "0.000") +
                   ", Q = " + Format(d.Q, "0.000") + ", gR = " + Format(d.gR, "0.000") +
                   ", R = " + Format(d.R, "0.000") + ")" +
                   (d.Rule == EccentricityRule::Eq621NotBelowRigid ? ", not below 0.15 B" : "") +
                   "; B the building's dimension normal to the wind.";
        }
    }
    return "";
}

// The note on B of the directions of one axis where its terms take two: e (and Eq. 6-21's eQ) the
// extent of the enclosed walls across the wind, the gust factor's Q and R the plan's outline; and where
// the main section is open, the point the torsions are taken about.
std::string BNote(const Results& r, int16_t first, const units::DisplayUnits& u) {
    const loadcases::Direction& d = r.Directions[size_t(first)];
    if (d.Bands.empty()) return "";
    const std::string ft = u.Metric ? " m" : " ft";
    std::string note;
    const std::string B = Format(d.B * u.LengthFactor, u.HeightPattern),
                      gustB = Format(d.GustB * u.LengthFactor, u.HeightPattern);
    if (B != gustB) {
        const bool eq621 = d.Rule == EccentricityRule::Eq621 || d.Rule == EccentricityRule::Eq621NotBelowRigid;
        note = AxisDirections(first) + ": e" + (eq621 ? " and Eq. 6-21's eQ take" : " takes") + " B = " + B + ft +
               ", the extent of the enclosed walls across the wind; the gust factor's Q" +
               (d.Rule == EccentricityRule::Rigid ? "" : " and R") + " take" +
               (d.Rule == EccentricityRule::Rigid ? "s" : "") + " B = " + gustB + ft +
               ", the plan's outline in whole feet.";
    }
    if (d.MainOpen) {
        if (!note.empty())
            note += " ";
        else
            note = AxisDirections(first) + ": ";
        note +=
            "The main section is open: B, e and the torsions are those of the enclosed sections' walls, taken "
            "about their centre across the wind, " +
            Format(std::fabs(d.Centre) * u.LengthFactor, u.HeightPattern) + ft + " from the main section's centre" +
            (std::fabs(d.Centre) < 1e-6 ? ""
             : first == 0               ? (d.Centre > 0 ? " toward its wall 4" : " toward its wall 2")
                                        : (d.Centre > 0 ? " toward its wall 3" : " toward its wall 1")) +
            ".";
    }
    return note;
}

// The notes under the tables, each one whole text: only those that apply to these cases.
std::vector<std::string> Notes(const Results& r, const units::DisplayUnits& u) {
    std::vector<std::string> notes = {
        "PW, PL: the pressures on the band's projected area of the surfaces facing the wind and of those facing "
        "away (on walls the rows' q G Cp, on a roof those of its rise and fall), unrounded (a row shows the product "
        "of its rounded q, G and Cp); internal pressure acts on both sides and cancels across the building.",
        "Width: the band's projected width (walls, roofs, parapets and overhangs: the projected area over the band's "
        "height); F = (PW - PL) Width dz, acting at z of F, the height of its centroid.",
        "d: where across the wind the band's force stands off the building's centre, at its faces' centre (+ toward "
        "wall 4 of the main section for wind directions 1 and 3, toward its wall 3 for 2 and 4).",
    };
    // The rigid rule, where a direction takes it: for the whole building, or for the axis that does.
    const bool rigidX = r.Directions[0].Rule == EccentricityRule::Rigid;
    const bool rigidY = r.Directions[1].Rule == EccentricityRule::Rigid;
    const std::string rigid = "e = 0.15 B, B the building's dimension normal to the wind.";
    if (rigidX && rigidY)
        notes.push_back(rigid);
    else if (rigidX || rigidY)
        notes.push_back(AxisDirections(rigidX ? 0 : 1) + ": rigid: " + rigid);
    for (int16_t first : {0, 1})
        if (std::string note = FlexibleNote(r, first, u); !note.empty()) notes.push_back(std::move(note));
    for (int16_t first : {0, 1})
        if (std::string note = BNote(r, first, u); !note.empty()) notes.push_back(std::move(note));
    notes.push_back(
        "MT about the building's centre: case 1 F d; case 2 0.75 F (d +/- e), shown as the part of d (+ turning "
        "wall 3 toward wall 4) +/- the part of e, e + or -, whichever is more severe (-/+ where the force acts "
        "against the wind: its part of e turns the other way); case 3 0.75 F d of both axes together; case 4 "
        "0.563 F (d +/- e) of both axes together. Cases 2 and 3 take 0.75 F, case 4 0.563 F.");
    notes.push_back(
        "Levels: the building's, the same in every direction: the ground, each wall's top (the eaves, a "
        "monoslope's high wall) and the heights of the height list up to the highest wall top. Enter the floors "
        "in the height list to get the forces at the floors. Each band's force goes to the two levels that bound "
        "it, shared by the lever rule about its z of F, and its torsions with it, each surface's about its own "
        "centroid, so that the base shear, overturning moment and torsion are kept; what stands above the "
        "highest level goes to that level whole, its arm above it named. At a level, case 3 takes 0.75 F of each "
        "axis with 0.75 F d of each (the part of d of case 2's MT).");
    // Where the figure gives a roof two values, the one taken, direction by direction.
    for (int16_t k = 0; k < 4; ++k)
        for (const RoofValue& v : r.Directions[size_t(k)].RoofValues) {
            const std::string lead = "Wind direction " + std::to_string(k + 1) + ": ";
            if (!v.Reading) {
                const std::string taken = u.Pressure(static_cast<float>(v.Taken)),
                                  other = u.Pressure(static_cast<float>(v.Other));
                notes.push_back(lead + "a roof with two values, " + taken + " and " + other + " " +
                                (u.Metric ? "kPa" : "psf") + ": " + taken +
                                " gives the larger horizontal force and is taken.");
                continue;
            }
            const std::string unit = u.Metric ? " kN" : " kip";
            notes.push_back(lead + "of a roof's two readings, its rows by distance and -0.18 over the whole roof, " +
                            (v.WholeRoof ? "the whole roof's" : "the rows by distance") +
                            " give the larger horizontal force (" +
                            Format(u.LoadCaseForce(v.Taken), u.LoadForcePattern) + unit + " against " +
                            Format(u.LoadCaseForce(v.Other), u.LoadForcePattern) + unit + ") and are taken.");
        }
    notes.push_back(
        "VX, MX: base shear and overturning moment along X (walls 1, 3); VY, MY along Y; MT: base torsion.");
    // Quoted in the standard's own units, in either unit system.
    if (r.Edition != kASCE7_98)
        notes.push_back(
            "ASCE 7-02 6.5.12.3 Exception: a one-story building with h of 30 ft (9.1 m) or less, and one of two "
            "stories or less of light-frame construction or with flexible diaphragms, need only be designed for "
            "cases 1 and 3.");
    return notes;
}

// A torsion about the building's centre as its part from forces standing off the centre and its part of
// F e: "a +/- b", or "+/- b" where the forces stand at the centre.
std::string Torsion(const Shown& s, double offset, double eccentric) {
    // e is + or -, the same for the whole building: the part of a force that acts against the wind turns
    // the other way ("-/+"), so that the parts of the levels and bands add up to the total's.
    const std::string e = (eccentric < 0 ? "-/+ " : "+/- ") + s.Moment(std::fabs(eccentric));
    if (std::fabs(offset) <= 1e-9 * std::max(1.0, std::fabs(eccentric))) return e;
    return s.Moment(offset) + " " + e;
}

// A direction's bands as the table shows them: a band too thin to show a height of its own (its bottom
// and top read alike in the digits of the unit in force) joins its neighbour above, the last one the one
// below.
std::vector<Band> ShownBands(const Direction& d, const units::DisplayUnits& u) {
    auto flat = [&](const Band& b) { return u.Height(b.Bottom) == u.Height(b.Top); };
    std::vector<Band> shown;
    for (const Band& b : d.Bands) {
        if (!shown.empty() && flat(shown.back()))
            shown.back() = Joined(shown.back(), b);
        else
            shown.push_back(b);
    }
    if (shown.size() > 1 && flat(shown.back())) {
        const Band last = shown.back();
        shown.pop_back();
        shown.back() = Joined(shown.back(), last);
    }
    return shown;
}

std::string LengthUnit(const units::DisplayUnits& u) { return u.Metric ? " m" : " ft"; }
std::string ForceUnit(const units::DisplayUnits& u) { return u.Metric ? " kN" : " kip"; }
std::string MomentUnit(const units::DisplayUnits& u) { return u.Metric ? " kN-m" : " kip-ft"; }

// A direction's levels as the table shows them (LevelsOf): a level whose height reads as its neighbour's
// below in the digits of the unit in force joins it, as bands do, so that no two rows show one height.
std::vector<Level> ShownLevels(const Levels& at, const units::DisplayUnits& u) {
    std::vector<Level> shown;
    for (const Level& l : at.At) {
        if (!shown.empty() && u.Height(static_cast<float>(shown.back().z)) == u.Height(static_cast<float>(l.z))) {
            shown.back().Force += l.Force;
            shown.back().Offset += l.Offset;
            continue;
        }
        shown.push_back(l);
    }
    return shown;
}

// Whether a band's z of F and d are shown: they are where its force stands within the band and within the
// building's width; a band that carries no force, or whose parts cancel so that their resultant would
// stand outside, shows neither.
bool ShowsCentroid(const Band& b) {
    if (BandForce(b) == 0) return false;
    const double z = Centroid(b), tol = 1e-6 * std::max(1.0, b.Top);
    return z >= b.Bottom - tol && z <= b.Top + tol;
}
bool ShowsOffset(const Direction& d, const Band& b) {
    return BandForce(b) != 0 && std::fabs(Offset(b)) <= d.B / 2 * (1 + 1e-6) + 1e-9;
}

// The value a text of the table reads (a number as Format writes it).
double ReadBack(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The row naming what stands above the highest level: its force and its arm over the level, written with
// the digits that make the force shown times the arm shown the moment shown (the force in more digits than
// the table's where its own would not), and the overturning moment as the levels' F z and that moment.
std::string AboveRow(const Shown& s, const Levels& at, const std::string& top, bool axisX, double overturning) {
    const units::DisplayUnits& u = s.u;
    const std::string M = s.Moment(at.AboveMoment);
    std::string text = "Above " + top + ": case 1 F ";
    if (ReadBack(s.Force(at.Above)) != 0) {
        const std::string forcePattern = u.LoadForcePattern;
        const double F = u.LoadCaseForce(at.Above), arm = at.Arm * u.LengthFactor;
        std::string shownF = s.Force(at.Above), shownArm = Format(arm, "###0.0");
        bool found = false;
        for (int armDigits = 1; armDigits <= 3 && !found; ++armDigits)
            for (int more = 0; more <= 2 && !found; ++more) {
                const std::string a = Format(arm, "###0." + std::string(size_t(armDigits), '0'));
                const std::string f = Format(F, forcePattern + std::string(size_t(more), '0'));
                if (Format(ReadBack(f) * ReadBack(a), u.LoadMomentPattern) == M) shownF = f, shownArm = a, found = true;
            }
        text += shownF + ForceUnit(u) + " acting " + shownArm + LengthUnit(u) + " above it";
    } else {
        text += s.Force(at.Above) + ForceUnit(u) + " with a moment of " + M + MomentUnit(u) + " about it";
    }
    return text + ", taken at " + top + " whole; " + (axisX ? "MX" : "MY") + " = sum F z " +
           (ReadBack(M) < 0 ? "- " + s.Moment(-at.AboveMoment) : "+ " + M) + " = " + s.Moment(overturning) +
           MomentUnit(u) + ".";
}

// The cells of the cases' forces and torsions of a force F (lbf) with its torsions of d and of e (ft-lbf)
// under the full pressures: case 1 F and F d, cases 2 and 3 0.75 F with case 2's 0.75 F (d +/- e), case 4
// 0.563 F and 0.563 F (d +/- e).
void AddForces(const Shown& s, std::vector<std::string>& row, double F, double offset, double eccentric) {
    row.insert(row.end(), {s.Force(F), s.Moment(offset), s.Force(kPartialCase * F),
                           Torsion(s, kPartialCase * offset, kPartialCase * eccentric), s.Force(kBothAxesCase * F),
                           Torsion(s, kBothAxesCase * offset, kBothAxesCase * eccentric)});
}

// A row of a table, cells past the headings dropped and missing ones empty.
void AddRow(TablePart& t, std::vector<std::string> cells) {
    cells.resize(t.Headings.size());
    t.Rows.push_back(std::move(cells));
}
void AddSpread(TablePart& t, const std::string& text) {
    t.Spread.push_back(t.Rows.size());
    AddRow(t, {text});
}

}  // namespace

Table LoadCaseTable(const Results& r, HeadingUse use, int16_t sysofUnits) {
    const units::DisplayUnits& u = units::DisplayUnits::ForSystem(sysofUnits);
    const Shown s{u};
    Table t;
    const std::string edition = r.Edition == kASCE7_98 ? "ASCE 7-98" : "ASCE 7-02";

    TablePart& bands = t.Bands;
    bands.Title = "Height bands of the wind directions";
    bands.Headings = LoadCaseHeadings(use, sysofUnits);
    std::array<Totals, 4> totals{};
    for (int16_t k = 0; k < 4; ++k) {
        const loadcases::Direction& d = r.Directions[size_t(k)];
        if (k > 0) AddRow(bands, {});
        bands.Heads.push_back(bands.Rows.size());
        if (d.Bands.empty()) {
            AddSpread(bands, DirectionTitle(k) + (AxisX(k) ? " (X axis)" : " (Y axis)"));
            AddSpread(bands, "No windward wall carries a design pressure: no load cases.");
            continue;
        }
        AddSpread(bands, DirectionTitle(k) + (AxisX(k) ? " (X axis)" : " (Y axis)") + ": B = " + s.Length(d.B) +
                             LengthUnit(u) + ", e = " + s.Length(d.e) + LengthUnit(u));
        for (const Band& b : ShownBands(d, u)) {
            const double F = BandForce(b);
            std::vector<std::string> row = {u.Band(static_cast<float>(b.Bottom), static_cast<float>(b.Top)),
                                            s.Pressure(b.PW),
                                            s.Pressure(b.PL),
                                            s.Length(b.Area / (b.Top - b.Bottom)),
                                            ShowsOffset(d, b) ? s.Length(Offset(b)) : "",
                                            ShowsCentroid(b) ? s.Length(Centroid(b)) : ""};
            AddForces(s, row, F, OffsetTorsion(d, b), F * d.e);
            AddRow(bands, std::move(row));
        }
        const Totals& tt = totals[size_t(k)] = TotalsOf(d);
        std::vector<std::string> total = {"Total", "", "", "", "", ""};
        AddForces(s, total, tt.Shear, tt.Offset, tt.Torsion);
        AddRow(bands, std::move(total));
    }

    // The forces at the levels a frame model takes, as the bands give them.
    TablePart& levels = t.Levels;
    levels.Title = "Forces at the levels of the wind directions";
    levels.Headings = LoadCaseLevelHeadings(use, sysofUnits);
    for (int16_t k = 0; k < 4; ++k) {
        const loadcases::Direction& d = r.Directions[size_t(k)];
        if (k > 0) AddRow(levels, {});
        levels.Heads.push_back(levels.Rows.size());
        AddSpread(levels, DirectionTitle(k) + (AxisX(k) ? " (X axis)" : " (Y axis)") +
                              (d.Bands.empty() ? ": no load cases." : ": e = " + s.Length(d.e) + LengthUnit(u)));
        if (d.Bands.empty()) continue;
        const Levels at = LevelsOf(d, r.Levels);
        const std::vector<Level> shown = ShownLevels(at, u);
        for (const Level& l : shown) {
            std::vector<std::string> row = {&l == &shown.front() ? "Ground" : u.Height(static_cast<float>(l.z))};
            AddForces(s, row, l.Force, l.Offset, l.Force * d.e);
            AddRow(levels, std::move(row));
        }
        // What stands above the highest level, where it reads as anything.
        if (at.HasAbove && (ReadBack(s.Force(at.Above)) != 0 || ReadBack(s.Moment(at.AboveMoment)) != 0)) {
            // No level above the ground: all of it stands on the ground.
            const std::string top =
                shown.size() > 1 ? u.Height(static_cast<float>(shown.back().z)) + LengthUnit(u) : "the ground";
            AddSpread(levels, AboveRow(s, at, top, AxisX(k), totals[size_t(k)].Overturning));
        }
        const Totals& tt = totals[size_t(k)];
        std::vector<std::string> total = {"Total"};
        AddForces(s, total, tt.Shear, tt.Offset, tt.Torsion);
        AddRow(levels, std::move(total));
    }

    // The cases' resultants at the base, each axis alone (cases 1 and 2) and both at once (3 and 4).
    TablePart& cases = t.Cases;
    cases.Title = "Design wind load cases at the base, " + edition + " Figure 6-9";
    cases.Headings = LoadCaseResultantHeadings(use, sysofUnits);
    // Cases 1 and 3 take the torsion of the forces standing off the centre, cases 2 and 4 that and e's.
    auto alone = [&](const char* name, double part, bool eccentric) {
        for (int16_t k = 0; k < 4; ++k) {
            const Totals& tt = totals[size_t(k)];
            if (r.Directions[size_t(k)].Bands.empty()) continue;
            const std::string V = s.Force(part * tt.Shear), M = s.Moment(part * tt.Overturning);
            const std::string T =
                eccentric ? Torsion(s, part * tt.Offset, part * tt.Torsion) : s.Moment(part * tt.Offset);
            if (AxisX(k))
                AddRow(cases, {name, std::to_string(k + 1), V, "", M, "", T});
            else
                AddRow(cases, {name, std::to_string(k + 1), "", V, "", M, T});
        }
    };
    auto both = [&](const char* name, double part, bool eccentric) {
        for (int16_t x : {0, 2})
            for (int16_t y : {1, 3}) {
                if (r.Directions[size_t(x)].Bands.empty() || r.Directions[size_t(y)].Bands.empty()) continue;
                const Totals &tx = totals[size_t(x)], &ty = totals[size_t(y)];
                AddRow(cases,
                       {name, std::to_string(x + 1) + " & " + std::to_string(y + 1), s.Force(part * tx.Shear),
                        s.Force(part * ty.Shear), s.Moment(part * tx.Overturning), s.Moment(part * ty.Overturning),
                        eccentric ? Torsion(s, part * (tx.Offset + ty.Offset), part * (tx.Torsion + ty.Torsion))
                                  : s.Moment(part * (tx.Offset + ty.Offset))});
            }
    };
    alone("1", 1.0, false);
    alone("2", kPartialCase, true);
    both("3", kPartialCase, false);
    both("4", kBothAxesCase, true);
    if (cases.Rows.empty()) AddSpread(cases, "No wind direction carries a design pressure: no load cases.");

    t.Notes = Notes(r, u);
    return t;
}

std::string LoadCaseText(const Results& r, int16_t sysofUnits) {
    const Table t = LoadCaseTable(r, HeadingUse::Clipboard, sysofUnits);
    std::string text;
    auto line = [&](const std::vector<std::string>& cells) {
        for (const std::string& c : cells) text += c + "\t";
        text += "\r\n";
    };
    for (const TablePart* part : {&t.Bands, &t.Levels, &t.Cases}) {
        text += part->Title + "\r\n";
        line(part->Headings);
        for (const auto& cells : part->Rows) line(cells);
        text += "\r\n";
    }
    for (const std::string& note : t.Notes) text += note + "\r\n";
    return text;
}

}  // namespace brv::loadcases
