#include "app/modDesignFile.h"

#include "app/DesignFieldRanges.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/ProfileDocument.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::modDesignFile {

namespace {

std::function<void(const std::string&)>& KeyWriteHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::string Num(long n) { return std::to_string(n); }

// ---- key names, shared by the writer and the reader -----------------------------------------------

const std::string kLocal = "LocalData.";
const std::string kFactor = "FactorData.";
const std::string kStruct = "CurrentStructData.";
const std::string kCommonRoof = "CommonRoof";

std::string HeightKey(int row, int col) { return kLocal + "HeightIncrementList R" + Num(row) + " C" + Num(col); }
std::string ComponentKey(int col, int row) {
    return kStruct + "ComponentandCladding_DataTable C" + Num(col) + "R" + Num(row);
}
std::string SectionPrefix(int n) { return kStruct + "SatCollection.Item" + Num(n); }
std::string WallDimenKey(const std::string& prefix, int kind, int wall) {
    return prefix + ".WallDimen C" + Num(kind) + " R" + Num(wall);
}
std::string RoofSlopeKey(const std::string& prefix, int row) { return prefix + ".RoofSlope R" + Num(row); }

// ---- writing ----------------------------------------------------------------------------------------

// A text value that the reading rules would change (blanks at its ends, a quote at an end) is
// written inside quotes, which the reader drops again: such a value survives the trip unchanged.
std::string Protected(const std::string& v) {
    if (v.empty()) return v;
    auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    return edge(v.front()) || edge(v.back()) ? "\"" + v + "\"" : v;
}

// CR and LF would break the file's lines.
std::string OneLine(std::string v) {
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    return v;
}

class Writer {
public:
    void Int(const std::string& key, long v) { Line(key, Num(v)); }
    void Real(const std::string& key, float v) { Line(key, CStr(v)); }
    void Flag(const std::string& key, bool v) { Line(key, v ? "True" : "False"); }
    void Text(const std::string& key, const std::string& v) { Line(key, Protected(OneLine(v))); }
    std::string Result() { return std::move(text_); }

private:
    void Line(const std::string& key, const std::string& value) {
        if (KeyWriteHook()) KeyWriteHook()(key);
        text_ += key;
        text_ += '=';
        text_ += value;
        text_ += "\r\n";
    }
    std::string text_ = "[Brevant]\r\n";
};

std::string CommentsToLine(const std::string& comments) {
    std::string out;
    for (char c : comments) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else
            out += c;
    }
    return out;
}

std::string CommentsFromLine(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        auto marker = [&](const char* m) {
            for (size_t k = 0; k < 4; ++k) {
                if (i + k >= line.size()) return false;
                char c = line[i + k];
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                if (c != m[k]) return false;
            }
            return true;
        };
        if (marker("<CR>")) {
            out += '\r';
            i += 4;
        } else if (marker("<LF>")) {
            out += '\n';
            i += 4;
        } else {
            out += line[i++];
        }
    }
    return out;
}

void WriteSection(Writer& w, const std::string& prefix, const DesignSectionImage& s, bool commonRoof) {
    if (!commonRoof) w.Int(prefix + ".EnclosureFormLoaded", 1);
    w.Int(prefix + ".EnclosureIndex", s.EnclosureIndex);
    if (!commonRoof) {
        w.Flag(prefix + ".ISMainFlag", s.ISMainFlag);
        w.Int(prefix + ".MainConnWallIndex", s.MainConnWallIndex);
        w.Real(prefix + ".MainWallPosition", s.MainWallPosition);
    }
    w.Real(prefix + ".ParapetHeight", s.ParapetHeight);
    w.Int(prefix + ".RidgeDirect", s.RidgeDirect);
    w.Int(prefix + ".RoofShapeIndex", s.RoofShapeIndex);
    if (!commonRoof) w.Int(prefix + ".SatConnWallIndex", s.SatConnWallIndex);
    w.Text(prefix + ".SectionName", s.SectionName);
    w.Real(prefix + ".WallHeight", s.WallHeight);
    if (!commonRoof) w.Int(prefix + ".ParentFromLoaded", 1);
    for (int wall = 1; wall <= 4; ++wall)
        for (int kind = 1; kind <= 2; ++kind)
            w.Real(WallDimenKey(prefix, kind, wall), s.WallDimen[size_t(kind - 1)][size_t(wall - 1)]);
    for (int row = 1; row <= 2; ++row) w.Real(RoofSlopeKey(prefix, row), s.RoofSlope[size_t(row - 1)]);
    if (!commonRoof) w.Int(prefix + "CurrSectConnToIndex", s.ConnToIndex);
    // Not in the older files; a missing key reads the default.
    w.Int(prefix + ".ParapetEnclosureIndex", s.ParapetEnclosureIndex);
}

DesignSectionImage CaptureSection(claDataSatBdg& s) {
    DesignSectionImage im;
    im.EnclosureIndex = s.EnclosureIndex();
    im.ISMainFlag = s.ISMainFlag;
    im.MainConnWallIndex = s.MainConnWallIndex();
    im.MainWallPosition = s.MainWallPosition(1);
    im.ParapetHeight = s.ParapetHeight(1);
    im.RidgeDirect = s.RidgeDirect();
    im.RoofShapeIndex = s.RoofShapeIndex();
    im.SatConnWallIndex = s.SatConnWallIndex();
    im.SectionName = s.SectionName();
    im.WallHeight = s.WallHeight(1);
    for (int16_t wall = 1; wall <= 4; ++wall)
        for (int16_t kind = 1; kind <= 2; ++kind)
            im.WallDimen[size_t(kind - 1)][size_t(wall - 1)] = CSng(Variant(s.WallDimen(1, kind, wall)));
    for (int16_t row = 1; row <= 2; ++row) im.RoofSlope[size_t(row - 1)] = CSng(s.RoofSlope(1, row));
    im.ParapetEnclosureIndex = s.ParapetEnclosureIndex();
    return im;
}

// ---- reading ----------------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(const ProfileDocument& doc) : doc_(doc) {}

    bool Has(const std::string& key) const {
        std::string v;
        return doc_.Get(kSection, key, v);
    }
    std::string Raw(const std::string& key) const {
        std::string v;
        doc_.Get(kSection, key, v);
        return v;
    }
    std::string Text(const std::string& key) const {
        std::string v = Raw(key);
        return v.substr(0, v.find('\0'));
    }
    // A number. A missing key or an empty value reads as none, which the file's kinds take as 0
    // (older files lack keys). True and False read as -1 and 0, as a Boolean converts. Any other text
    // that is no number, or a number beyond a double ("1e400"), is a fault naming the key.
    bool Number(const std::string& key, double& out) const {
        std::string t = Text(key);
        const size_t first = t.find_first_not_of(" \t");
        if (first == std::string::npos) return false;
        t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
        // Files written where "," is the decimal point.
        if (t.find('.') == std::string::npos) {
            size_t comma = t.find(',');
            if (comma != std::string::npos && t.find(',', comma + 1) == std::string::npos) t[comma] = '.';
        }
        const std::string lower = Lower(t);
        if (lower == "true" || lower == "false") {
            out = lower == "true" ? -1 : 0;
            return true;
        }
        try {
            out = ParseNumber(t);
        } catch (const VbError& e) {
            if (e.Number != vbErrOverflow) throw VbError(vbErrInvalidCall, key + " " + Text(key) + " is not a number");
            // Beyond a double: the reader of its kind names the range it is beyond.
            out = t[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        }
        return true;
    }
    // 16-bit integer, rounded half to even; a value beyond the range is a fault naming the key.
    int16_t Int(const std::string& key) const {
        double v = 0;
        if (!Number(key, v)) return 0;
        try {
            return CInt(Variant(v));
        } catch (const VbError&) {
            Beyond(key, "a 16-bit integer");
        }
    }
    // Single within the field's range, which a record's setter takes; anything else is a fault naming
    // the key.
    float Real(const std::string& key, const FieldRange& range) const {
        double v = 0;
        if (!Number(key, v)) {
            if (!range.Holds(0)) throw VbError(vbErrInvalidCall, key + " holds no number");
            return 0;
        }
        float f = 0;
        try {
            f = CSng(Variant(v));
            RecordChanges::RequireUsable(static_cast<double>(f));
        } catch (const VbError&) {
            Beyond(key, "a single");
        }
        if (!range.Holds(f)) {
            const std::string bound = f > range.Hi       ? "above " + CStr(range.Hi)
                                      : range.LoExcluded ? "not above " + CStr(range.Lo)
                                      : range.Lo == 0    ? "negative"
                                                         : "below " + CStr(range.Lo);
            throw VbError(vbErrInvalidCall, key + " " + Text(key) + " is " + bound);
        }
        return f;
    }
    bool Flag(const std::string& key) const {
        double v = 0;
        if (!Number(key, v) || !std::isfinite(v)) throw VbError(vbErrTypeMismatch, "not a Boolean: " + key);
        return v != 0;
    }

private:
    [[noreturn]] void Beyond(const std::string& key, const char* type) const {
        throw VbError(vbErrInvalidCall, key + " " + Text(key) + " is beyond the range of " + type);
    }
    static std::string Lower(const std::string& t) {
        std::string f;
        for (char c : t) f += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return f;
    }

    const ProfileDocument& doc_;
};

// A fault of the file: the reason, for the refusal.
[[noreturn]] void Fault(const std::string& why) { throw VbError(vbErrInvalidCall, why); }

void Code(int16_t v, int lo, int hi, const std::string& what) {
    if (v < lo || v > hi) Fault(what + " " + Num(v) + " is not one of " + Num(lo) + " to " + Num(hi));
}

void Count(int16_t v, int lo, int hi, const std::string& what) {
    if (v < lo || v > hi) Fault(what + " " + Num(v) + " is outside " + Num(lo) + " to " + Num(hi));
}

// A component cell that the calculation reads as a code or a number must be one (or empty).
void ComponentCell(const std::string& cell, int col, int row) {
    if (cell.empty()) return;
    Variant v(cell);
    if (!IsNumeric(v)) {
        if (col >= kCompSurfaceType && col <= kCompArea)
            Fault("component " + Num(row) + " column " + Num(col) + " is not a number");
        return;
    }
    double x = ParseNumber(cell);
    // A number the list's setter would refuse.
    try {
        RecordChanges::RequireUsable(x);
    } catch (const VbError&) {
        Fault("component " + Num(row) + " column " + Num(col) + " is out of range");
    }
    // The codes the component list offers, -1 for none chosen yet: surface type wall, roof,
    // parapet; a surface label among the building's walls or roof surfaces; zone 4, 5 or (All) of a
    // wall, 1, 2, 3 or (All) of a roof. Any other code would drop the component from the results.
    static constexpr int kLastCode[4] = {0, kLastSurfaceType, kLastSurfaceLabel, kLastZone};
    if (col >= kCompSurfaceType && col <= kCompZone && (x != std::floor(x) || x < -1 || x > kLastCode[col]))
        Fault("component " + Num(row) + " column " + Num(col) + " is not a code (-1 to " + Num(kLastCode[col]) + ")");
    if (col >= kCompSpan && col <= kCompArea && x < 0)
        Fault("component " + Num(row) + " column " + Num(col) + " is negative");
}

DesignSectionImage ReadSection(const Reader& r, const std::string& prefix, bool commonRoof, int maxShape) {
    DesignSectionImage s;
    if (!commonRoof) s.EnclosureFormLoaded = r.Int(prefix + ".EnclosureFormLoaded");
    s.EnclosureIndex = r.Int(prefix + ".EnclosureIndex");
    if (!commonRoof) {
        s.ISMainFlag = r.Flag(prefix + ".ISMainFlag");
        s.MainConnWallIndex = r.Int(prefix + ".MainConnWallIndex");
        s.MainWallPosition = r.Real(prefix + ".MainWallPosition", kAnyNumber);
    }
    s.ParapetHeight = r.Real(prefix + ".ParapetHeight", kNotNegative);
    s.RidgeDirect = r.Int(prefix + ".RidgeDirect");
    s.RoofShapeIndex = r.Int(prefix + ".RoofShapeIndex");
    if (!commonRoof) {
        s.SatConnWallIndex = r.Int(prefix + ".SatConnWallIndex");
        s.SectionName = r.Text(prefix + ".SectionName");
    }
    s.WallHeight = r.Real(prefix + ".WallHeight", kNotNegative);
    if (!commonRoof) s.ParentFromLoaded = r.Int(prefix + ".ParentFromLoaded");
    for (int wall = 1; wall <= 4; ++wall)
        for (int kind = 1; kind <= 2; ++kind)
            s.WallDimen[size_t(kind - 1)][size_t(wall - 1)] = r.Real(WallDimenKey(prefix, kind, wall), kNotNegative);
    for (int row = 1; row <= 2; ++row) s.RoofSlope[size_t(row - 1)] = r.Real(RoofSlopeKey(prefix, row), kAnyNumber);
    if (!commonRoof) s.ConnToIndex = r.Int(prefix + "CurrSectConnToIndex");
    s.ParapetEnclosureIndex = r.Int(prefix + ".ParapetEnclosureIndex");

    const std::string where = commonRoof ? "common roof" : prefix.substr(kStruct.size());
    Code(s.EnclosureIndex, kOpenBuilding, kEnclosed, where + " enclosure");
    Code(s.ParapetEnclosureIndex, 0, 2, where + " parapet enclosure");
    Code(s.RidgeDirect, 0, 3, where + " ridge direction");
    Code(s.RoofShapeIndex, kFlatRoof, maxShape, where + " roof shape");
    Code(s.MainConnWallIndex, 0, 3, where + " parent wall");
    Code(s.SatConnWallIndex, 0, 3, where + " own wall");
    return s;
}

void ApplySection(claDataSatBdg& s, const DesignSectionImage& im, bool commonRoof) {
    if (!commonRoof) s.EnclosureFormLoaded = im.EnclosureFormLoaded;
    s.SetEnclosureIndex(im.EnclosureIndex);
    if (!commonRoof) {
        s.ISMainFlag = im.ISMainFlag;
        s.SetMainConnWallIndex(im.MainConnWallIndex);
        s.SetMainWallPosition(1, im.MainWallPosition);
    }
    s.SetParapetHeight(1, im.ParapetHeight);
    s.SetRidgeDirect(im.RidgeDirect);
    s.SetRoofShapeIndex(im.RoofShapeIndex);
    if (!commonRoof) {
        s.SetSatConnWallIndex(im.SatConnWallIndex);
        s.SetSectionName(im.SectionName);
    }
    s.SetWallHeight(1, im.WallHeight);
    // The section's window is closed whatever the file says.
    if (!commonRoof) s.SetParentFromLoaded(1);
    for (int16_t wall = 1; wall <= 4; ++wall)
        for (int16_t kind = 1; kind <= 2; ++kind)
            s.SetWallDimen(1, kind, wall, Variant(im.WallDimen[size_t(kind - 1)][size_t(wall - 1)]));
    for (int16_t row = 1; row <= 2; ++row) s.SetRoofSlope(1, row, Variant(im.RoofSlope[size_t(row - 1)]));
    s.SetParapetEnclosureIndex(im.ParapetEnclosureIndex);
}

}  // namespace

void SetKeyWriteHook(std::function<void(const std::string&)> hook) { KeyWriteHook() = std::move(hook); }

// ---- capture and text -------------------------------------------------------------------------------

DesignImage CaptureDesign() {
    claDataContainer& c = DataContainer();
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) Raise(vbErrObjectNotSet);
    DesignImage im;
    im.ProjName = c.ProjName();
    im.ProjLocation = c.ProjLocation();
    im.ProjDesigner = c.ProjDesigner();
    im.ProjDate = c.ProjDate();
    im.ProjComments = c.ProjComments();
    im.SlopeFormat = c.SlopeFormat();
    im.StructureIndex = c.StructureIndex();
    im.SysofUnits = c.SysofUnits();
    im.StandardType = static_cast<int16_t>(c.StandardType());

    claDataLocal& l = c.LocalData();
    im.BasicWindSpeed = l.BasicWindSpeed(1);
    for (int16_t d = 0; d < 4; ++d) im.ExposureIndexList[size_t(d)] = l.ExposureIndexList(d);
    im.VelMapX = l.VelMapX;
    im.VelMapY = l.VelMapY;
    im.IncrementIndex = l.IncrementIndex();
    if (im.IncrementIndex != 0) {
        im.HghtLstCounter = l.HghtLstCounter();
        for (int16_t row = 0; row <= im.HghtLstCounter; ++row)
            im.HeightList.push_back(
                {l.HeightIncrementList(1, row, 0), l.HeightIncrementList(1, row, 1), l.HeightIncrementList(1, row, 2)});
    }
    im.ImportanceFactorIndex = l.ImportanceFactorIndex();
    im.IncrementInterval = l.IncrementInterval(1);
    im.MapIndex = l.MapIndex();
    im.NumIncrement = l.NumIncrement();
    im.SpecificStructIndex = l.SpecificStructIndex;
    im.SiteStructureIndex = l.StructureIndex();
    im.TopoShape_H = l.TopoShape_H(1);
    im.TopoShape_x = l.TopoShape_x(1);
    im.TopoShape_Lh = l.TopoShape_Lh(1);
    im.TopoShapeIndex = l.TopoShapeIndex();
    im.UserAutoIndex = l.UserAutoIndex();

    claDataFactors& f = c.FactorData();
    im.Beta = f.Beta();
    im.GustFactor = f.GustFactor();
    im.KdFactorFlag = f.KdFactorFlag();
    im.NaturalFreq = {f.NaturalFreq(0), f.NaturalFreq(1)};
    im.OpeningHeight = f.OpeningHeight(1);
    im.TotalOpeningArea = f.TotalOpeningArea(1);
    im.UnPartitionedVolume = f.UnPartitionedVolume(1);

    if (claDataStructure* s = current->AsStructure()) {
        im.Epsilon = s->Epsilon(0);
        im.MemberDiameter = CSng(s->MemberDiameter(1));
        im.NumSupports = s->NumSupports();
        im.OpenArea = CSng(s->OpenArea(1));
        im.SurfaceRoughnessIndex = s->SurfaceRoughnessIndex();
        im.RoundMembersFlag = s->RoundMembersFlag();
        im.SolidArea = CSng(s->SolidArea(1));
        im.StructureHeight = CSng(s->StructureHeight(1));
        im.StructureShapeIndex = s->StructureShapeIndex();
        im.StructureWidth = CSng(s->StructureWidth(1));
        im.SupportHeight = CSng(s->SupportHeight(1));
        im.SupportWidth = CSng(s->SupportWidth(1));
        im.EnclosureClassIndex = s->EnclosureClassIndex();
        im.DomedAngleIncrement = s->DomedAngleIncrement();
        return im;
    }

    claDataMainBdg& b = *current->AsBuilding();
    im.SatCount = b.SatCount;
    im.EnclosureTableCount = b.EnclosureTableCount;
    for (int16_t row = 0; row <= im.EnclosureTableCount; ++row)
        im.EnclosureRows.push_back({CStr(b.EnclosureTable(1, row, 2)), CStr(b.EnclosureTable(1, row, 3))});
    im.RoofAg = CSng(b.RoofAg(1));
    im.RoofAo = CSng(b.RoofAo(1));
    im.CommonRoofMethod = f.CommonRoofMethod();
    im.CommonRoofFlag = f.CommonRoofFlag();
    im.CommonRoof = CaptureSection(f.CommonRoof());
    im.CompCladDataCurrCount = b.CompCladDataCurrCount;
    for (int16_t row = 0; row < im.CompCladDataCurrCount; ++row) {
        std::array<std::string, 9> cells;
        for (int16_t col = 0; col < kComponentDataCols; ++col)
            cells[size_t(col)] = CStr(b.ComponentandCladding_DataTable(1, col, row));
        im.Components.push_back(std::move(cells));
    }
    im.WallCheckListCount = b.WallListCount(2);
    for (int16_t row = 0; row < im.WallCheckListCount; ++row) im.WallCheckList.push_back(CSng(b.WallCheckList(row, 1)));
    for (long n = 1; n <= b.SatCollection.Count(); ++n) {
        const auto& s = b.SatCollection.Item(n);
        DesignSectionImage si = CaptureSection(*s);
        // The parent by identity: its position in the same numbering.
        si.ConnToIndex = 0;
        if (auto parent = s->SectConnTo()) si.ConnToIndex = static_cast<int16_t>(b.SatCollection.IndexOf(parent.get()));
        im.Sections.push_back(std::move(si));
    }
    return im;
}

std::string DesignText(const DesignImage& im) {
    Writer w;
    w.Int("FileVarify", -11);
    w.Text("ProjName", im.ProjName);
    w.Text("ProjLocation", im.ProjLocation);
    w.Text("ProjDesigner", im.ProjDesigner);
    w.Text("ProjDate", im.ProjDate);
    w.Text("ProjComments", CommentsToLine(im.ProjComments));
    w.Int("SlopeFormat", im.SlopeFormat);
    w.Int("StructureIndex", im.StructureIndex);
    w.Int("SysofUnits", im.SysofUnits);
    w.Int("StandardType", im.StandardType);

    w.Real(kLocal + "BasicWindSpeed", im.BasicWindSpeed);
    for (int d = 0; d < 4; ++d) w.Int(kLocal + "ExposureIndexlist" + Num(d), im.ExposureIndexList[size_t(d)]);
    w.Real(kLocal + "VelMapX", im.VelMapX);
    w.Real(kLocal + "VelMapY", im.VelMapY);
    if (im.IncrementIndex != 0) {
        w.Int(kLocal + "HghtLstCounter", im.HghtLstCounter);
        for (size_t row = 0; row < im.HeightList.size(); ++row)
            for (int col = 0; col < 3; ++col) w.Real(HeightKey(int(row), col), im.HeightList[row][size_t(col)]);
    }
    w.Int(kLocal + "ImportanceFactorIndex", im.ImportanceFactorIndex);
    w.Int(kLocal + "IncrementIndex", im.IncrementIndex);
    w.Real(kLocal + "IncrementInterval", im.IncrementInterval);
    w.Int(kLocal + "MapIndex", im.MapIndex);
    w.Int(kLocal + "NumIncrement", im.NumIncrement);
    w.Int(kLocal + "SpecificStructIndex", im.SpecificStructIndex);
    w.Int(kLocal + "StructureIndex", im.SiteStructureIndex);
    w.Real(kLocal + "TopoShape_H", im.TopoShape_H);
    w.Real(kLocal + "TopoShape_x", im.TopoShape_x);
    w.Real(kLocal + "TopoShape_Lh", im.TopoShape_Lh);
    w.Int(kLocal + "TopoShapeIndex", im.TopoShapeIndex);
    w.Int(kLocal + "UserAutoIndex", im.UserAutoIndex);

    w.Real(kFactor + "Beta", im.Beta);
    w.Real(kFactor + "GustFactor", im.GustFactor);
    w.Int(kFactor + "KdFactorFlag ", im.KdFactorFlag);  // the key ends in a blank
    for (int i = 0; i < 2; ++i) w.Real(kFactor + "NaturalFreq" + Num(i), im.NaturalFreq[size_t(i)]);
    w.Real(kFactor + "OpeningHeight", im.OpeningHeight);
    w.Real(kFactor + "TotalOpeningArea", im.TotalOpeningArea);
    w.Real(kFactor + "UnPartitionedVolume", im.UnPartitionedVolume);

    if (im.StructureIndex != kBuilding) {
        w.Real(kStruct + "Epsilon", im.Epsilon);
        w.Real(kStruct + "MemberDiameter", im.MemberDiameter);
        w.Int(kStruct + "NumSupports", im.NumSupports);
        w.Real(kStruct + "OpenArea", im.OpenArea);
        w.Int(kStruct + "SurfaceRoughnessIndex", im.SurfaceRoughnessIndex);
        w.Int(kStruct + "RoundMembersFlag", im.RoundMembersFlag);
        w.Real(kStruct + "SolidArea", im.SolidArea);
        w.Real(kStruct + "StructureHeight", im.StructureHeight);
        w.Int(kStruct + "StructureShapeIndex", im.StructureShapeIndex);
        w.Real(kStruct + "StructureWidt", im.StructureWidth);  // the key lacks its final "h"
        w.Real(kStruct + "SupportHeight", im.SupportHeight);
        w.Real(kStruct + "SupportWidth", im.SupportWidth);
        w.Int(kStruct + "EnclosureClassIndex", im.EnclosureClassIndex);
        if (im.StructureIndex == kDomedStructure) w.Real(kStruct + "DomedAngleIncrement", im.DomedAngleIncrement);
        return w.Result();
    }

    w.Int(kStruct + "SatCount", im.SatCount);
    w.Int(kStruct + "EnclosureTableCount", im.EnclosureTableCount);
    for (size_t row = 0; row < im.EnclosureRows.size(); ++row) {
        w.Text(kStruct + "EnclosureTable R" + Num(long(row)), im.EnclosureRows[row][0]);
        w.Text(kStruct + "EnclosureTable C3R" + Num(long(row)), im.EnclosureRows[row][1]);
    }
    w.Real(kStruct + "RoofAg", im.RoofAg);
    w.Real(kStruct + "RoofAo", im.RoofAo);
    w.Int("CommonRoofFlagMethod", im.CommonRoofMethod);
    w.Int("CommonRoofFlag", im.CommonRoofFlag);
    DesignSectionImage roof = im.CommonRoof;
    roof.SectionName = "CommonRoof";
    WriteSection(w, kCommonRoof, roof, true);
    w.Int(kStruct + "CompCladDataCurrCount", im.CompCladDataCurrCount);
    for (size_t row = 0; row < im.Components.size(); ++row)
        for (int col = 0; col < kComponentDataCols; ++col)
            w.Text(ComponentKey(col, int(row)), im.Components[row][size_t(col)]);
    w.Int(kStruct + "WallCheckListCount", im.WallCheckListCount);
    for (size_t row = 0; row < im.WallCheckList.size(); ++row)
        w.Real(kStruct + "CWallCheckList R" + Num(long(row)) + "C1", im.WallCheckList[row]);
    for (size_t n = 0; n < im.Sections.size(); ++n) WriteSection(w, SectionPrefix(int(n + 1)), im.Sections[n], false);
    return w.Result();
}

// ---- reading ----------------------------------------------------------------------------------------

int16_t FileVersion(const ProfileDocument& doc, std::string* fault) {
    try {
        int16_t version = Reader(doc).Int("FileVarify");
        if (version == 0 && fault) *fault = "The file holds no design: its FileVarify key is missing or 0.";
        return version;
    } catch (const VbError& e) {
        if (fault) *fault = e.Description;
        return 0;  // beyond a 16-bit integer: no version this program wrote
    }
}

ProfileDocument ParseDesignText(std::string_view bytes) {
    return ProfileDocument::ParseSection(Windows1252ToUtf8(bytes), kSection);
}

bool ReadDesign(const ProfileDocument& doc, DesignImage& im, std::string& fault) {
    im = DesignImage();
    try {
        Reader r(doc);
        im.FileVarify = r.Int("FileVarify");
        if (im.FileVarify == 0) Fault("no design file");
        im.ProjName = r.Text("ProjName");
        im.ProjLocation = r.Text("ProjLocation");
        im.ProjDesigner = r.Text("ProjDesigner");
        im.ProjDate = r.Text("ProjDate");
        im.ProjComments = CommentsFromLine(r.Text("ProjComments"));
        im.SlopeFormat = r.Int("SlopeFormat");
        im.StructureIndex = r.Int("StructureIndex");
        im.SysofUnits = r.Int("SysofUnits");
        im.StandardType = r.Int("StandardType");
        Code(im.SlopeFormat, kSlopeDegrees, kSlopeRisePer12, "slope format");
        Code(im.StructureIndex, kBuilding, kDomedStructure, "structure kind");
        Code(im.SysofUnits, kUSUnits, kSIUnits, "unit system");
        Code(im.StandardType, kASCE7_98, kASCE7_02, "edition");

        im.BasicWindSpeed = r.Real(kLocal + "BasicWindSpeed", kNotNegative);
        for (int d = 0; d < 4; ++d) {
            im.ExposureIndexList[size_t(d)] = r.Int(kLocal + "ExposureIndexList" + Num(d));
            Code(im.ExposureIndexList[size_t(d)], 0, 3, "exposure");
        }
        im.VelMapX = r.Real(kLocal + "VelMapX", MapPictureRange(false));
        im.VelMapY = r.Real(kLocal + "VelMapY", MapPictureRange(true));
        im.IncrementIndex = r.Int(kLocal + "IncrementIndex");
        Code(im.IncrementIndex, 0, 1, "height list kind");
        if (im.IncrementIndex != 0) {
            im.HghtLstCounter = r.Int(kLocal + "HghtLstCounter");
            Count(im.HghtLstCounter, 0, kMaxHeightRow, "height list rows");
            for (int row = 0; row <= im.HghtLstCounter; ++row)
                im.HeightList.push_back({r.Real(HeightKey(row, 0), kNotNegative), r.Real(HeightKey(row, 1), kAnyNumber),
                                         r.Real(HeightKey(row, 2), kAnyNumber)});
        }
        im.ImportanceFactorIndex = r.Int(kLocal + "ImportanceFactorIndex");
        im.IncrementInterval = r.Real(kLocal + "IncrementInterval", kNotNegative);
        im.MapIndex = r.Int(kLocal + "MapIndex");
        im.NumIncrement = r.Int(kLocal + "NumIncrement");
        im.SpecificStructIndex = r.Int(kLocal + "SpecificStructIndex");
        im.SiteStructureIndex = r.Int(kLocal + "StructureIndex");
        im.TopoShape_H = r.Real(kLocal + "TopoShape_H", kNotNegative);
        im.TopoShape_x = r.Real(kLocal + "TopoShape_x", kAnyNumber);
        im.TopoShape_Lh = r.Real(kLocal + "TopoShape_Lh", kNotNegative);
        im.TopoShapeIndex = r.Int(kLocal + "TopoShapeIndex");
        im.UserAutoIndex = r.Int(kLocal + "UserAutoIndex");
        Code(im.ImportanceFactorIndex, 0, 3, "structure category");
        Code(im.MapIndex, 0, 6, "map region");
        Count(im.NumIncrement, 0, kMaxHeightRow, "number of increments");
        Code(im.SpecificStructIndex, kKdBuilding, kKdDome, "directionality row");
        Code(im.SiteStructureIndex, kBuilding, kDomedStructure, "site structure kind");
        Code(im.TopoShapeIndex, 0, 3, "topography");
        Code(im.UserAutoIndex, 0, 1, "automatic increments");

        im.Beta = r.Real(kFactor + "Beta", kNotNegative);
        im.GustFactor = r.Real(kFactor + "GustFactor", kNotNegative);
        im.KdFactorFlag = r.Int(kFactor + "KdFactorFlag");
        Code(im.KdFactorFlag, 0, 1, "directionality flag");
        im.OpeningHeight = r.Real(kFactor + "OpeningHeight", kNotNegative);
        im.TotalOpeningArea = r.Real(kFactor + "TotalOpeningArea", kNotNegative);
        im.UnPartitionedVolume = r.Real(kFactor + "UnPartitionedVolume", kNotNegative);
        if (im.FileVarify == -1) {
            float f = r.Real(kFactor + "NaturalFreq", kNotNegative);
            im.NaturalFreq = {f, f};
        } else if (im.FileVarify == -11) {
            im.NaturalFreq = {r.Real(kFactor + "NaturalFreq0", kNotNegative),
                              r.Real(kFactor + "NaturalFreq1", kNotNegative)};
        } else {
            im.NaturalFreqRead = false;
        }

        if (im.StructureIndex != kBuilding) {
            im.Epsilon = r.Real(kStruct + "Epsilon", kSolidityPercent);
            im.MemberDiameter = r.Real(kStruct + "MemberDiameter", kNotNegative);
            im.NumSupports = r.Int(kStruct + "NumSupports");
            im.SurfaceRoughnessIndex = r.Int(kStruct + "SurfaceRoughnessIndex");
            im.RoundMembersFlag = r.Int(kStruct + "RoundMembersFlag");
            im.SolidArea = r.Real(kStruct + "SolidArea", kNotNegative);
            im.StructureHeight = r.Real(kStruct + "StructureHeight", kNotNegative);
            im.StructureShapeIndex = r.Int(kStruct + "StructureShapeIndex");
            im.StructureWidth = r.Real(kStruct + "StructureWidt", kNotNegative);
            im.SupportHeight = r.Real(kStruct + "SupportHeight", kNotNegative);
            im.SupportWidth = r.Real(kStruct + "SupportWidth", kNotNegative);
            im.EnclosureClassIndex = r.Int(kStruct + "EnclosureClassIndex");
            if (r.Has(kStruct + "DomedAngleIncrement"))
                im.DomedAngleIncrement = r.Real(kStruct + "DomedAngleIncrement", kAboveZero);
            Count(im.NumSupports, 0, 32767, "number of supports");
            Code(im.SurfaceRoughnessIndex, 0, 2, "surface roughness");
            Code(im.RoundMembersFlag, 0, 1, "round members");
            Code(im.StructureShapeIndex, kSquareShape, kRoundShape, "structure shape");
            Code(im.EnclosureClassIndex, kDomeEnclosed, kDomePartiallyEnclosed, "dome enclosure");
            return true;
        }

        im.SatCount = r.Int(kStruct + "SatCount");
        Count(im.SatCount, 1, kMaxSections, "number of sections");
        im.EnclosureTableCount = r.Int(kStruct + "EnclosureTableCount");
        Count(im.EnclosureTableCount, 0, kMaxEnclosureRow, "enclosure table rows");
        for (int row = 0; row <= im.EnclosureTableCount; ++row) {
            // Areas of openings and gross areas as the openings window stores them: empty, or a
            // number of no sign.
            const std::string ao = kStruct + "EnclosureTable R" + Num(row),
                              ag = kStruct + "EnclosureTable C3R" + Num(row);
            for (const std::string& key : {ao, ag}) r.Real(key, kNotNegative);
            im.EnclosureRows.push_back({r.Text(ao), r.Text(ag)});
        }
        im.RoofAg = r.Real(kStruct + "RoofAg", kNotNegative);
        im.RoofAo = r.Real(kStruct + "RoofAo", kNotNegative);
        im.CommonRoofMethod = r.Int("CommonRoofFlagMethod");
        im.CommonRoofFlag = r.Int("CommonRoofFlag");
        Code(im.CommonRoofMethod, 0, 1, "common roof method");
        Code(im.CommonRoofFlag, 0, 1, "common roof flag");
        im.CommonRoof = ReadSection(r, kCommonRoof, true, kArchedRoof);

        if (im.FileVarify == -11 || im.FileVarify == -1) {
            im.CompCladDataCurrCount = r.Int(kStruct + "CompCladDataCurrCount");
            Count(im.CompCladDataCurrCount, 1, kMaxComponentRows, "component rows");
            im.Components.resize(size_t(im.CompCladDataCurrCount));
            for (int row = 1; row < im.CompCladDataCurrCount; ++row) {
                auto& cells = im.Components[size_t(row)];
                if (im.FileVarify == -11) {
                    for (int col = 0; col < kComponentDataCols; ++col)
                        cells[size_t(col)] = r.Text(ComponentKey(col, row));
                } else {
                    // The older layout: description, kind, surface label index, area, surface label text.
                    cells[0] = r.Text(ComponentKey(0, row));
                    cells[1] = r.Text(ComponentKey(1, row));
                    cells[2] = r.Text(ComponentKey(2, row));
                    cells[3] = "-1";
                    cells[6] = r.Text(ComponentKey(3, row));
                    cells[7] = r.Text(ComponentKey(4, row));
                }
                for (int col = 0; col < kComponentDataCols; ++col) ComponentCell(cells[size_t(col)], col, row);
            }
        } else {
            im.ComponentsRead = false;
        }

        im.WallCheckListCount = r.Int(kStruct + "WallCheckListCount");
        Count(im.WallCheckListCount, 0, kMaxWallCheckRows, "wall selection rows");
        for (int row = 0; row < im.WallCheckListCount; ++row)
            // A wall ticked (-1) or not (0) in the composite sketch's list.
            im.WallCheckList.push_back(r.Flag(kStruct + "CWallCheckList R" + Num(row) + "C1") ? -1.0f : 0.0f);

        for (int n = 1; n <= im.SatCount; ++n) {
            // An attached section's list of shapes ends with the arch, shape 4.
            DesignSectionImage s = ReadSection(r, SectionPrefix(n), false, n == 1 ? kArchedRoof : kMansardRoof);
            // The main section stands on no other; a parent is one of the other sections.
            if (n == 1 && s.ConnToIndex != 0) Fault("the main section has a parent");
            if (s.ConnToIndex == n) Fault("section " + Num(n) + " is its own parent");
            if (s.ConnToIndex < 0 || s.ConnToIndex > im.SatCount)
                Fault("section " + Num(n) + " has no parent " + Num(s.ConnToIndex));
            im.Sections.push_back(std::move(s));
        }
        // No chain of parents may lead back to where it started.
        for (int n = 1; n <= im.SatCount; ++n) {
            int at = n;
            for (int steps = 0; at != 0; ++steps) {
                if (steps > im.SatCount) Fault("the parents of section " + Num(n) + " form a ring");
                at = im.Sections[size_t(at - 1)].ConnToIndex;
            }
        }
        return true;
    } catch (const VbError& e) {
        fault = e.Description;
    } catch (const std::exception& e) {
        fault = e.what();
    }
    return false;
}

void ApplyDesign(const DesignImage& im) {
    claDataContainer& c = DataContainer();
    c.SetProjName(im.ProjName);
    c.SetProjLocation(im.ProjLocation);
    c.SetProjDesigner(im.ProjDesigner);
    c.SetProjDate(im.ProjDate);
    c.SetProjComments(im.ProjComments);
    // With US units and rise-in-12 slopes in force the records store the file's values unchanged.
    c.SetSlopeFormat(kSlopeRisePer12);
    c.SetSysofUnits(kUSUnits);
    c.SetStructureIndex(im.StructureIndex);
    c.LoadDataClass(im.StructureIndex, true);
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) Raise(vbErrObjectNotSet);

    if (claDataStructure* s = current->AsStructure()) {
        s->SetEpsilon(0, im.Epsilon);
        s->SetMemberDiameter(1, Variant(im.MemberDiameter));
        // A dome stands on one drum and has the round shape, also in a file stored without them.
        s->SetNumSupports(im.StructureIndex == kDomedStructure ? int16_t(1) : im.NumSupports);
        s->SetSurfaceRoughnessIndex(im.SurfaceRoughnessIndex);
        s->SetRoundMembersFlag(im.RoundMembersFlag);
        s->SetSolidArea(1, Variant(im.SolidArea));
        s->SetStructureHeight(1, Variant(im.StructureHeight));
        s->SetStructureShapeIndex(im.StructureIndex == kDomedStructure ? int16_t(kRoundShape) : im.StructureShapeIndex);
        s->SetStructureWidth(1, Variant(im.StructureWidth));
        s->SetSupportHeight(1, Variant(im.SupportHeight));
        s->SetSupportWidth(1, Variant(im.SupportWidth));
        s->SetEnclosureClassIndex(im.EnclosureClassIndex);
        s->SetDomedAngleIncrement(im.DomedAngleIncrement);
    } else {
        claDataMainBdg& b = *current->AsBuilding();
        std::vector<std::shared_ptr<claDataSatBdg>> sections;
        for (const DesignSectionImage& si : im.Sections) {
            auto s = std::make_shared<claDataSatBdg>();
            b.AddSection(s);
            ApplySection(*s, si, false);
            sections.push_back(std::move(s));
        }
        for (size_t n = 0; n < sections.size(); ++n) {
            int16_t parent = im.Sections[n].ConnToIndex;
            if (parent >= 1 && parent <= int16_t(sections.size()))
                sections[n]->SetSectConnTo(sections[size_t(parent - 1)]);
        }
        // Set only now, so that no setter treats a section being read as the main section.
        b.MainBuildSect = sections.front();
        b.DetermineEnclosureClass();
        for (size_t row = 0; row < im.EnclosureRows.size(); ++row) {
            const std::string& ag = im.EnclosureRows[row][1];
            // The gross area first: the openings of a row may not exceed it.
            if (!ag.empty() && !(IsNumeric(Variant(ag)) && ParseNumber(ag) == 0))
                b.SetEnclosureTable(1, int16_t(row), 3, Variant(ag));
            b.SetEnclosureTable(1, int16_t(row), 2, Variant(im.EnclosureRows[row][0]));
        }
        b.SetRoofAg(1, Variant(im.RoofAg));
        b.SetRoofAo(1, Variant(im.RoofAo));
        if (im.ComponentsRead) {
            b.CompCladDataCurrCount = im.CompCladDataCurrCount;
            for (int16_t row = 1; row < im.CompCladDataCurrCount; ++row)
                for (int16_t col = 0; col < kComponentDataCols; ++col)
                    b.SetComponentandCladding_DataTable(1, col, row, Variant(im.Components[size_t(row)][size_t(col)]));
        }
        b.SetComponentandCladding_DataTable(1, kCompDescription, b.CompCladDataCurrCount, Variant(""));
        for (size_t row = 0; row < im.WallCheckList.size(); ++row)
            b.SetWallCheckList(int16_t(row), 1, Variant(im.WallCheckList[row]));
        claDataFactors& f = c.FactorData();
        f.SetCommonRoofMethod(im.CommonRoofMethod);
        f.SetCommonRoofFlag(im.CommonRoofFlag);
        ApplySection(f.CommonRoof(), im.CommonRoof, true);
    }

    claDataLocal& l = c.LocalData();
    l.SetBasicWindSpeed(1, im.BasicWindSpeed);
    for (int16_t d = 0; d < 4; ++d) l.SetExposureIndexList(d, im.ExposureIndexList[size_t(d)]);
    l.VelMapX = im.VelMapX;
    l.VelMapY = im.VelMapY;
    l.SetIncrementIndex(im.IncrementIndex);
    if (im.IncrementIndex != 0) {
        l.SetHghtLstCounter(im.HghtLstCounter);
        for (size_t row = 0; row < im.HeightList.size(); ++row)
            for (int16_t col = 0; col < 3; ++col)
                l.SetHeightIncrementList(1, int16_t(row), col, im.HeightList[row][size_t(col)]);
        l.ListEditFlag = true;  // a user-defined list counts as edited by hand
    }
    l.SetImportanceFactorIndex(im.ImportanceFactorIndex);
    l.SetIncrementInterval(1, im.IncrementInterval);
    l.SetMapIndex(im.MapIndex);
    l.SetNumIncrement(im.NumIncrement);
    l.SpecificStructIndex = im.SpecificStructIndex;
    l.SetStructureIndex(im.SiteStructureIndex);
    l.SetTopoShape_H(1, im.TopoShape_H);
    l.SetTopoShape_x(1, im.TopoShape_x);
    l.SetTopoShape_Lh(1, im.TopoShape_Lh);
    l.SetTopoShapeIndex(im.TopoShapeIndex);
    l.SetUserAutoIndex(im.UserAutoIndex);

    claDataFactors& f = c.FactorData();
    f.SetBeta(im.Beta);
    f.SetGustFactor(im.GustFactor);
    f.SetKdFactorFlag(im.KdFactorFlag);
    f.SetOpeningHeight(1, im.OpeningHeight);
    f.SetTotalOpeningArea(1, im.TotalOpeningArea);
    f.SetUnPartitionedVolume(1, im.UnPartitionedVolume);
    if (im.NaturalFreqRead)
        for (int16_t i = 0; i < 2; ++i) f.SetNaturalFreq(i, im.NaturalFreq[size_t(i)]);

    c.SetSysofUnits(im.SysofUnits);
    c.SetSlopeFormat(im.SlopeFormat);
    // A domed structure is designed by ASCE 7-02 only.
    c.SetStandardType(im.StructureIndex == kDomedStructure ? int16_t(kASCE7_02) : im.StandardType);
}

}  // namespace brv::modDesignFile
