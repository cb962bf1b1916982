#include "app/modDesignFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/DesignFields.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/MessageText.h"
#include "platform/MsgBox.h"
#include "platform/ProfileDocument.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"
#include "platform/Windows1252.h"

namespace brv::modDesignFile {

namespace {

// The sentences of the design being applied (ApplyDesign); none outside it.
std::vector<std::string>* gCorrections = nullptr;
// The unit system of the design being applied.
int16_t gDesignUnits = kUSUnits;

// At most this many sentences are shown one by one; the others are counted, the lines of the file apart
// from the values.
constexpr size_t kCorrectionsShown = 10;

std::string More(size_t n, const char* one, const char* many, const char* verbOne, const char* verbMany) {
    return std::to_string(n) + " more " + (n == 1 ? one : many) + (n == 1 ? verbOne : verbMany) + " in the same ways.";
}

// The sentences, the first `lineNotes` of which name lines of the file, of which `linesUntold` more
// were counted without being named.
std::string CorrectionsMessage(const std::vector<std::string>& notes, size_t lineNotes, size_t linesUntold) {
    std::string text;
    const size_t shown = std::min(notes.size(), kCorrectionsShown);
    for (size_t k = 0; k < shown; ++k) text += (k ? "\r\r" : "") + notes[k];
    const size_t lines = (lineNotes > shown ? lineNotes - shown : 0) + linesUntold;
    const size_t values = notes.size() - std::max(shown, lineNotes);
    if (lines > 0) text += "\r\r" + More(lines, "line", "lines", " of the file is treated", " of the file are treated");
    if (values > 0) text += "\r\r" + More(values, "value", "values", " is taken", " are taken");
    return text;
}

std::function<void(const std::string&)>& KeyWriteHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::string Num(long n) { return std::to_string(n); }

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

std::string Lower(const std::string& t) {
    std::string f;
    for (char c : t) f += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return f;
}

// The sentences for the lines of the file the reading rules pass over (a key given again with another
// value, a line without "=", a second section of the name) or read otherwise than the file says (a line
// not UTF-8 in a file marked as UTF-8); those beyond the lines kept are counted.
void NotePassedOver(const ProfileDocument& doc, DesignImage& im) {
    using Passed = ProfileDocument::Passed;
    for (const ProfileDocument::PassedOver& p : doc.PassedOverLines()) {
        switch (p.Why) {
            case Passed::NoValue:
                im.Notes.push_back("The line " + InQuotes(p.Line) +
                                   " has no \"=\" and gives no value: it is not read.");
                break;
            case Passed::SectionAgain:
                im.Notes.push_back("The line " + InQuotes(p.Line) + " begins a second " + kSection +
                                   " section: its lines are not read.");
                break;
            case Passed::KeyAgain:
                im.Notes.push_back(QuotedValue(p.Key) + " = " + QuotedValue(p.Value) +
                                   ": the key is given twice, and its first value, " + QuotedValue(p.Found) +
                                   ", is taken.");
                break;
            case Passed::NotUtf8:
                im.Notes.push_back(QuotedValue(p.Key) + " = " + InQuotes(p.Value) +
                                   ": the file begins with the byte-order mark of UTF-8, but this line is not UTF-8, "
                                   "and it is read as Windows-1252.");
                break;
        }
    }
    im.LineNotes = im.Notes.size();
    im.LinesUntold = doc.PassedOverCount() - doc.PassedOverLines().size();
}

// The groups of rows a design of the kind has, in the order of the file.
std::array<const Rows<DesignImage>*, 4> Groups(int16_t kind) {
    const FieldTable& t = DesignFields();
    return {&t.Header, &t.Site, &t.Factors, kind == kBuilding ? &t.Building : &t.Structure};
}

}  // namespace

void SetKeyWriteHook(std::function<void(const std::string&)> hook) { KeyWriteHook() = std::move(hook); }

std::string NulShown(std::string_view text) {
    std::string shown;
    for (char c : text) shown += c == '\0' ? std::string("U+0000") : std::string(1, c);
    return shown;
}

int16_t DesignUnits() { return gDesignUnits; }

std::string FileAreaText(double sqft) {
    std::string text = CStr(static_cast<float>(sqft)) + " " + units::Name(units::Area, kUSUnits);
    if (gDesignUnits == kSIUnits)
        text += " (" + Format(sqft * units::kSqFtToSqM, "##0.00") + " " + units::Name(units::Area, kSIUnits) + ")";
    return text;
}

void NoteCorrection(std::string note) {
    if (gCorrections)
        gCorrections->push_back(std::move(note));
    else
        MsgBox(note, vbOKOnly | vbInformation, "Design File");
}

// ---- the file's text ----------------------------------------------------------------------------------

void Writer::Put(const std::string& key, int16_t v) { Line(key, Num(v)); }
std::string HeldNumberText(float v) {
    std::string text = CStr(v);
    for (int digits = 8; digits <= 9 && CSng(Variant(ParseNumber(text))) != v; ++digits) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.*G", digits, static_cast<double>(v));
        text = shown;
    }
    return text;
}

void Writer::Put(const std::string& key, float v) { Line(key, HeldNumberText(v)); }
void Writer::Put(const std::string& key, bool v) { Line(key, v ? "True" : "False"); }
void Writer::Put(const std::string& key, const std::string& v) { Line(key, Protected(OneLine(v))); }

void Writer::Line(const std::string& key, const std::string& value) {
    if (KeyWriteHook()) KeyWriteHook()(key);
    text_ += key;
    text_ += '=';
    text_ += value;
    text_ += "\r\n";
}

bool Reader::Has(const std::string& key) const {
    std::string v;
    return doc_.Get(kSection, key, v);
}

int Reader::HeldRowPast(const std::function<std::string(int row, int col)>& key, int cols, int after, int most) const {
    if (after >= most) return -1;
    // Each column's keys differ only in the row's digits: the text before them and after them, from
    // the keys of rows 1 and 2.
    struct Pattern {
        std::string Before, After;
    };
    std::vector<Pattern> patterns;
    for (int c = 0; c < cols; ++c) {
        const std::string one = ProfileDocument::FoldedName(key(1, c)), two = ProfileDocument::FoldedName(key(2, c));
        size_t at = 0;
        while (at < one.size() && at < two.size() && one[at] == two[at]) ++at;
        if (at >= one.size() || one[at] != '1' || one.size() != two.size() ||
            one.compare(at + 1, std::string::npos, two, at + 1) != 0)
            continue;
        patterns.push_back({one.substr(0, at), one.substr(at + 1)});
    }
    // Keys of another shape are looked for row by row.
    if (int(patterns.size()) < cols) {
        for (int row = after + 1; row <= most; ++row)
            for (int c = 0; c < cols; ++c)
                if (Has(key(row, c))) return row;
        return -1;
    }
    int found = -1;
    doc_.ForEachKey(kSection, [&](std::string_view held) {
        for (const Pattern& p : patterns) {
            if (held.size() <= p.Before.size() + p.After.size() || !held.starts_with(p.Before) ||
                !held.ends_with(p.After))
                continue;
            const std::string_view digits =
                held.substr(p.Before.size(), held.size() - p.Before.size() - p.After.size());
            if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0') ||
                !std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; }))
                continue;
            const int row = std::stoi(std::string(digits));
            if (row > after && row <= most && (found < 0 || row < found)) found = row;
        }
    });
    return found;
}

std::string Reader::Raw(const std::string& key) const {
    std::string v;
    doc_.Get(kSection, key, v);
    return v;
}

std::string Reader::Text(const std::string& key) const {
    std::string v = Raw(key);
    return v.substr(0, v.find('\0'));
}

std::string Reader::Quoted(const std::string& key) const { return QuotedValue(NulShown(Raw(key))); }

std::string Reader::StoredText(const std::string& key) const {
    std::string v;
    doc_.Get(kSection, key, v);
    const std::string list = UnstorableCharacterList(v, " or ");
    if (list.empty()) return v;
    const std::string held = Windows1252ToUtf8(Utf8ToWindows1252(v.substr(0, v.find('\0'))));
    Note(key + " = " + InQuotes(NulShown(v)) +
         ": a design file holds Western European characters only (Windows-1252), not " + list + ", and " +
         InQuotes(held) + " is taken.");
    return held;
}

void Reader::Note(std::string note) const {
    if (notes_) notes_->push_back(std::move(note));
}

// The value of a key as a number reads it: blanks around it dropped, and a single "," where the file
// has no "." taken as the decimal point (files written where "," is the decimal point). Empty where the
// key holds nothing.
std::string Reader::NumberText(const std::string& key) const {
    // The whole value: a NUL inside it ("90<NUL>150") is no part of a number.
    std::string t = Raw(key);
    const size_t first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    if (t.find('.') == std::string::npos) {
        size_t comma = t.find(',');
        if (comma != std::string::npos && t.find(',', comma + 1) == std::string::npos) t[comma] = '.';
    }
    return t;
}

// True and False read as -1 and 0, as a Boolean converts. Any other text that is no number, or a
// number beyond a double ("1e400"), is a fault naming the key.
bool Reader::Number(const std::string& key, double& out) const {
    const std::string t = NumberText(key);
    if (t.empty()) return false;
    const std::string lower = Lower(t);
    if (lower == "true" || lower == "false") {
        out = lower == "true" ? -1 : 0;
        return true;
    }
    try {
        out = ParseNumber(t);
    } catch (const VbError& e) {
        if (e.Number != vbErrOverflow) throw VbError(vbErrInvalidCall, key + " " + Quoted(key) + " is not a number");
        // Beyond a double: the reader of its kind names the range it is beyond.
        out = t[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return true;
}

std::string Reader::Cell(const std::string& key) const {
    const std::string t = NumberText(key);
    return t.empty() || !IsNumeric(Variant(t)) ? Raw(key) : t;
}

std::string Reader::Cell(const std::string& key, const FieldRange& range) const {
    Real(key, range);
    double v = 0;
    if (!Number(key, v)) return "";
    const std::string t = NumberText(key);
    // True and False as the numbers they read as.
    const std::string lower = Lower(t);
    return lower == "true" || lower == "false" ? CStr(v) : t;
}

int16_t Reader::Int(const std::string& key) const {
    double v = 0;
    if (!Number(key, v)) return 0;
    try {
        return CInt(Variant(v));
    } catch (const VbError&) {
        Beyond(key, "a 16-bit integer");
    }
}

int16_t Reader::Code(const std::string& key, const CodeRange& range) const {
    const int16_t v = Int(key);
    if (range.What && !range.Holds(v))
        throw VbError(vbErrInvalidCall, key + ": " + range.What + " " + Num(v) +
                                            (range.Count ? " is outside " : " is not one of ") + Num(range.Lo) +
                                            " to " + Num(range.Hi));
    return v;
}

float Reader::Real(const std::string& key, const FieldRange& range) const {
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
    if (!range.Holds(f)) throw VbError(vbErrInvalidCall, key + " " + Quoted(key) + " is " + Refusal(range, f));
    return f;
}

bool Reader::Flag(const std::string& key) const {
    if (!Has(key)) throw VbError(vbErrTypeMismatch, "the file has no key " + key + ", which must be True or False");
    double v = 0;
    if (!Number(key, v) || !std::isfinite(v)) throw VbError(vbErrTypeMismatch, "not a Boolean: " + key);
    return v != 0;
}

void Reader::Beyond(const std::string& key, const char* type) const {
    throw VbError(vbErrInvalidCall, key + " " + Quoted(key) + " is beyond the range of " + type);
}

// ---- the walks over the table ----------------------------------------------------------------------

DesignImage CaptureDesign() {
    claDataContainer& c = DataContainer();
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) Raise(vbErrObjectNotSet);
    // The openings table is saved row by row for the building as it stands: rebuilt first, as the
    // openings window and the report read it, so that a gross area nobody entered is saved as the
    // wall now gives it (the walls may have changed since the table was last rebuilt).
    if (claDataMainBdg* b = current->AsBuilding()) b->DetermineEnclosureClass();
    DesignRecords records{c, c.LocalData(), c.FactorData(), *current};
    DesignImage im;
    for (const Rows<DesignImage>* rows : Groups(current->AsBuilding() ? kBuilding : kChimneyTank))
        CaptureRows(*rows, Place{}, records, im);
    return im;
}

std::string DesignText(const DesignImage& im) {
    Writer w;
    // The version of the layout: always the current one.
    w.Put("FileVarify", kCurrentLayout);
    for (const Rows<DesignImage>* rows : Groups(im.StructureIndex)) WriteRows(*rows, Place{}, w, im);
    return w.Result();
}

int16_t FileVersion(const ProfileDocument& doc, std::string* fault) {
    // What the refusal means to the user, then the key as the detail.
    auto refuse = [fault](const std::string& detail) {
        if (fault) *fault = std::string(kNotADesign) + "\nDetail: " + detail;
        return int16_t(0);
    };
    try {
        int16_t version = Reader(doc).Int("FileVarify");
        return version == 0 ? refuse("its FileVarify key is missing or 0.") : version;
    } catch (const VbError& e) {
        return refuse(e.Description);  // no number, or beyond a 16-bit integer: no version this program wrote
    }
}

ProfileDocument ParseDesignText(std::string_view bytes) { return ProfileDocument::ParseFileSection(bytes, kSection); }

std::string SaveRefusal(std::uintmax_t bytes) {
    if (bytes <= kMaxFileBytes) return {};
    return "The design would make a file of " + std::to_string(bytes) +
           " bytes, larger than any design file (at most " + std::to_string(kMaxFileBytes) +
           " bytes), which could not be opened again. Shorten the project information, the section names or the "
           "components' descriptions.";
}

bool ReadDesign(const ProfileDocument& doc, DesignImage& im, std::string& fault) {
    im = DesignImage();
    try {
        Reader r(doc);
        im.FileVarify = FileVersion(doc, &fault);
        if (im.FileVarify == 0) return false;
        r.SetLayout(im.FileVarify);
        NotePassedOver(doc, im);
        r.SetNotes(&im.Notes);
        // The header first: its kind decides the groups that follow.
        ReadRows(DesignFields().Header, Place{}, r, im);
        r.SetUnits(im.SysofUnits);
        for (const Rows<DesignImage>* rows : Groups(im.StructureIndex))
            if (rows != &DesignFields().Header) ReadRows(*rows, Place{}, r, im);
        return true;
    } catch (const VbError& e) {
        fault = e.Description;
    } catch (const std::exception& e) {
        fault = e.what();
    }
    return false;
}

std::vector<std::string> ApplyDesign(const DesignImage& im) {
    std::vector<std::string> notes;
    struct Collecting {
        Collecting(std::vector<std::string>& notes, int16_t units) {
            gCorrections = &notes;
            gDesignUnits = units;
        }
        ~Collecting() {
            gCorrections = nullptr;
            gDesignUnits = kUSUnits;
        }
    } collecting(notes, im.SysofUnits);
    for (const std::string& note : im.Notes) NoteCorrection(note);
    claDataContainer& c = DataContainer();
    // With US units and rise-in-12 slopes in force the records store the file's values unchanged.
    c.SetSlopeFormat(kSlopeRisePer12);
    c.SetSysofUnits(kUSUnits);
    c.SetStructureIndex(im.StructureIndex);
    c.LoadDataClass(im.StructureIndex, true);
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) Raise(vbErrObjectNotSet);
    DesignRecords records{c, c.LocalData(), c.FactorData(), *current};
    const FieldTable& t = DesignFields();
    // The structure or building of the fresh design, its site and factors, then the header: the
    // file's unit system, slope format and edition come last.
    for (const Rows<DesignImage>* rows :
         {im.StructureIndex == kBuilding ? &t.Building : &t.Structure, &t.Site, &t.Factors, &t.Header})
        ApplyRows(*rows, Place{}, records, im);
    if (!notes.empty())
        MsgBox(CorrectionsMessage(notes, im.LineNotes, im.LinesUntold), vbOKOnly | vbInformation, "Design File");
    return notes;
}

}  // namespace brv::modDesignFile
