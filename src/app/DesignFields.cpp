// The design file's fields: one row each, in the order of the keys in the file. A row names the key
// as the file spells it, the member of the design image that holds it, its range, how it is taken
// from the records (in US units: the getters with Convert 1) and how it is given back to them (the
// setters, with US units and rise-in-12 slopes in force while a file is read).
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DesignFields.h"
#include "app/modDesignFile.h"
#include "building/EarlierOutline.h"
#include "building/SectionSizes.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/RoofSlope.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "platform/MessageText.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::modDesignFile {

namespace {

template <class T>
using Id = std::type_identity_t<T>;
template <class Image, class T>
using Getter = std::function<T(RecordsOf<Image>&)>;
template <class Image, class T>
using Setter = std::function<void(RecordsOf<Image>&, const T&)>;

std::string Num(long n) { return std::to_string(n); }

[[noreturn]] void Fault(const std::string& why) { throw VbError(vbErrInvalidCall, why); }

// A key as the file spells it and as it is read (and named in a refusal), where the two differ.
struct FileKey {
    FileKey(const char* key) : Written(key), Read(key) {}  // a key read as it is written
    FileKey(const char* written, const char* read) : Written(written), Read(read) {}
    std::string Written, Read;
};

// ---- the row kinds ----------------------------------------------------------------------------------

// One key, one member. A value without a getter is not captured (another row or the walk sets it),
// one without a setter not applied.
template <class Image, class T>
Row<Image> Value(const FileKey& key, T Image::*member, std::function<RangeOf<T>(const Place&)> range,
                 Getter<Image, T> get, Setter<Image, T> set) {
    Row<Image> row;
    row.Key = key.Read;
    if (get) row.Capture = [member, get](RecordsOf<Image>& rec, Image& im) { im.*member = get(rec); };
    row.Write = [k = key.Written, member](Writer& w, const Place& at, const Image& im) {
        w.Put(at.Prefix + k, im.*member);
    };
    row.Read = [k = key.Read, member, range](const Reader& r, const Place& at, Image& im) {
        im.*member = ReadValue<T>(r, at.Prefix + k, range(at));
    };
    if (set) row.Apply = [member, set](RecordsOf<Image>& rec, const Image& im) { set(rec, im.*member); };
    return row;
}

template <class T>
std::function<RangeOf<T>(const Place&)> Everywhere(const RangeOf<T>& range) {
    return [range](const Place&) { return range; };
}

template <class Image>
Row<Image> Int(const FileKey& key, int16_t Image::*member, const CodeRange& range, Id<Getter<Image, int16_t>> get,
               Id<Setter<Image, int16_t>> set) {
    return Value<Image, int16_t>(key, member, Everywhere<int16_t>(range), std::move(get), std::move(set));
}

// A code whose range depends on the section.
template <class Image>
Row<Image> Int(const FileKey& key, int16_t Image::*member, CodeRange (*range)(const Place&),
               Id<Getter<Image, int16_t>> get, Id<Setter<Image, int16_t>> set) {
    return Value<Image, int16_t>(key, member, range, std::move(get), std::move(set));
}

template <class Image>
Row<Image> Real(const FileKey& key, float Image::*member, const FieldRange& range, Id<Getter<Image, float>> get,
                Id<Setter<Image, float>> set) {
    return Value<Image, float>(key, member, Everywhere<float>(range), std::move(get), std::move(set));
}

template <class Image>
Row<Image> Flag(const FileKey& key, bool Image::*member, Id<Getter<Image, bool>> get, Id<Setter<Image, bool>> set) {
    return Value<Image, bool>(key, member, Everywhere<bool>({}), std::move(get), std::move(set));
}

template <class Image>
Row<Image> Text(const FileKey& key, std::string Image::*member, Id<Getter<Image, std::string>> get,
                Id<Setter<Image, std::string>> set) {
    return Value<Image, std::string>(key, member, Everywhere<std::string>({}), std::move(get), std::move(set));
}

// A key the file always holds with the same value: written as that value, read to check that it
// reads as its type; another value is taken as that one, with a sentence naming the key. The value
// may be given to a setter.
template <class Image, class T>
Row<Image> Fixed(const std::string& key, T value, Setter<Image, T> set = nullptr) {
    Row<Image> row;
    row.Key = key;
    row.Write = [key, value](Writer& w, const Place& at, const Image&) { w.Put(at.Prefix + key, value); };
    row.Read = [key, value](const Reader& r, const Place& at, Image&) {
        const std::string k = at.Prefix + key;
        std::string held;
        bool differs = false;
        if constexpr (std::is_same_v<T, std::string>) {
            held = value;
            differs = r.Text(k) != value;
        } else {
            held = Num(value);
            differs = ReadValue<T>(r, k, {}) != value;
        }
        if (differs && r.Has(k))
            r.Note(k + " = " + r.Quoted(k) + ": a design file always holds " + held + " here, and " + held +
                   " is taken.");
    };
    if (set) row.Apply = [value, set](RecordsOf<Image>& rec, const Image&) { set(rec, value); };
    return row;
}

// A value the program works out, written for other readers of the file and never read back.
template <class Image, class T>
Row<Image> Written(const std::string& key, T Image::*member, Id<Getter<Image, T>> get) {
    Row<Image> row;
    row.Key = key;
    row.Capture = [member, get](RecordsOf<Image>& rec, Image& im) { im.*member = get(rec); };
    row.Write = [key, member](Writer& w, const Place& at, const Image& im) { w.Put(at.Prefix + key, im.*member); };
    return row;
}

// A fixed set of keys, one for each element of an array member, all of one range. The older layout
// may hold one key for all of them.
template <class Image, class T, size_t N>
Row<Image> Cells(const Id<std::array<FileKey, N>>& keys, std::array<T, N> Image::*member, const RangeOf<T>& range,
                 std::function<T(RecordsOf<Image>&, int index)> get,
                 std::function<void(RecordsOf<Image>&, int index, const T&)> set, const char* olderKey = nullptr) {
    Row<Image> row;
    row.Key = keys[0].Read;
    row.Capture = [member, get](RecordsOf<Image>& rec, Image& im) {
        for (size_t i = 0; i < N; ++i) (im.*member)[i] = get(rec, int(i));
    };
    row.Write = [keys, member](Writer& w, const Place& at, const Image& im) {
        for (size_t i = 0; i < N; ++i) w.Put(at.Prefix + keys[i].Written, (im.*member)[i]);
    };
    row.Read = [keys, member, range, olderKey](const Reader& r, const Place& at, Image& im) {
        if (olderKey && r.Layout() == kOlderLayout) {
            (im.*member).fill(ReadValue<T>(r, at.Prefix + olderKey, range));
            return;
        }
        for (size_t i = 0; i < N; ++i) (im.*member)[i] = ReadValue<T>(r, at.Prefix + keys[i].Read, range);
    };
    row.Apply = [member, set](RecordsOf<Image>& rec, const Image& im) {
        for (size_t i = 0; i < N; ++i) set(rec, int(i), (im.*member)[i]);
    };
    return row;
}

// A counted list of rows of C cells, keyed by row and column, whose count is the member of a row
// before it (read from the key countKey). Rows 0 to the count (Through) or below it; rows before First
// are written but neither read nor applied (the component list's headings).
struct ListRows {
    bool Through;
    int First;
};
inline constexpr ListRows kRowsThroughCount{true, 0}, kRowsBelowCount{false, 0}, kRowsFromOneBelowCount{false, 1};

// A count promises the rows the file holds, no more and no fewer. A row none of whose keys is in the
// file (a missing key reads as 0) is refused naming the count's key and the rows it promised, not a key
// of the missing row; so is a row past the count that the file holds (up to `most`, the last row a count
// may reach), which would be left out without a word and lost with the next save. `heldKey` gives the
// first key of a row that the file holds, "" when it holds none; `heldPast(after)` the first row after
// `after`, up to `most`, that the file holds, -1 when none.
struct RowsNamed {
    const char* Many;  // "rows"
    const char* One;   // "row"
};
void RequireRows(const Reader& r, const std::string& countKey, RowsNamed what, int first, int last,
                 const std::function<std::string(int row)>& heldKey, const std::function<int(int after)>& heldPast,
                 const std::string& firstKey, const std::string& lastKey) {
    const std::string count = countKey + " " + r.Quoted(countKey);
    const std::string promised = last < first ? count + " promises no " + what.Many
                                              : count + " promises " + what.Many + " " + Num(first) + " to " +
                                                    Num(last) + " (" + firstKey + " to " + lastKey + ")";
    for (int row = first; row <= last; ++row)
        if (heldKey(row).empty()) Fault(promised + ", and the file holds no key of " + what.One + " " + Num(row));
    if (const int row = heldPast(std::max(first, last + 1) - 1); row >= 0)
        Fault(promised + ", and the file holds " + what.One + " " + Num(row) + (last < first ? " (" : " as well (") +
              heldKey(row) + ")");
}

template <class T, size_t C>
using ListCells = std::array<T, C>;

// `mostCount` is the largest count the count's row takes.
template <class T, size_t C>
Row<DesignImage> List(std::string (*key)(int row, int col), const char* countKey, int16_t DesignImage::*count,
                      int16_t mostCount, ListRows span, std::vector<ListCells<T, C>> DesignImage::*member,
                      std::function<T(const Reader&, int row, int col)> readCell,
                      std::function<ListCells<T, C>(DesignRecords&, int row)> get,
                      std::function<void(DesignRecords&, int row, const ListCells<T, C>&)> set) {
    auto rows = [count, span](const DesignImage& im) { return im.*count + (span.Through ? 1 : 0); };
    Row<DesignImage> row;
    row.Capture = [rows, member, get](DesignRecords& rec, DesignImage& im) {
        for (int r = 0; r < rows(im); ++r) (im.*member).push_back(get(rec, r));
    };
    row.Write = [key, member](Writer& w, const Place&, const DesignImage& im) {
        for (size_t r = 0; r < (im.*member).size(); ++r)
            for (size_t c = 0; c < C; ++c) w.Put(key(int(r), int(c)), (im.*member)[r][c]);
    };
    row.Read = [key, countKey, mostCount, rows, span, member, readCell](const Reader& reader, const Place&,
                                                                        DesignImage& im) {
        const int last = rows(im) - 1;
        RequireRows(
            reader, countKey, {"rows", "row"}, span.First, last,
            [&](int r) {
                for (size_t c = 0; c < C; ++c)
                    if (reader.Has(key(r, int(c)))) return key(r, int(c));
                return std::string();
            },
            [&](int after) { return reader.HeldRowPast(key, int(C), after, mostCount - (span.Through ? 0 : 1)); },
            key(span.First, 0), key(last, int(C) - 1));
        (im.*member).resize(size_t(std::max(rows(im), 0)));
        for (int r = span.First; r < rows(im); ++r)
            for (size_t c = 0; c < C; ++c) (im.*member)[size_t(r)][c] = readCell(reader, r, int(c));
    };
    row.Apply = [span, member, set](DesignRecords& rec, const DesignImage& im) {
        for (size_t r = size_t(span.First); r < (im.*member).size(); ++r) set(rec, int(r), (im.*member)[r]);
    };
    return row;
}

// ---- texts the file holds in its own way --------------------------------------------------------------

// The comments' line breaks, which would break the file's lines, as <CR> and <LF>.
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

// A component cell by the list's one rule (claDataMainBdg::ComponentCellRefusal, which its setter and
// editor keep). A refusal names the key the cell was read from.
void CheckComponentCell(const std::string& cell, int col, int row, const std::string& key) {
    const std::string why = claDataMainBdg::ComponentCellRefusal(static_cast<int16_t>(col), Variant(cell));
    if (!why.empty()) Fault(key + ": component " + Num(row) + " column " + Num(col) + " " + why);
}

std::string ComponentKey(int row, int col) {
    return "CurrentStructData.ComponentandCladding_DataTable C" + Num(col) + "R" + Num(row);
}

// A component's cell; the older layout's five columns are description, kind, surface label index,
// area and surface label text, and its components have no zone chosen.
std::string ReadComponentCell(const Reader& r, int row, int col) {
    std::string cell;
    std::string key;
    if (r.Layout() == kCurrentLayout || col <= kCompSurfaceLabel)
        key = ComponentKey(row, col);
    else if (col == kCompArea || col == kCompLabelText)
        key = ComponentKey(row, col - 3);
    else if (col == kCompZone)
        cell = "-1";
    const bool text = col == kCompDescription || col == kCompLabelText || col == kCompZoneText;
    if (!key.empty()) cell = text ? r.StoredText(key) : r.Cell(key);
    CheckComponentCell(cell, col, row, key);
    // The component's sizes by the list's one rule (claDataMainBdg::ComponentSizesHeld, which its setter
    // and editor keep): the span alone, as with no width, then the width read after it with the span.
    if ((col == kCompSpan || col == kCompWidth) && r.Layout() == kCurrentLayout && IsNumeric(Variant(cell)) &&
        !cell.empty()) {
        const bool span = col == kCompSpan;
        const Variant spanCell(span ? cell : r.Cell(ComponentKey(row, kCompSpan)));
        if (!claDataMainBdg::ComponentSizesHeld(spanCell, span ? Variant("") : Variant(cell)))
            Fault(key + ": component " + Num(row) + " column " + Num(col) +
                  (span ? " gives an effective area out of range"
                        : " with its span gives an effective area out of range"));
    }
    return cell;
}

std::string Feet(const Variant& v) { return CStr(CSng(v)) + " ft"; }

// A component row as the file holds it, given to the list's setter cell by cell, the sizes as the list's
// rule takes them. An area of 0 beside a span or a width alone is the one an earlier version wrote for
// such a row (its list showed 0 where no area was entered): it reads as none. An area beside a span or
// width that do not give it is kept and they are cleared, as the list clears them when an area is
// entered, with a sentence naming the key and what is kept.
void ApplyComponentRow(DesignRecords& r, int row, const ListCells<std::string, kComponentDataCols>& file) {
    ListCells<std::string, kComponentDataCols> cells = file;
    const Variant span(cells[kCompSpan]), width(cells[kCompWidth]), area(cells[kCompArea]);
    using B = claDataMainBdg;
    if (B::SizeGiven(area) && CDbl(area) == 0 && B::OneSizeAlone(span, width)) {
        cells[kCompArea] = "";
    } else if (B::SizeGiven(area) && (B::SizeGiven(span) || B::SizeGiven(width)) &&
               !B::AreaKeepsSizes(span, width, CDbl(area))) {
        std::string sizes;
        if (!B::OneSizeAlone(span, width))
            sizes = "its span of " + Feet(span) + " and width of " + Feet(width) + ", which give " +
                    FileAreaText(B::EffectiveArea(CDbl(span), CDbl(width))) + ", are";
        else if (B::SizeGiven(span))
            sizes = "its span of " + Feet(span) + ", without a width, is";
        else
            sizes = "its width of " + Feet(width) + ", without a span, is";
        NoteCorrection(ComponentKey(row, kCompArea) + " = " + QuotedValue(cells[kCompArea]) + ": component " +
                       Num(row) + " keeps this area, " + FileAreaText(CDbl(area)) + "; " + sizes +
                       " cleared, as the component list clears them when another area is entered.");
    }
    for (int16_t col = 0; col < kComponentDataCols; ++col)
        r.Building().SetComponentandCladding_DataTable(1, col, int16_t(row), Variant(cells[size_t(col)]));
}

// ---- the sections ----------------------------------------------------------------------------------

using S = DesignSectionImage;
using R = DesignRecords;
using I = DesignImage;

const Place kCommonRoofPlace{"CommonRoof", true};

Place SectionPlace(int n) { return {"CurrentStructData.SatCollection.Item" + Num(n), false, n > 1}; }

// The roof shapes a section's list offers: on the main section and the common roof up to the arch
// (7); on an attached section the list ends with the arch, as shape 4.
CodeRange RoofShapes(const Place& at) {
    return Code(kFlatRoof, at.Attached ? kMansardRoof : kArchedRoof, "roof shape");
}

// The common roof: a section's rows under its own prefix.
Row<I> CommonRoofSection() {
    Row<I> row;
    row.Capture = [](R& r, I& im) {
        CaptureRows(DesignFields().Section, kCommonRoofPlace, r.Factors.CommonRoof(), im.CommonRoof);
    };
    row.Write = [](Writer& w, const Place&, const I& im) {
        WriteRows(DesignFields().Section, kCommonRoofPlace, w, im.CommonRoof);
    };
    row.Read = [](const Reader& r, const Place&, I& im) {
        ReadRows(DesignFields().Section, kCommonRoofPlace, r, im.CommonRoof);
    };
    row.Apply = [](R& r, const I& im) {
        ApplyRows(DesignFields().Section, kCommonRoofPlace, r.Factors.CommonRoof(), im.CommonRoof);
    };
    return row;
}

// An attached section is open only through its "Enclosure is Open" box (claDataSatBdg::HeldOpenIsTheBox):
// a section held open beside a building that is not is the box ticked over the building's class, so
// that clearing the box gives the section the building's enclosure. (Earlier files kept a ticked
// section as open, with its box or without it, and lost the class under it.)
void OpenOnlyThroughItsBox(const DesignSectionImage& main, DesignSectionImage& section) {
    if (!claDataSatBdg::HeldOpenIsTheBox(section.EnclosureIndex, main.EnclosureIndex)) return;
    section.EnclosureCheckBoxValue = 1;
    section.EnclosureIndex = main.EnclosureIndex;
}

// The building's sections, items 1 to SatCount at the end of the file. A section's parent is kept
// by its position in the same numbering (CurrSectConnToIndex); the main section is item 1.
Row<I> BuildingSections() {
    Row<I> row;
    row.Builds = true;
    row.Capture = [](R& r, I& im) {
        claDataMainBdg& b = r.Building();
        for (long n = 1; n <= b.SatCollection.Count(); ++n) {
            const auto& s = b.SatCollection.Item(n);
            DesignSectionImage si;
            CaptureRows(DesignFields().Section, SectionPlace(int(n)), *s, si);
            if (auto parent = s->SectConnTo())
                si.ConnToIndex = static_cast<int16_t>(b.SatCollection.IndexOf(parent.get()));
            if (n > 1) OpenOnlyThroughItsBox(im.Sections.front(), si);
            im.Sections.push_back(std::move(si));
        }
    };
    row.Write = [](Writer& w, const Place&, const I& im) {
        for (size_t n = 0; n < im.Sections.size(); ++n)
            WriteRows(DesignFields().Section, SectionPlace(int(n + 1)), w, im.Sections[n]);
    };
    row.Read = [](const Reader& r, const Place&, I& im) {
        auto parentKey = [](int n) { return SectionPlace(n).Prefix + "CurrSectConnToIndex: "; };
        const auto heldKey = [&](int n) {
            for (const Row<S>& row : DesignFields().Section)
                if (Belongs(row, SectionPlace(n)) && r.Has(SectionPlace(n).Prefix + row.Key))
                    return SectionPlace(n).Prefix + row.Key;
            return std::string();
        };
        // A few sections at the most: each is looked for.
        const auto heldPast = [&](int after) {
            for (int n = after + 1; n <= kMaxSections; ++n)
                if (!heldKey(n).empty()) return n;
            return -1;
        };
        RequireRows(r, "CurrentStructData.SatCount", {"sections", "section"}, 1, im.SatCount, heldKey, heldPast,
                    SectionPlace(1).Prefix, SectionPlace(im.SatCount).Prefix);
        for (int n = 1; n <= im.SatCount; ++n) {
            const Place at = SectionPlace(n);
            DesignSectionImage s;
            ReadRows(DesignFields().Section, at, r, s);
            // The first section is the main one, and no other is: the building makes its main section
            // first and keeps it, and every rule that tells the main section from the others (its
            // plan, its roof shapes, the calculations) reads the flag.
            if (s.ISMainFlag != (n == 1))
                Fault(
                    at.Prefix + ".ISMainFlag: " +
                    (n == 1 ? "the first section is the main section" : "only the first section is the main section"));
            // The main section stands on no other; a parent is one of the other sections.
            if (n == 1 && s.ConnToIndex != 0) Fault(parentKey(n) + "the main section stands on no other section");
            // Only an attached section has an "Enclosure is Open" box (the main section's window has none;
            // its enclosure list says the building's).
            if (n == 1 && s.EnclosureCheckBoxValue != 0) {
                const std::string key = at.Prefix + ".EnclosureCheckBoxValue";
                r.Note(key + " = " + r.Quoted(key) +
                       ": the main section has no \"Enclosure is Open\" box, and 0 is taken.");
                s.EnclosureCheckBoxValue = 0;
            }
            if (n > 1) OpenOnlyThroughItsBox(im.Sections.front(), s);
            if (s.ConnToIndex == n) Fault(parentKey(n) + "section " + Num(n) + " is its own parent");
            // Every other section stands on one: a section without a parent has no place on the plan
            // and would be left out of the results.
            if (n > 1 && s.ConnToIndex == 0) Fault(parentKey(n) + "section " + Num(n) + " stands on no section");
            if (s.ConnToIndex < 0 || s.ConnToIndex > im.SatCount)
                Fault(parentKey(n) + "section " + Num(n) + " has no parent " + Num(s.ConnToIndex));
            // An open section has a monoslope roof, the only roof ASCE 7 Figure 6-18 gives an open
            // building (the section window sets it when the section is made open), or a flat one where a
            // common roof covered it: another roof would take the coefficients of an enclosed one.
            if (claDataSatBdg::IsOpen(s.EnclosureIndex, s.EnclosureCheckBoxValue) && s.RoofShapeIndex != kFlatRoof &&
                s.RoofShapeIndex != kMonoslopeRoof)
                Fault(at.Prefix + ".RoofShapeIndex: roof shape " + Num(s.RoofShapeIndex) +
                      " is no roof of an open section, whose roof is monoslope (1) or flat (0)");
            // Facing walls (W1 and W3, W2 and W4) have one length, which the section keeps by copying a
            // length to the facing wall: of two keys that differ the first would be lost to the second,
            // which is refused. (The common roof's lengths follow the plan, whatever its keys hold.)
            for (int wall = 3; wall <= 4; ++wall) {
                const float length = s.WallDimen[size_t(2 * wall - 2)], facing = s.WallDimen[size_t(2 * wall - 6)];
                const std::string key = at.Prefix + ".WallDimen C1 R" + Num(wall);
                if (length != facing)
                    Fault(key + " " + r.Quoted(key) + " differs from the length of the facing wall W" + Num(wall - 2) +
                          ", " + FileQuantityText(facing, units::Length, r.Units()) + ": facing walls have one length");
            }
            im.Sections.push_back(std::move(s));
        }
        // The common roof has the main section's enclosure (claDataSatBdg::EnclosureIndex), whatever
        // the file gives it.
        if (const int16_t main = im.Sections.front().EnclosureIndex; im.CommonRoof.EnclosureIndex != main) {
            r.Note("CommonRoof.EnclosureIndex = " + r.Quoted("CommonRoof.EnclosureIndex") +
                   ": the common roof has the main section's enclosure, and " + Num(main) + " is taken.");
            im.CommonRoof.EnclosureIndex = main;
        }
        // The common roof's ridge runs parallel to W1 and W3 (0) or to W2 and W4 (1), the two ways its
        // window offers; 2 and 3 turn it the same ways as 0 and 1, but name the high wall of a monoslope
        // or sawtooth roof, W3 or W4, and stay (claDataSatBdg::CommonRoofRidge).
        if (const int16_t ridge = im.CommonRoof.RidgeDirect,
            held = claDataSatBdg::CommonRoofRidge(im.CommonRoof.RoofShapeIndex, ridge);
            held != ridge) {
            im.CommonRoof.RidgeDirect = held;
            r.Note("CommonRoof.RidgeDirect = " + r.Quoted("CommonRoof.RidgeDirect") +
                   ": the common roof's ridge runs parallel to W1 and W3 (0) or to W2 and W4 (1), and " +
                   Num(im.CommonRoof.RidgeDirect) + " is taken.");
        }
        // No chain of parents may lead back to where it started.
        for (int n = 1; n <= im.SatCount; ++n) {
            int at = n;
            for (int steps = 0; at != 0; ++steps) {
                if (steps > im.SatCount) Fault(parentKey(n) + "the parents of section " + Num(n) + " form a ring");
                at = im.Sections[size_t(at - 1)].ConnToIndex;
            }
        }
    };
    row.Apply = [](R& r, const I& im) {
        claDataMainBdg& b = r.Building();
        std::vector<std::shared_ptr<claDataSatBdg>> sections;
        for (size_t n = 0; n < im.Sections.size(); ++n) {
            auto s = std::make_shared<claDataSatBdg>();
            b.AddSection(s);
            ApplyRows(DesignFields().Section, SectionPlace(int(n + 1)), *s, im.Sections[n]);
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
    };
    return row;
}

// The sections' "Enclosure is Open" boxes, then the openings table's sums (Aoi, Agi) and labels follow
// the openings, the roof's areas, the wall selection and the boxes just read, as the openings window
// computes them. The table was first built with the sections, every wall in it, and its openings were
// read onto their walls so; the sections' own classification stays as stored. The file holds the gross
// areas nobody entered as numbers: those equal to their defaults follow the building again.
Row<I> AfterOpenings() {
    Row<I> row;
    row.Apply = [](R& r, const I& im) {
        claDataMainBdg& b = r.Building();
        for (size_t n = 0; n < im.Sections.size(); ++n)
            b.SatCollection.Item(long(n + 1))->SetEnclosureCheckBoxValue(im.Sections[n].EnclosureCheckBoxValue);
        // The rows of the file's table, to name the key of a gross area replaced.
        b.LayOutFileTable(false);
        const claDataMainBdg::Openings laid = b.HeldOpenings();
        const bool sameRows = laid.Rows == im.EnclosureTableCount;
        for (const claDataMainBdg::AdoptedArea& a : b.AdoptDefaultAreas(!im.AreasToWallTops)) {
            const std::string now = ": it is taken as not entered, and the ";
            if (!a.Wall) {
                NoteCorrection("CurrentStructData.RoofAg = " + CStr(static_cast<float>(a.Held)) +
                               " is the gross roof area an earlier version took (the sum of the sections' roofs)" +
                               now + "roof's own, " + FileAreaText(a.Now) + ".");
                continue;
            }
            int16_t row = -1;
            for (int16_t r = 0; sameRows && r < laid.Rows && row < 0; ++r)
                if (!laid.RowKeys[size_t(r)].Section.expired() && laid.RowKeys[size_t(r)].Same(*a.Wall)) row = r;
            const std::shared_ptr<claDataSatBdg> sect = a.Wall->Section.lock();
            const std::string wall = InQuotes(sect ? sect->SectionName() : "") + " W" + Num(a.Wall->Code + 1);
            NoteCorrection((row >= 0 ? "CurrentStructData.EnclosureTable C3R" + Num(row) + " = " : "The gross area ") +
                           CStr(static_cast<float>(a.Held)) + " of " + wall +
                           " is the gross area an earlier version took (up to the eave)" + now +
                           "wall's runs to its top, " + FileAreaText(a.Now) + ".");
        }
    };
    return row;
}

bool UserHeightList(const I& im) { return im.IncrementIndex != 0; }
bool Dome(const I& im) { return im.StructureIndex == kDomedStructure; }
bool IsDome(R& r) { return r.Container.StructureIndex() == kDomedStructure; }

// A domed structure stands on one round drum and is designed by ASCE 7-02 only: a new dome holds these
// values (claDataContainer::LoadDataClass), and no window changes them. A dome file that holds another
// value keeps the new dome's, with a sentence naming the key, the rule and the value taken.
// The value is named by its code and, where the code alone says little, its name ("2 (round)").
void DomeKeeps(const std::string& key, int16_t stored, int16_t held, const std::string& rule,
               const std::string& name = "") {
    if (stored != held)
        NoteCorrection(key + " = " + Num(stored) + ": " + rule + ", and " + Num(held) +
                       (name.empty() ? "" : " (" + name + ")") + " is taken.");
}

// The edition of a design; ASCE 7-02 has no exposure A, and the site takes B in its place
// (claDataContainer::SetStandardType): a sentence names each exposure of the file so taken.
void ApplyEdition(R& r, int16_t edition) {
    for (int16_t d = 0; d < 4; ++d) {
        const int16_t exposure = r.Local.ExposureIndexList(d);
        if (const int16_t held = ExposureUnderEdition(exposure, edition); held != exposure)
            NoteCorrection("LocalData.ExposureIndexlist" + Num(d) + " = " + Num(exposure) +
                           ": ASCE 7-02 has no exposure A, and " + Num(held) + " (B) is taken.");
    }
    r.Container.SetStandardType(edition);
}

// ---- the table ----------------------------------------------------------------------------------------

// After the version key (FileVarify), which the walks write and read first.
Rows<I> HeaderRows() {
    return {
        Text(
            "ProjName", &I::ProjName, [](R& r) { return r.Container.ProjName(); },
            [](R& r, const std::string& v) { r.Container.SetProjName(v); }),
        Text(
            "ProjLocation", &I::ProjLocation, [](R& r) { return r.Container.ProjLocation(); },
            [](R& r, const std::string& v) { r.Container.SetProjLocation(v); }),
        Text(
            "ProjDesigner", &I::ProjDesigner, [](R& r) { return r.Container.ProjDesigner(); },
            [](R& r, const std::string& v) { r.Container.SetProjDesigner(v); }),
        Text(
            "ProjDate", &I::ProjDate, [](R& r) { return r.Container.ProjDate(); },
            [](R& r, const std::string& v) { r.Container.SetProjDate(v); }),
        Text(
            "ProjComments", &I::ProjComments, [](R& r) { return CommentsToLine(r.Container.ProjComments()); },
            [](R& r, const std::string& v) { r.Container.SetProjComments(CommentsFromLine(v)); }),
        Int(
            "SlopeFormat", &I::SlopeFormat, Code(kSlopeDegrees, kSlopeRisePer12, "slope format"),
            [](R& r) { return r.Container.SlopeFormat(); }, [](R& r, int16_t v) { r.Container.SetSlopeFormat(v); }),
        // The kind decides the rows that follow; ApplyDesign makes a design of the kind.
        Int(
            "StructureIndex", &I::StructureIndex, Code(kBuilding, kDomedStructure, "structure kind"),
            [](R& r) { return r.Container.StructureIndex(); }, nullptr),
        Int(
            "SysofUnits", &I::SysofUnits, Code(kUSUnits, kSIUnits, "unit system"),
            [](R& r) { return r.Container.SysofUnits(); }, [](R& r, int16_t v) { r.Container.SetSysofUnits(v); }),
        // A domed structure is designed by ASCE 7-02 only. Applied after the site: the edition turns an
        // exposure A into B under ASCE 7-02 (claDataContainer::SetStandardType).
        Int(
            "StandardType", &I::StandardType, Code(kASCE7_98, kASCE7_02, "edition"),
            [](R& r) { return static_cast<int16_t>(r.Container.StandardType()); },
            [](R& r, int16_t v) {
                if (!IsDome(r)) return ApplyEdition(r, v);
                const auto held = static_cast<int16_t>(r.Container.StandardType());
                DomeKeeps("StandardType", v, held, "a domed structure is designed by ASCE 7-02 only", "ASCE 7-02");
                ApplyEdition(r, held);
            }),
    };
}

// The row of the directionality factor. A building takes the buildings' row (a new building's, which no
// window changes): another structure's row would give it another Kd. The other kinds set theirs when
// they calculate.
Row<I> KdRow() {
    const char* const key = "LocalData.SpecificStructIndex";
    Row<I> row = Int(
        key, &I::SpecificStructIndex, Code(kKdBuilding, kKdDome, "directionality row"),
        [](R& r) { return r.Local.SpecificStructIndex; }, [](R& r, int16_t v) { r.Local.SpecificStructIndex = v; });
    row.Read = [key, read = row.Read](const Reader& r, const Place& at, I& im) {
        read(r, at, im);
        if (im.StructureIndex != kBuilding || im.SpecificStructIndex == kKdBuilding) return;
        r.Note(std::string(key) + " = " + Num(im.SpecificStructIndex) +
               ": a building takes the buildings' row of the directionality factor, and " + Num(kKdBuilding) +
               " is taken.");
        im.SpecificStructIndex = kKdBuilding;
    };
    return row;
}

// A size of the hill (Lh, x, H) as it was typed. The file holds it in ft under its key, as it always
// has, and a size typed in ft as typed: an earlier file's tenths of a foot write again as they stood.
// A size typed in metres, which no number of seven digits in ft gives back (4.505 m is 14.78018 ft,
// which opens as 4.504999 m), is written as well as typed under the key with "_m" and read from there,
// so that it opens as the same number whatever unit system is in force at Save. Where the feet beside
// it are not the ones written for it (the file was edited), the metres are taken and a sentence says so.
//
// The number typed is written with the digits that read back as the same single: CStr's seven where
// they do, else eight or nine (12345.678 m would write as 12345.68 and open as another size, beside
// feet that are not its own). The feet beside metres are the seven digits of CStr, for the readers of
// feet alone; the reader checks them against the metres by the same rule (HillFeetText).
std::string HillFeetText(const TypedLength& held) {
    return held.System == kSIUnits ? CStr(static_cast<float>(held.Ft())) : HeldNumberText(held.Number);
}

Row<I> HillSize(const char* key, TypedLength I::*member, claDataLocal::HillSize size, const FieldRange& range) {
    const std::string ft = key, m = ft + "_m";
    Row<I> row;
    row.Key = ft;
    row.Capture = [member, size](R& r, I& im) { im.*member = r.Local.HeldTopoShape(size); };
    row.Write = [ft, m, member](Writer& w, const Place& at, const I& im) {
        const TypedLength& held = im.*member;
        w.Put(at.Prefix + ft, HillFeetText(held));
        if (held.System == kSIUnits) w.Put(at.Prefix + m, HeldNumberText(held.Number));
    };
    row.Read = [ft, m, member, range](const Reader& r, const Place& at, I& im) {
        const std::string feetKey = at.Prefix + ft, metresKey = at.Prefix + m;
        const float feet = r.Real(feetKey, range);
        im.*member = {feet, kUSUnits};
        if (!r.Has(metresKey)) return;
        const TypedLength metres{r.Real(metresKey, range), kSIUnits};
        if (!FitsSingle(metres.Ft()))
            Fault(metresKey + " " + r.Quoted(metresKey) + " is beyond the range of a single in ft");
        const std::string written = HillFeetText(metres);
        if (CSng(Variant(ParseNumber(written))) != feet)
            r.Note(feetKey + " = " + r.Quoted(feetKey) + ": the size is typed in metres, " + metresKey + " = " +
                   CStr(metres.Number) + " (" + written + " ft), and " + CStr(metres.Number) + " m is taken.");
        im.*member = metres;
    };
    row.Apply = [member, size](R& r, const I& im) { r.Local.SetHeldTopoShape(size, im.*member); };
    return row;
}

Rows<I> SiteRows() {
    return {
        Real(
            "LocalData.BasicWindSpeed", &I::BasicWindSpeed, kWindSpeed, [](R& r) { return r.Local.BasicWindSpeed(1); },
            [](R& r, float v) { r.Local.SetBasicWindSpeed(1, v); }),
        // Written with a small "l" (and so named in a refusal, as the file shows it); keys match
        // without regard to case.
        Cells<I, int16_t, 4>(
            {"LocalData.ExposureIndexlist0", "LocalData.ExposureIndexlist1", "LocalData.ExposureIndexlist2",
             "LocalData.ExposureIndexlist3"},
            &I::ExposureIndexList, Code(0, 3, "exposure"),
            [](R& r, int d) { return r.Local.ExposureIndexList(int16_t(d)); },
            [](R& r, int d, int16_t v) { r.Local.SetExposureIndexList(int16_t(d), v); }),
        Real(
            "LocalData.VelMapX", &I::VelMapX, MapPictureRange(false), [](R& r) { return r.Local.VelMapX; },
            [](R& r, float v) { r.Local.VelMapX = v; }),
        Real(
            "LocalData.VelMapY", &I::VelMapY, MapPictureRange(true), [](R& r) { return r.Local.VelMapY; },
            [](R& r, float v) { r.Local.VelMapY = v; }),
        // The user's own height list (IncrementIndex 1), which counts as edited by hand.
        Int(
            "LocalData.HghtLstCounter", &I::HghtLstCounter, Count(0, kMaxHeightRow, "height list rows"),
            [](R& r) { return r.Local.HghtLstCounter(); },
            [](R& r, int16_t v) {
                r.Local.SetHghtLstCounter(v);
                r.Local.ListEditFlag = true;
            })
            .OnlyWhen(UserHeightList),
        List<float, 3>([](int row, int col) { return "LocalData.HeightIncrementList R" + Num(row) + " C" + Num(col); },
                       "LocalData.HghtLstCounter", &I::HghtLstCounter, kMaxHeightRow, kRowsThroughCount, &I::HeightList,
                       [](const Reader& r, int row, int col) {
                           return r.Real("LocalData.HeightIncrementList R" + Num(row) + " C" + Num(col),
                                         col == 0 ? kNotNegative : kAnyNumber);
                       },
                       [](R& r, int row) {
                           const auto at = int16_t(row);
                           return ListCells<float, 3>{r.Local.HeightIncrementList(1, at, 0),
                                                      r.Local.HeightIncrementList(1, at, 1),
                                                      r.Local.HeightIncrementList(1, at, 2)};
                       },
                       [](R& r, int row, const ListCells<float, 3>& cells) {
                           for (int16_t col = 0; col < 3; ++col)
                               r.Local.SetHeightIncrementList(1, int16_t(row), col, cells[size_t(col)]);
                       })
            .OnlyWhen(UserHeightList),
        Int(
            "LocalData.ImportanceFactorIndex", &I::ImportanceFactorIndex, Code(0, 3, "structure category"),
            [](R& r) { return r.Local.ImportanceFactorIndex(); },
            [](R& r, int16_t v) { r.Local.SetImportanceFactorIndex(v); }),
        Int(
            "LocalData.IncrementIndex", &I::IncrementIndex, Code(0, 1, "height list kind"),
            [](R& r) { return r.Local.IncrementIndex(); }, [](R& r, int16_t v) { r.Local.SetIncrementIndex(v); }),
        Real(
            "LocalData.IncrementInterval", &I::IncrementInterval, kNotNegative,
            [](R& r) { return r.Local.IncrementInterval(1); },
            [](R& r, float v) { r.Local.SetIncrementInterval(1, v); }),
        Int(
            "LocalData.MapIndex", &I::MapIndex, Code(0, 6, "map region"), [](R& r) { return r.Local.MapIndex(); },
            [](R& r, int16_t v) { r.Local.SetMapIndex(v); }),
        Int(
            "LocalData.NumIncrement", &I::NumIncrement, Count(0, kMaxHeightRow, "number of increments"),
            [](R& r) { return r.Local.NumIncrement(); }, [](R& r, int16_t v) { r.Local.SetNumIncrement(v); }),
        KdRow(),
        Int(
            "LocalData.StructureIndex", &I::SiteStructureIndex, Code(kBuilding, kDomedStructure, "site structure kind"),
            [](R& r) { return r.Local.StructureIndex(); }, [](R& r, int16_t v) { r.Local.SetStructureIndex(v); }),
        HillSize("LocalData.TopoShape_H", &I::TopoShape_H, claDataLocal::HillSize::H, kNotNegative),
        HillSize("LocalData.TopoShape_x", &I::TopoShape_x, claDataLocal::HillSize::x, kAnyNumber),
        HillSize("LocalData.TopoShape_Lh", &I::TopoShape_Lh, claDataLocal::HillSize::Lh, kNotNegative),
        Int(
            "LocalData.TopoShapeIndex", &I::TopoShapeIndex, Code(0, 3, "topography"),
            [](R& r) { return r.Local.TopoShapeIndex(); }, [](R& r, int16_t v) { r.Local.SetTopoShapeIndex(v); }),
        Int(
            "LocalData.UserAutoIndex", &I::UserAutoIndex, Code(0, 1, "automatic increments"),
            [](R& r) { return r.Local.UserAutoIndex(); }, [](R& r, int16_t v) { r.Local.SetUserAutoIndex(v); }),
    };
}

Rows<I> FactorRows() {
    return {
        Real(
            "FactorData.Beta", &I::Beta, kNotNegative, [](R& r) { return r.Factors.Beta(); },
            [](R& r, float v) { r.Factors.SetBeta(v); }),
        Real(
            "FactorData.GustFactor", &I::GustFactor, kNotNegative, [](R& r) { return r.Factors.GustFactor(); },
            [](R& r, float v) { r.Factors.SetGustFactor(v); }),
        // Written with a blank before "=".
        Int(
            {"FactorData.KdFactorFlag ", "FactorData.KdFactorFlag"}, &I::KdFactorFlag,
            Code(0, 1, "directionality flag"), [](R& r) { return r.Factors.KdFactorFlag(); },
            [](R& r, int16_t v) { r.Factors.SetKdFactorFlag(v); }),
        // One frequency for both directions in the older layout.
        Cells<I, float, 2>(
            {"FactorData.NaturalFreq0", "FactorData.NaturalFreq1"}, &I::NaturalFreq, kNotNegative,
            [](R& r, int i) { return r.Factors.NaturalFreq(int16_t(i)); },
            [](R& r, int i, float v) { r.Factors.SetNaturalFreq(int16_t(i), v); }, "FactorData.NaturalFreq")
            .InListLayoutsOnly(),
        Real(
            "FactorData.OpeningHeight", &I::OpeningHeight, kHeight, [](R& r) { return r.Factors.OpeningHeight(1); },
            [](R& r, float v) { r.Factors.SetOpeningHeight(1, v); }),
        Real(
            "FactorData.TotalOpeningArea", &I::TotalOpeningArea, kNotNegative,
            [](R& r) { return r.Factors.TotalOpeningArea(1); },
            [](R& r, float v) { r.Factors.SetTotalOpeningArea(1, v); }),
        Real(
            "FactorData.UnPartitionedVolume", &I::UnPartitionedVolume, kNotNegative,
            [](R& r) { return r.Factors.UnPartitionedVolume(1); },
            [](R& r, float v) { r.Factors.SetUnPartitionedVolume(1, v); }),
        // eR of a flexible building, wind directions 1 and 3 and 2 and 4 (ft); a file of an earlier version
        // has none, and its building takes the eccentricity of a rigid one.
        Cells<I, float, 2>(
            {"FactorData.eR0", "FactorData.eR1"}, &I::eR, keR, [](R& r, int i) { return r.Factors.eR(1, int16_t(i)); },
            [](R& r, int i, float v) { r.Factors.SeteR(1, int16_t(i), v); })
            .OlderFilesLackIt(),
    };
}

// The height of a sign's supports, which a sign without supports does not have (the sign window stores 0
// with a count of 0): a sign file that stands its face above the ground on no supports is refused, since
// no window makes it and the face would be computed at neither of the heights the file could mean.
Row<I> SignSupportHeight() {
    const char* const key = "CurrentStructData.SupportHeight";
    Row<I> row = Real(
        key, &I::SupportHeight, kHeight, [](R& r) { return CSng(r.Structure().SupportHeight(1)); },
        [](R& r, float v) { r.Structure().SetSupportHeight(1, Variant(v)); });
    row.Read = [key, read = row.Read](const Reader& r, const Place& at, I& im) {
        read(r, at, im);
        if (im.StructureIndex != kSign) return;
        if (const std::string why = claDataStructure::SignClearanceRefusal(im.NumSupports, im.SupportHeight);
            !why.empty())
            Fault(std::string(key) + " " + r.Quoted(key) + " cannot be used with CurrentStructData.NumSupports " +
                  r.Quoted("CurrentStructData.NumSupports") + ": " + why);
    };
    return row;
}

// The shape of a chimney or tank, of a sign's supports (square, hexagonal or octagonal, round), the
// cross-section of a trussed tower (square or triangular: a file that holds another is refused, as the
// tower would have no force coefficient) and a dome's drum (round, DomeKeeps).
Row<I> StructureShape() {
    const char* const key = "CurrentStructData.StructureShapeIndex";
    Row<I> row = Int(
        key, &I::StructureShapeIndex, Code(kSquareShape, kRoundShape, "structure shape"),
        [](R& r) { return r.Structure().StructureShapeIndex(); },
        [key](R& r, int16_t v) {
            if (IsDome(r))
                DomeKeeps(key, v, r.Structure().StructureShapeIndex(), "a domed structure's drum is round", "round");
            else
                r.Structure().SetStructureShapeIndex(v);
        });
    row.Read = [key, read = row.Read](const Reader& r, const Place& at, I& im) {
        read(r, at, im);
        if (im.StructureIndex == kTrussedTower && im.StructureShapeIndex > kTriangleShape)
            Fault(std::string(key) + ": tower cross-section " + Num(im.StructureShapeIndex) + " is not one of " +
                  Num(kSquareShape) + " to " + Num(kTriangleShape));
    };
    return row;
}

// The width of a sign's supports or of a dome's drum, by the rule the sign and dome windows keep
// (claDataStructure::HeldSupportWidth): a file that holds another width is read as the window holds it,
// with a sentence naming the key. (A drum twice the diameter would double its forces; a drum of 0
// would refuse the dome's results.)
Row<I> SupportWidth() {
    const char* const key = "CurrentStructData.SupportWidth";
    Row<I> row = Real(
        key, &I::SupportWidth, kNotNegative, [](R& r) { return CSng(r.Structure().SupportWidth(1)); },
        [](R& r, float v) { r.Structure().SetSupportWidth(1, Variant(v)); });
    row.Read = [key, read = row.Read](const Reader& r, const Place& at, I& im) {
        read(r, at, im);
        std::string rule;
        const auto held = static_cast<float>(claDataStructure::HeldSupportWidth(
            im.StructureIndex, im.StructureWidth, im.NumSupports, im.SupportWidth, &rule));
        if (rule.empty()) return;
        r.Note(std::string(key) + " = " + r.Quoted(key) + ": " + rule + ", and " + CStr(held) + " is taken.");
        im.SupportWidth = held;
    };
    return row;
}

// A chimney or tank, a sign, a trussed tower or a domed structure. A dome keeps the drum a new dome
// has (DomeKeeps).
Rows<I> StructureRows() {
    return {
        Real(
            "CurrentStructData.Epsilon", &I::Epsilon, kSolidityPercent, [](R& r) { return r.Structure().Epsilon(0); },
            [](R& r, float v) { r.Structure().SetEpsilon(0, v); }),
        Real(
            "CurrentStructData.MemberDiameter", &I::MemberDiameter, kNotNegative,
            [](R& r) { return CSng(r.Structure().MemberDiameter(1)); },
            [](R& r, float v) { r.Structure().SetMemberDiameter(1, Variant(v)); }),
        Int(
            "CurrentStructData.NumSupports", &I::NumSupports, Count(0, 32767, "number of supports"),
            [](R& r) { return r.Structure().NumSupports(); },
            [](R& r, int16_t v) {
                if (IsDome(r))
                    DomeKeeps("CurrentStructData.NumSupports", v, r.Structure().NumSupports(),
                              "a domed structure stands on one drum");
                else
                    r.Structure().SetNumSupports(v);
            }),
        Written<I, float>("CurrentStructData.OpenArea", &I::OpenArea,
                          [](R& r) { return CSng(r.Structure().OpenArea(1)); }),
        Int(
            "CurrentStructData.SurfaceRoughnessIndex", &I::SurfaceRoughnessIndex, Code(0, 2, "surface roughness"),
            [](R& r) { return r.Structure().SurfaceRoughnessIndex(); },
            [](R& r, int16_t v) { r.Structure().SetSurfaceRoughnessIndex(v); }),
        Int(
            "CurrentStructData.RoundMembersFlag", &I::RoundMembersFlag, Code(0, 1, "round members"),
            [](R& r) { return r.Structure().RoundMembersFlag(); },
            [](R& r, int16_t v) { r.Structure().SetRoundMembersFlag(v); }),
        Real(
            "CurrentStructData.SolidArea", &I::SolidArea, kNotNegative,
            [](R& r) { return CSng(r.Structure().SolidArea(1)); },
            [](R& r, float v) { r.Structure().SetSolidArea(1, Variant(v)); }),
        Real(
            "CurrentStructData.StructureHeight", &I::StructureHeight, kHeight,
            [](R& r) { return CSng(r.Structure().StructureHeight(1)); },
            [](R& r, float v) { r.Structure().SetStructureHeight(1, Variant(v)); }),
        StructureShape(),
        // The key lacks its final "h".
        Real(
            "CurrentStructData.StructureWidt", &I::StructureWidth, kNotNegative,
            [](R& r) { return CSng(r.Structure().StructureWidth(1)); },
            [](R& r, float v) { r.Structure().SetStructureWidth(1, Variant(v)); }),
        SignSupportHeight(),
        SupportWidth(),
        Int(
            "CurrentStructData.EnclosureClassIndex", &I::EnclosureClassIndex,
            Code(kDomeEnclosed, kDomePartiallyEnclosed, "dome enclosure"),
            [](R& r) { return r.Structure().EnclosureClassIndex(); },
            [](R& r, int16_t v) { r.Structure().SetEnclosureClassIndex(v); }),
        // A dome's; a missing key steps by the default.
        Real(
            "CurrentStructData.DomedAngleIncrement", &I::DomedAngleIncrement, kDomedAngleStep,
            [](R& r) { return r.Structure().DomedAngleIncrement(); },
            [](R& r, float v) { r.Structure().SetDomedAngleIncrement(v); })
            .OnlyWhen(Dome)
            .OlderFilesLackIt(),
    };
}

// An area the file gives a row of the openings table that is no surface (between two wind directions,
// or past the last row): it is not read, and a sentence naming the key says so. An empty value or 0 is
// no area and says nothing.
void NoteAreaOnNoSurface(const std::string& key, const std::string& area) {
    const Variant value(area);
    if (claDataMainBdg::SizeGiven(value) && CDbl(value) != 0)
        NoteCorrection(key + " = " + QuotedValue(area) + " lies on no surface of the openings table: it is not read.");
}

// The openings of a surface as the file holds them, cut back to the surface's gross area where they
// exceed it (as the openings window cuts them), with a sentence naming the key and the area kept. A row
// of the openings table without a gross area is no surface: openings the file gives it are not read
// (NoteAreaOnNoSurface).
Variant OpeningHeld(const std::string& key, const std::string& openings, const Variant& gross) {
    const Variant ao(openings);
    if (!claDataMainBdg::SizeGiven(ao)) return ao;
    if (!claDataMainBdg::SizeGiven(gross)) {
        NoteAreaOnNoSurface(key, openings);
        return Variant("");
    }
    if (!(CSng(ao) > CSng(gross))) return ao;
    NoteCorrection(claDataMainBdg::OpeningCutBackMessage(key, openings, CSng(gross), DesignUnits()));
    return gross;
}

// An area of the openings table as the file holds it: a single in the digits that read back as it
// (HeldNumberText), so that openings cut back to a gross area open as held; another value (a double, an
// empty cell) as CStr gives it.
std::string HeldAreaText(const Variant& v) { return v.Type() == vbSingle ? HeldNumberText(CSng(v)) : CStr(v); }

// The rows of a file an earlier version wrote for a building whose outline closed on a wall of no length
// (a wing flush with the main section's corner 0 on its W4 ended the outline on that corner): the
// wall, on the main W1, was the last of the first wind direction's rows, before the first separator (a
// row with neither area), with a gross area of 0 and no openings. Without that row the rows after it
// fall on their walls again; none when the file holds no such row.
std::optional<I> WithoutWallOfNoLength(const I& im) {
    const auto& rows = im.EnclosureRows;
    size_t separator = 0;
    while (separator < rows.size() && !(rows[separator][0].empty() && rows[separator][1].empty())) ++separator;
    if (separator == 0 || separator >= rows.size()) return std::nullopt;
    const auto& wall = rows[separator - 1];
    auto zero = [](const std::string& cell) {
        return IsNumeric(Variant(cell)) && !cell.empty() && ParseNumber(cell) == 0;
    };
    if (!zero(wall[1]) || !(wall[0].empty() || zero(wall[0]))) return std::nullopt;
    I without = im;
    without.EnclosureRows.erase(without.EnclosureRows.begin() + long(separator - 1));
    --without.EnclosureTableCount;
    return without;
}

// What each row of an openings table holds, as a file gives it: a separator (neither area), a wall of no
// length (a gross area of 0, which no wall of length has, nobody typing 0 for it), or a wall.
enum class RowKind { Separator, NoLength, Wall };
std::vector<RowKind> FileRowKinds(const I& im) {
    std::vector<RowKind> kinds;
    for (size_t r = 0; r < im.EnclosureRows.size() && r < size_t(im.EnclosureTableCount); ++r) {
        const auto& [ao, ag] = im.EnclosureRows[r];
        const bool zero = !ag.empty() && IsNumeric(Variant(ag)) && ParseNumber(ag) == 0;
        kinds.push_back(ao.empty() && ag.empty() ? RowKind::Separator : zero ? RowKind::NoLength : RowKind::Wall);
    }
    return kinds;
}
std::vector<RowKind> TableRowKinds(const enclosure::EnclosureCells& table, int16_t count) {
    std::vector<RowKind> kinds;
    for (int16_t r = 0; r < count; ++r) {
        const auto& row = table[size_t(r)];
        kinds.push_back(!row[0].IsNumber()                       ? RowKind::Separator
                        : IsNumeric(row[3]) && CDbl(row[3]) == 0 ? RowKind::NoLength
                                                                 : RowKind::Wall);
    }
    return kinds;
}

// A file the previous version wrote for a building where two sections meet without one standing on the
// other, or where a wing ends just past a corner of the main section: it listed the stretch between two
// sections on the outline as a wall of each, and a wing's stub past a corner as a wall of no length on the
// main section's W3 or W4 (enclosure::EarlierWalls), and its openings table and wall selection hold a row
// for each. The walls of that list, the wall of each row of the table that version laid out
// (enclosure::FileLayoutTable, every wall in it) and what each row holds; none where the building lists
// its walls as that version did.
struct EarlierLayout {
    std::vector<enclosure::EarlierWall> Walls;
    enclosure::RowWalls Rows{};
    int16_t Count = 0;
    std::vector<RowKind> Kinds;
};
std::optional<EarlierLayout> EarlierOutline(claDataMainBdg& b) {
    EarlierLayout l;
    l.Walls = enclosure::EarlierWalls(b);
    // The same walls, each of the same section, side and length, in the same order: the same layout.
    bool same = l.Walls.size() == size_t(b.WallListCount(2));
    for (size_t k = 0; same && k < l.Walls.size(); ++k) {
        const enclosure::EnclosureWall& w = l.Walls[k].Wall;
        same = l.Walls[k].Now == int16_t(k) && w.Code == b.WallList(2, int16_t(k), 0) &&
               w.Length == b.WallList(2, int16_t(k), 2);
    }
    if (same) return std::nullopt;
    std::vector<enclosure::EnclosureWall> walls;
    for (const enclosure::EarlierWall& e : l.Walls) {
        walls.push_back(e.Wall);
        walls.back().Included = true;
        walls.back().SectionOpen = false;
    }
    auto scratch = std::make_unique<enclosure::EnclosureCells>();
    enclosure::FillEnclosureTable(*scratch, l.Count, walls, 0, 0, &l.Rows);
    l.Kinds = TableRowKinds(*scratch, l.Count);
    return l;
}

// The openings table of such a file read onto the walls of the building now, each value read or named:
// each row's areas go to the wall that holds its wall's now by the plan (the exterior wall over it, or
// the part of the wall under the other section's roof for a stretch between two sections, with a
// sentence saying where), the openings of rows on one wall added up, and a gross area entered for any of
// them (one other than its wall's default) kept as the sum of theirs; a gross area entered for a whole
// stretch now between two sections is named and not read, and so is a value on a row of no wall.
// False when the file's rows are not that version's.
bool ReadOntoEarlierWalls(R& r, const I& im) {
    claDataMainBdg& b = r.Building();
    const std::optional<EarlierLayout> l = EarlierOutline(b);
    if (!l || l->Count != im.EnclosureTableCount) return false;
    // Rows as many as today's: the file is that version's where its rows hold what that version's
    // layout gives them, and not what today's does.
    if (im.EnclosureTableCount == b.EnclosureTableCount) {
        const std::vector<RowKind> file = FileRowKinds(im);
        if (file != l->Kinds || file == TableRowKinds(b.HeldOpenings().Cells, b.EnclosureTableCount)) return false;
    }
    const std::vector<enclosure::EnclosureWall> now = enclosure::ReadWalls(b);
    const std::vector<enclosure::EnclosureWall> inside = enclosure::ReadSharedWalls(b);
    struct Sum {
        enclosure::WallKey Key;
        float Default = 0;  // the gross area of the wall it goes to
        std::string Row;    // the key of the first row on it
        double Ao = 0, Ag = 0;
        bool AgEntered = false;
    };
    std::vector<Sum> sums;
    for (int16_t row = 0; size_t(row) < im.EnclosureRows.size(); ++row) {
        const auto& [aoText, agText] = im.EnclosureRows[size_t(row)];
        const std::string rowKey = "CurrentStructData.EnclosureTable R" + Num(row);
        const std::string grossKey = "CurrentStructData.EnclosureTable C3R" + Num(row);
        const int16_t k = row < l->Count ? l->Rows[size_t(row)] : int16_t(-1);
        // A row of no wall (between two wind directions, or past the last) is no surface, as in a file
        // of today's layout.
        if (k < 0) {
            NoteAreaOnNoSurface(rowKey, aoText);
            NoteAreaOnNoSurface(grossKey, agText);
            continue;
        }
        const enclosure::EarlierWall& e = l->Walls[size_t(k)];
        const enclosure::EnclosureWall* to = nullptr;
        if (e.Now >= 0) to = &now[size_t(e.Now)];
        for (const enclosure::EnclosureWall& w : inside)
            if (!to && !e.Inside.Section.expired() && w.Key.Same(e.Inside)) to = &w;
        const bool opening = claDataMainBdg::SizeGiven(Variant(aoText)) && ParseNumber(aoText) != 0;
        const bool agGiven = claDataMainBdg::SizeGiven(Variant(agText)) && ParseNumber(agText) != 0;
        // A gross area other than the wall's default (that version's, its length times its eave height,
        // or today's) was entered.
        bool agEntered = agGiven && !enclosure::IsDefaultGross(e.Wall, ParseNumber(agText));
        if (!to) {
            const std::string lost = " lies on no wall of the building: it is not read.";
            if (opening) NoteCorrection(rowKey + " = " + QuotedValue(aoText) + lost);
            if (agEntered) NoteCorrection(grossKey + " = " + QuotedValue(agText) + lost);
            continue;
        }
        // A stretch where its section stands against another is inside the building now: its openings go
        // to the part under the other's roof, which the openings table shows while that section is marked
        // open, and the sentence says where. A gross area entered for the whole wall is no area of that
        // part, which keeps its own.
        if (to->Key.Shared() && (opening || agEntered)) {
            const std::shared_ptr<claDataSatBdg> sect = to->Key.Section.lock(), against = to->Key.Against.lock();
            const std::string wall = InQuotes(sect->SectionName()) + " W" + Num(to->Code + 1);
            const std::string where = " lies on " + wall + " where it stands against " +
                                      InQuotes(against->SectionName()) + ", inside the building";
            if (opening)
                NoteCorrection(rowKey + " = " + QuotedValue(aoText) + where + ": it is read as the openings of " +
                               wall + " under the roof of " + InQuotes(against->SectionName()) +
                               ", which the openings table shows as a wall inside the building (Wall # \"" +
                               enclosure::kInsideWall + "\") while that section is not marked open.");
            if (agEntered)
                NoteCorrection(grossKey + " = " + QuotedValue(agText) + where +
                               ": it is the gross area of the whole wall and is not read; the part under the "
                               "other's roof takes its own.");
            agEntered = false;
        }
        auto sum = std::find_if(sums.begin(), sums.end(), [&](const Sum& x) { return x.Key.Same(to->Key); });
        if (sum == sums.end()) sum = sums.insert(sums.end(), Sum{to->Key, enclosure::DefaultGross(*to), rowKey});
        if (opening) sum->Ao += ParseNumber(aoText);
        if (agEntered) sum->AgEntered = true;
        sum->Ag += agEntered ? ParseNumber(agText) : enclosure::DefaultGross(e.Wall);
    }
    for (const Sum& x : sums) {
        const Variant gross = x.AgEntered ? Variant(static_cast<float>(x.Ag)) : Variant(x.Default);
        const Variant openings = OpeningHeld(x.Row, CStr(static_cast<float>(x.Ao)), gross);
        b.EnterWallAreas(x.Key, {openings, x.AgEntered ? gross : Variant()});
    }
    b.LayOutFileTable(false);
    return true;
}

// The wall selection of such a file, a row for each wall of that version's list: a wall of the building
// now takes part unless a wall of that list that lies on it was left out.
void EarlierSelection(R& r, const I& im) {
    claDataMainBdg& b = r.Building();
    if (im.WallCheckListCount == b.WallListCount(2)) return;
    const std::optional<EarlierLayout> l = EarlierOutline(b);
    if (!l || l->Walls.size() != size_t(im.WallCheckListCount) || im.WallCheckList.size() < l->Walls.size()) return;
    for (int16_t k = 0; k < b.WallListCount(2); ++k) b.SetWallCheckList(k, 1, Variant(-1.0f));
    for (size_t i = 0; i < l->Walls.size(); ++i)
        if (l->Walls[i].Now >= 0 && im.WallCheckList[i][0] == 0) b.SetWallCheckList(l->Walls[i].Now, 1, Variant(0.0f));
}

// A wall ticked (-1) or not (0) in the composite sketch's list.
Row<I> WallSelection() {
    Row<I> row = List<float, 1>(
        [](int row, int) { return "CurrentStructData.CWallCheckList R" + Num(row) + "C1"; },
        "CurrentStructData.WallCheckListCount", &I::WallCheckListCount, kMaxWallCheckRows, kRowsBelowCount,
        &I::WallCheckList,
        [](const Reader& r, int row, int) {
            return r.Flag("CurrentStructData.CWallCheckList R" + Num(row) + "C1") ? -1.0f : 0.0f;
        },
        [](R& r, int row) { return ListCells<float, 1>{CSng(r.Building().WallCheckList(int16_t(row), 1))}; },
        [](R& r, int row, const ListCells<float, 1>& cells) {
            r.Building().SetWallCheckList(int16_t(row), 1, Variant(cells[0]));
        });
    row.Apply = [apply = row.Apply](R& r, const I& im) {
        apply(r, im);
        EarlierSelection(r, im);
    };
    return row;
}

// A row's openings (Ao) and gross area (Ag) as the openings window stores them: empty, or a number of
// no sign. The file holds a row for every exterior wall, in the table's order, whether the table shows
// it or not (enclosure::FileLayoutTable): the areas of a wall left out, or of a section marked open, are
// kept with it. The reader puts the rows back while the table is in that same layout, before the wall
// selection and the sections' marks are applied (AfterOpenings).
Row<I> Openings() {
    Row<I> row = List<std::string, 2>(
        [](int row, int col) {
            return "CurrentStructData.EnclosureTable " + std::string(col ? "C3R" : "R") + Num(row);
        },
        "CurrentStructData.EnclosureTableCount", &I::EnclosureTableCount, kMaxEnclosureRow, kRowsThroughCount,
        &I::EnclosureRows,
        [](const Reader& r, int row, int col) {
            return r.Cell("CurrentStructData.EnclosureTable " + std::string(col ? "C3R" : "R") + Num(row),
                          kNotNegative);
        },
        nullptr,
        [](R& r, int row, const ListCells<std::string, 2>& cells) {
            claDataMainBdg& b = r.Building();
            const std::string& ag = cells[1];
            // The gross area first: the openings of a row may not exceed it. A row that is no surface has
            // none (the table as laid out gives every surface its gross area).
            if (!claDataMainBdg::SizeGiven(b.EnclosureTable(1, int16_t(row), 3)))
                NoteAreaOnNoSurface("CurrentStructData.EnclosureTable C3R" + Num(row), ag);
            else if (!ag.empty() && !(IsNumeric(Variant(ag)) && ParseNumber(ag) == 0))
                b.SetEnclosureTable(1, int16_t(row), 3, Variant(ag));
            const Variant gross = b.EnclosureTable(1, int16_t(row), 3);
            b.SetEnclosureTable(1, int16_t(row), 2,
                                OpeningHeld("CurrentStructData.EnclosureTable R" + Num(row), cells[0], gross));
        });
    // A file an earlier version wrote holds the rows its table showed, without the walls left out of the
    // selection: when its rows are as many as the walls the file's selection keeps give, they are read
    // onto those walls. (Which sections it showed marked open it did not write: such a file reads as it
    // always did.) A file written for a wing flush with the main section's corner 0 on its W4 may hold a
    // row for a closing wall of no length there (WithoutWallOfNoLength), which the building has not.
    row.Apply = [apply = row.Apply](R& r, const I& im) {
        claDataMainBdg& b = r.Building();
        b.LayOutFileTable(false);
        std::optional<I> kept;
        const I* file = &im;
        if (im.EnclosureTableCount == b.EnclosureTableCount + 1 && (kept = WithoutWallOfNoLength(im))) file = &*kept;
        if ((file->EnclosureTableCount != b.EnclosureTableCount || file == &im) && ReadOntoEarlierWalls(r, im)) return;
        if (file->EnclosureTableCount != b.EnclosureTableCount) {
            auto select = [&](bool fileSelection) {
                for (size_t n = 0; n < im.WallCheckList.size(); ++n)
                    b.SetWallCheckList(int16_t(n), 1, Variant(fileSelection ? im.WallCheckList[n][0] : -1.0f));
                b.LayOutFileTable(fileSelection);
            };
            select(true);
            if (file->EnclosureTableCount != b.EnclosureTableCount) select(false);
        }
        apply(r, *file);
    };
    row.Capture = [](R& r, I& im) {
        const enclosure::EnclosureCells table = r.Building().EnclosureFileTable(im.EnclosureTableCount);
        for (int16_t n = 0; n <= im.EnclosureTableCount; ++n)
            im.EnclosureRows.push_back({HeldAreaText(table[size_t(n)][2]), HeldAreaText(table[size_t(n)][3])});
    };
    return row;
}

// The areas entered for the walls where sections meet (the part of a wall above a lower section's roof,
// the part under it, which bounds the enclosed part while that section is marked open), a row for each
// such part in the order of enclosure::SharedWalls up to the last that holds an area: its openings Ao
// and gross area Ag as entered, empty where none was. Written only where some wall holds one, so that a
// design without any is written as before, and a file without the keys holds none. A wall's openings are
// read up to its gross area (the one entered, else its default, which the sections' marks read after it
// do not change).
const char* const kSharedWallCount = "CurrentStructData.SharedWallCount";

Row<I> SharedWallCount() {
    Row<I> count = Int(kSharedWallCount, &I::SharedWallCount,
                       Count(0, enclosure::kMaxSharedWalls, "rows of walls where sections meet"), nullptr, nullptr)
                       .OlderFilesLackIt();
    count.Write = [](Writer& w, const Place&, const I& im) {
        if (im.SharedWallCount > 0) w.Put(kSharedWallCount, im.SharedWallCount);
    };
    return count;
}

Row<I> SharedWallAreas() {
    auto key = [](int row, int col) {
        return "CurrentStructData.SharedWall " + std::string(col ? "C3R" : "R") + Num(row);
    };
    Row<I> rows = List<std::string, 2>(
        key, kSharedWallCount, &I::SharedWallCount, enclosure::kMaxSharedWalls, kRowsBelowCount, &I::SharedWalls,
        [key](const Reader& r, int row, int col) { return r.Cell(key(row, col), kNotNegative); }, nullptr, nullptr);
    rows.Capture = [](R& r, I& im) {
        const std::vector<enclosure::EnclosureWall> walls = enclosure::SharedWalls(r.Building());
        auto given = [](const Variant& v) { return claDataMainBdg::SizeGiven(v) && CDbl(v) != 0; };
        size_t last = 0;
        for (size_t k = 0; k < walls.size(); ++k)
            if (given(walls[k].Entered.Ao) || given(walls[k].Entered.Ag)) last = k + 1;
        im.SharedWallCount = int16_t(last);
        for (size_t k = 0; k < last; ++k) {
            const enclosure::EnteredAreas& e = walls[k].Entered;
            im.SharedWalls.push_back({given(e.Ao) ? HeldAreaText(e.Ao) : "", given(e.Ag) ? HeldAreaText(e.Ag) : ""});
        }
    };
    rows.Apply = [key](R& r, const I& im) {
        if (im.SharedWalls.empty()) return;
        claDataMainBdg& b = r.Building();
        const std::vector<enclosure::EnclosureWall> walls = enclosure::SharedWalls(b);
        for (size_t k = 0; k < im.SharedWalls.size(); ++k) {
            const auto& [ao, ag] = im.SharedWalls[k];
            const bool onWall = k < walls.size();
            const bool grossGiven = !ag.empty() && !(IsNumeric(Variant(ag)) && ParseNumber(ag) == 0);
            Variant gross;
            if (onWall) gross = grossGiven ? Variant(ag) : Variant(enclosure::DefaultGross(walls[k]));
            const Variant openings = OpeningHeld(key(int(k), 0), ao, gross);
            // A row that holds nothing leaves its wall as it is: a file of the previous outline may have
            // given the wall areas from a row of its openings table.
            if (onWall && (claDataMainBdg::SizeGiven(openings) || grossGiven))
                b.EnterWallAreas(walls[k].Key, {openings, grossGiven ? Variant(ag) : Variant()});
            else if (!onWall)
                NoteAreaOnNoSurface(key(int(k), 1), ag);
        }
    };
    return rows;
}

// The roof's openings. Below 0 they are an earlier version's: it cut the openings back to a gross area
// below 0 (RoofAg). The openings window holds none for them. Otherwise they are judged against the
// roof's gross area as the file gives them (a single the writer wrote in eight or nine digits where
// seven do not read back as it), never as seven digits round them: openings cut back to the roof, or
// held in more digits, open as held.
Row<I> RoofOpenings() {
    const char* const key = "CurrentStructData.RoofAo";
    Row<I> row = Real(
        key, &I::RoofAo, kAnyNumber, [](R& r) { return CSng(r.Building().RoofAo(1)); }, [](R&, float) {});
    row.Read = [key, read = row.Read](const Reader& r, const Place& at, I& im) {
        read(r, at, im);
        im.RoofAoText = r.Cell(at.Prefix + key, kAnyNumber);
    };
    row.Apply = [key](R& r, const I& im) {
        claDataMainBdg& b = r.Building();
        if (im.RoofAo < 0)
            NoteCorrection(std::string(key) + " = " + CStr(im.RoofAo) +
                           " is no area of openings: the roof is taken to have none.");
        else
            b.SetRoofAo(1, OpeningHeld(key, im.RoofAoText, b.RoofAg(1)));
    };
    return row;
}

// The number of sections. A file of another structure kind holds none: a design whose StructureIndex
// is blank or 0 (a building) without the key is refused by StructureIndex, the key that is wrong.
Row<I> SectionCount() {
    const char* const key = "CurrentStructData.SatCount";
    Row<I> row = Int(
        key, &I::SatCount, Count(1, kMaxSections, "number of sections"), [](R& r) { return r.Building().SatCount; },
        nullptr);
    row.Read = [key, read = row.Read](const Reader& r, const Place& at, I& im) {
        if (r.Text(key).find_first_not_of(" \t") == std::string::npos)
            Fault("StructureIndex " + (r.Text("StructureIndex").empty() ? "(blank)" : r.Quoted("StructureIndex")) +
                  " gives a building, and the file holds no building's sections (" + key + ")");
        read(r, at, im);
    };
    return row;
}

Rows<I> BuildingRows() {
    return {
        // The sections themselves come last in the file.
        SectionCount(),
        // Captured with the rows (Openings).
        Int("CurrentStructData.EnclosureTableCount", &I::EnclosureTableCount,
            Count(0, kMaxEnclosureRow, "enclosure table rows"), nullptr, nullptr),
        Openings(),
        SharedWallCount(),
        SharedWallAreas(),
        // A gross area below 0 is one no user typed (the openings window takes no minus sign): an earlier
        // version saved the area it had worked out for a hipped roof whose ends were too flat to meet. It
        // reads as not entered, and the roof's gross area is worked out from the roof again.
        Real(
            "CurrentStructData.RoofAg", &I::RoofAg, kAnyNumber, [](R& r) { return CSng(r.Building().RoofAg(1)); },
            [](R& r, float v) {
                if (v < 0)
                    NoteCorrection("CurrentStructData.RoofAg = " + CStr(v) +
                                   " is no gross area: the roof's gross area is worked out from the roof again.");
                else
                    r.Building().SetRoofAg(1, Variant(v));
            }),
        RoofOpenings(),
        // Every building's file says its gross areas are of the rule of today (AfterOpenings).
        Flag(
            "CurrentStructData.AreasToWallTops", &I::AreasToWallTops, [](R&) { return true; }, nullptr)
            .OlderFilesLackIt(),
        Int(
            "CommonRoofFlagMethod", &I::CommonRoofMethod, Code(0, 1, "common roof method"),
            [](R& r) { return r.Factors.CommonRoofMethod(); },
            [](R& r, int16_t v) { r.Factors.SetCommonRoofMethod(v); }),
        Int(
            "CommonRoofFlag", &I::CommonRoofFlag, Code(0, 1, "common roof flag"),
            [](R& r) { return r.Factors.CommonRoofFlag(); }, [](R& r, int16_t v) { r.Factors.SetCommonRoofFlag(v); }),
        CommonRoofSection(),
        // The list ends with an empty row for the next entry.
        Int(
            "CurrentStructData.CompCladDataCurrCount", &I::CompCladDataCurrCount,
            Count(1, kMaxComponentRows, "component rows"), [](R& r) { return r.Building().CompCladDataCurrCount; },
            [](R& r, int16_t v) {
                r.Building().CompCladDataCurrCount = v;
                r.Building().SetComponentandCladding_DataTable(1, kCompDescription, v, Variant(""));
            })
            .InListLayoutsOnly(),
        List<std::string, kComponentDataCols>(
            ComponentKey, "CurrentStructData.CompCladDataCurrCount", &I::CompCladDataCurrCount, kMaxComponentRows,
            kRowsFromOneBelowCount, &I::Components, ReadComponentCell,
            [](R& r, int row) {
                ListCells<std::string, kComponentDataCols> cells;
                for (int16_t col = 0; col < kComponentDataCols; ++col)
                    cells[size_t(col)] = CStr(r.Building().ComponentandCladding_DataTable(1, col, int16_t(row)));
                // No area was entered beside a span or a width alone (an entered area cleared them,
                // then one was typed): the list shows an area of 0 that is none, and it is written empty.
                const auto sizes = r.Building().ComponentSizeCells(int16_t(row));
                if (!claDataMainBdg::SizeGiven(sizes[2]) && claDataMainBdg::OneSizeAlone(sizes[0], sizes[1]))
                    cells[kCompArea] = "";
                return cells;
            },
            ApplyComponentRow)
            .InListLayoutsOnly(),
        Int(
            "CurrentStructData.WallCheckListCount", &I::WallCheckListCount,
            Count(0, kMaxWallCheckRows, "wall selection rows"), [](R& r) { return r.Building().WallListCount(2); },
            nullptr),
        WallSelection(),
        BuildingSections(),
        AfterOpenings(),
    };
}

// The two roof rows: a slope, a rise or a number of spans by the roof shape. Every row of every shape
// follows the roof-row rule (model/RoofSlope.h), as the setter does: no window stores another, and a
// change of roof shape reads whatever a row holds as a slope. The
// shape and the main flag come before the rows in the file, so the rows are checked as they are read;
// with them a section's sizes are whole, and a section whose rise, ridge height or areas no single
// holds (building/SectionSizes.h) is refused by the key that makes it so, as its window refuses it.
Row<S> RoofRows() {
    Row<S> row = Cells<S, float, 2>(
        {".RoofSlope R1", ".RoofSlope R2"}, &S::RoofSlope, kAnyNumber,
        [](claDataSatBdg& s, int i) { return CSng(s.RoofSlope(1, int16_t(i + 1))); },
        [](claDataSatBdg& s, int i, float v) { s.SetRoofSlope(1, int16_t(i + 1), Variant(v)); });
    row.Read = [read = row.Read](const Reader& r, const Place& at, S& s) {
        read(r, at, s);
        const bool main = at.CommonRoof || s.ISMainFlag;
        for (int16_t n = 1; n <= 2; ++n) {
            const std::string key = at.Prefix + ".RoofSlope R" + Num(n);
            const roofslope::RowKind kind = roofslope::KindOfRow(s.RoofShapeIndex, main, n);
            if (const std::string why = roofslope::RowRefusal(kind, s.RoofSlope[size_t(n - 1)]); !why.empty())
                Fault(key + " " + r.Quoted(key) +
                      (kind == roofslope::RowKind::Slope ? " is no roof slope: " : " cannot be used: ") + why);
        }
        // The walls and the eave height come before the roof rows: the section's sizes are whole here.
        // A wall's length is the last of the two keys of it and the wall facing it that is applied. The
        // common roof's walls follow the plan, which is not known yet: the results commands check it.
        // Walls too long are left to the plan's own check, which names them before any calculation.
        if (at.CommonRoof) return;
        sectionsizes::Inputs in;
        in.RoofShape = s.RoofShapeIndex;
        in.RidgeDirect = s.RidgeDirect;
        in.IsMain = main;
        in.Walls = {s.WallDimen[4], s.WallDimen[6], s.WallDimen[4], s.WallDimen[6]};
        in.Eave = s.WallHeight;
        in.Rows = {s.RoofSlope[0], s.RoofSlope[1]};
        const sectionsizes::Verdict sizes = sectionsizes::Check(in);
        if (sizes.Computable() || sizes.What == sectionsizes::Input::Walls) return;
        const std::string key = at.Prefix + (sizes.What == sectionsizes::Input::Eave   ? ".WallHeight"
                                             : sizes.What == sectionsizes::Input::Row1 ? ".RoofSlope R1"
                                                                                       : ".RoofSlope R2");
        Fault(key + " " + r.Quoted(key) + " cannot be used: " + sizes.Why);
    };
    return row;
}

// The lengths and overhangs of the walls, Cn Rw: kind n (1, 2) of wall w (1 to 4). Facing walls have
// one length (BuildingSections refuses two). A multispan or sawtooth roof has no overhangs, nor has the
// common roof (its sections have them): one the file gives it is taken as 0, with a sentence naming
// the key. A hipped roof's overhang typed in the section window is its facing wall's too, but a roof
// turned hipped keeps the two overhangs it had: the file's are held as they stand, not one copied over
// the other.
Row<S> WallRows() {
    Row<S> row = Cells<S, float, 8>(
        {".WallDimen C1 R1", ".WallDimen C2 R1", ".WallDimen C1 R2", ".WallDimen C2 R2", ".WallDimen C1 R3",
         ".WallDimen C2 R3", ".WallDimen C1 R4", ".WallDimen C2 R4"},
        &S::WallDimen, kNotNegative,
        [](claDataSatBdg& s, int i) { return CSng(Variant(s.WallDimen(1, int16_t(i % 2 + 1), int16_t(i / 2 + 1)))); },
        [](claDataSatBdg& s, int i, float v) {
            s.SetWallDimen(1, int16_t(i % 2 + 1), int16_t(i / 2 + 1), Variant(v));
        });
    row.Read = [read = row.Read](const Reader& r, const Place& at, S& s) {
        read(r, at, s);
        // A wall no longer than a plan reaches, an overhang no larger than a height may be: the bound the
        // section window and the record's setter hold them to (bounds::LengthHeld). Walls that make the
        // plan too large together are the plan's own check to name.
        for (int wall = 1; wall <= 4; ++wall)
            for (int kind = 1; kind <= 2; ++kind) {
                const FieldRange& range = kind == 1 ? kWallLength : kHeight;
                if (const float v = s.WallDimen[size_t(2 * wall + kind - 3)]; !range.Holds(v)) {
                    const std::string key = at.Prefix + ".WallDimen C" + Num(kind) + " R" + Num(wall);
                    Fault(key + " " + r.Quoted(key) + " is " + r.Refusal(range, v));
                }
            }
        // The common roof's window sets no overhang: the sections carry them, and the results take
        // theirs on the walls of the plan.
        if (!at.CommonRoof && !IsMultiBay(s.RoofShapeIndex)) return;
        const std::string rule = at.CommonRoof ? "the common roof's overhangs are those of its sections"
                                 : s.RoofShapeIndex == kMultispanRoof ? "a multispan roof has no overhangs"
                                                                      : "a sawtooth roof has no overhangs";
        for (int wall = 1; wall <= 4; ++wall) {
            float& overhang = s.WallDimen[size_t(2 * wall - 1)];
            if (overhang == 0) continue;
            const std::string key = at.Prefix + ".WallDimen C2 R" + Num(wall);
            r.Note(key + " = " + r.Quoted(key) + ": " + rule + ", and 0 is taken.");
            overhang = 0;
        }
    };
    row.Apply = [apply = row.Apply](claDataSatBdg& s, const S& im) {
        apply(s, im);
        if (s.RoofShapeIndex() != kHippedRoof) return;
        claDataSatBdg::Sizes held = s.HeldSizes();
        for (size_t wall = 0; wall < 4; ++wall) held.WallDimen[1][wall] = Variant(im.WallDimen[2 * wall + 1]);
        s.PutBackSizes(held);
    };
    return row;
}

// A section's "Enclosure is Open" box, written only where it is ticked (a design without one is written
// as before, and a file without the key reads unticked). It takes the section's walls out of the openings
// table, so it is applied after the openings are read (AfterOpenings).
Row<S> OpenBox() {
    Row<S> row = Int(
        ".EnclosureCheckBoxValue", &S::EnclosureCheckBoxValue, Code(0, 1, "open enclosure box"),
        [](claDataSatBdg& s) { return s.EnclosureCheckBoxValue(); }, nullptr);
    row.Write = [write = row.Write](Writer& w, const Place& at, const S& s) {
        if (s.EnclosureCheckBoxValue != 0) write(w, at, s);
    };
    return std::move(row).OlderFilesLackIt().OnlyOn(On::BuildingSections);
}

// A section's keys follow its prefix: "CommonRoof" or "CurrentStructData.SatCollection.Item" & n.
Rows<S> SectionRows() {
    return {
        Fixed<S, int16_t>(".EnclosureFormLoaded", 1).OnlyOn(On::BuildingSections),
        Int(
            ".EnclosureIndex", &S::EnclosureIndex, Code(kOpenBuilding, kEnclosed, "enclosure"),
            [](claDataSatBdg& s) { return s.OwnEnclosureIndex(); },
            [](claDataSatBdg& s, int16_t v) { s.SetEnclosureIndex(v); }),
        Flag(
            ".ISMainFlag", &S::ISMainFlag, [](claDataSatBdg& s) { return s.ISMainFlag; },
            [](claDataSatBdg& s, bool v) { s.ISMainFlag = v; })
            .OnlyOn(On::BuildingSections),
        Int(
            ".MainConnWallIndex", &S::MainConnWallIndex, Code(0, 3, "parent wall"),
            [](claDataSatBdg& s) { return s.MainConnWallIndex(); },
            [](claDataSatBdg& s, int16_t v) { s.SetMainConnWallIndex(v); })
            .OnlyOn(On::BuildingSections),
        // The offset along the parent's wall, whose box takes a minus sign.
        Real(
            ".MainWallPosition", &S::MainWallPosition, kAnyNumber,
            [](claDataSatBdg& s) { return s.MainWallPosition(1); },
            [](claDataSatBdg& s, float v) { s.SetMainWallPosition(1, v); })
            .OnlyOn(On::BuildingSections),
        Real(
            ".ParapetHeight", &S::ParapetHeight, kHeight, [](claDataSatBdg& s) { return s.ParapetHeight(1); },
            [](claDataSatBdg& s, float v) { s.SetParapetHeight(1, v); }),
        Int(
            ".RidgeDirect", &S::RidgeDirect, Code(0, 3, "ridge direction"),
            [](claDataSatBdg& s) { return s.RidgeDirect(); }, [](claDataSatBdg& s, int16_t v) { s.SetRidgeDirect(v); }),
        Int(
            ".RoofShapeIndex", &S::RoofShapeIndex, RoofShapes, [](claDataSatBdg& s) { return s.RoofShapeIndex(); },
            [](claDataSatBdg& s, int16_t v) { s.SetRoofShapeIndex(v); }),
        Int(
            ".SatConnWallIndex", &S::SatConnWallIndex, Code(0, 3, "own wall"),
            [](claDataSatBdg& s) { return s.SatConnWallIndex(); },
            [](claDataSatBdg& s, int16_t v) { s.SetSatConnWallIndex(v); })
            .OnlyOn(On::BuildingSections),
        Text(
            ".SectionName", &S::SectionName, [](claDataSatBdg& s) { return s.SectionName(); },
            [](claDataSatBdg& s, const std::string& v) { s.SetSectionName(v); })
            .OnlyOn(On::BuildingSections),
        Fixed<S, std::string>(".SectionName", "CommonRoof").OnlyOn(On::CommonRoof),
        Real(
            ".WallHeight", &S::WallHeight, kHeight, [](claDataSatBdg& s) { return s.WallHeight(1); },
            [](claDataSatBdg& s, float v) { s.SetWallHeight(1, v); }),
        // The section's window is closed whatever the file says.
        Fixed<S, int16_t>(".ParentFromLoaded", 1, [](claDataSatBdg& s, int16_t v) { s.SetParentFromLoaded(v); })
            .OnlyOn(On::BuildingSections),
        WallRows(),
        RoofRows(),
        // No "." after the prefix. The parent's position: BuildingSections captures, checks and links it.
        Int("CurrSectConnToIndex", &S::ConnToIndex, kAnyInteger, nullptr, nullptr).OnlyOn(On::BuildingSections),
        // Not in the older files: a missing key reads 0.
        Int(
            ".ParapetEnclosureIndex", &S::ParapetEnclosureIndex, Code(0, 2, "parapet enclosure"),
            [](claDataSatBdg& s) { return s.ParapetEnclosureIndex(); },
            [](claDataSatBdg& s, int16_t v) { s.SetParapetEnclosureIndex(v); }),
        OpenBox(),
    };
}

}  // namespace

const FieldTable& DesignFields() {
    static const FieldTable table{HeaderRows(),    SiteRows(),     FactorRows(),
                                  StructureRows(), BuildingRows(), SectionRows()};
    return table;
}

}  // namespace brv::modDesignFile
