#pragma once
// The design file's fields as one table (DesignFields.cpp): a row per field, or per grid of fields,
// gives the key as the file spells it, the member of the design image that holds the value, its
// type and range, and how the value is taken from the records and given back to them. Capturing a
// design, writing the file's text, reading and checking a file and applying what was read all walk
// the same rows, in the order of the keys in the file; a new field is one new row.
//
// The rows come in groups: the header, the site, the factors, then either the structure (chimney
// or tank, sign, tower, dome) or the building, whose common roof and sections each walk the section
// rows under their own prefix.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/DesignFieldRanges.h"
#include "app/DesignImage.h"
#include "model/claCurrentStruct.h"
#include "platform/ProfileDocument.h"

namespace brv {

class claDataContainer;
class claDataLocal;
class claDataFactors;
class claDataSatBdg;
class claDataStructure;
class claDataMainBdg;

namespace modDesignFile {

// A value the reader takes otherwise than the file holds it: a sentence naming the key and what is
// kept, said with the others in ApplyDesign's one message.
void NoteCorrection(std::string note);
// The unit system of the design being applied (its SysofUnits; US outside ApplyDesign): while a file is
// applied the records take US units, and a sentence that gives an area in sq ft gives it in the design's
// units beside it (FileAreaText).
int16_t DesignUnits();
// An area (sq ft) in such a sentence: "400.5 sq ft", and in a design of SI units "400.5 sq ft (37.21 sq
// m)", with the digits CStr gives a single in sq ft and to the hundredth in sq m.
std::string FileAreaText(double sqft);
// A value as a message shows it: a NUL in it as "U+0000", which the file cannot show otherwise.
std::string NulShown(std::string_view text);

// The layouts the version key names: the current one, and the older one whose component list has
// five columns and whose one natural frequency serves both directions. Files of other versions
// predate both and carry neither list.
inline constexpr int16_t kCurrentLayout = -11;
inline constexpr int16_t kOlderLayout = -1;

// A file's values as the fields read them. A missing key or an empty value reads as none (0),
// since older files lack keys; any other fault throws VbError with the reason, naming the key.
class Reader {
public:
    explicit Reader(const ProfileDocument& doc) : doc_(doc) {}

    int16_t Layout() const { return layout_; }
    void SetLayout(int16_t version) { layout_ = version; }
    // The unit system of the design read (its SysofUnits, once the header is read): a refusal names a
    // number of the file in US units, and in SI units beside them in a design of SI units.
    int16_t Units() const { return units_; }
    void SetUnits(int16_t SysofUnits) { units_ = SysofUnits; }
    // Why a value outside its range is refused ("above 16000 ft (4876.8 m)"), in the design's units.
    std::string Refusal(const FieldRange& range, double v) const { return range.Refusal(v, units_); }

    bool Has(const std::string& key) const;
    // The first row after `after`, up to `most`, of which the file holds a key `key(row, col)` for a
    // column below `cols`; -1 when it holds none. The file's keys are looked at once, whatever `most`:
    // a count of thousands costs no more than the file's lines.
    int HeldRowPast(const std::function<std::string(int row, int col)>& key, int cols, int after, int most) const;
    // The whole value of a key, a NUL in it too: a number or a table cell, of which a NUL is no part.
    std::string Raw(const std::string& key) const;
    // The text of a key, up to a NUL.
    std::string Text(const std::string& key) const;
    // The value of a key as a message quotes it (QuotedValue, NulShown): a short start of it.
    std::string Quoted(const std::string& key) const;
    // A text value as a design holds it: a design file holds Windows-1252 text, so a character it has
    // no code for (which only a file saved as UTF-8 can bring) is taken as "?", and a NUL ends the
    // text, with a sentence naming the key and what the text became.
    std::string StoredText(const std::string& key) const;
    // A sentence for the message of the design being read (DesignImage::Notes); none is kept unless
    // SetNotes named where.
    void Note(std::string note) const;
    void SetNotes(std::vector<std::string>* notes) { notes_ = notes; }
    // A 16-bit integer, rounded half to even.
    int16_t Int(const std::string& key) const;
    // A 16-bit integer within its code or count range.
    int16_t Code(const std::string& key, const CodeRange& range) const;
    // A single within its range, which a record's setter takes.
    float Real(const std::string& key, const FieldRange& range) const;
    // A Boolean: True, False or a number.
    bool Flag(const std::string& key) const;
    // A cell of a table the design keeps as text (an area of the openings table, a component's number),
    // as the one number reader reads it: the text of the number it holds, with "." as its decimal point
    // ("400,5" is "400.5"). Where the value is no number, its text as the file holds it, for the cell's own
    // check to refuse by its key.
    std::string Cell(const std::string& key) const;
    // The same for a cell within its range, refused naming the key as Real refuses; "" for an empty one.
    std::string Cell(const std::string& key, const FieldRange& range) const;

private:
    std::string NumberText(const std::string& key) const;
    bool Number(const std::string& key, double& out) const;
    [[noreturn]] void Beyond(const std::string& key, const char* type) const;

    const ProfileDocument& doc_;
    int16_t layout_ = kCurrentLayout;
    int16_t units_ = kUSUnits;
    std::vector<std::string>* notes_ = nullptr;
};

// A single as the file writes it: with the digits that read back as the same single, CStr's seven
// where they do, else eight or nine. A value the reader judges against another held one (openings
// against the gross area they were cut back to) then opens as it was held, not as its rounding.
std::string HeldNumberText(float v);

// The file's text: "[Brevant]", then a key=value line for each value, each ended by CR LF.
class Writer {
public:
    void Put(const std::string& key, int16_t v);
    void Put(const std::string& key, float v);
    void Put(const std::string& key, bool v);
    void Put(const std::string& key, const std::string& v);
    std::string Result() { return std::move(text_); }

private:
    void Line(const std::string& key, const std::string& value);
    std::string text_ = "[Brevant]\r\n";
};

// The type of the range a value of type T is checked against: a code or count for an integer, a
// range of numbers for a single; a Boolean or a text takes what reads as one.
struct NoRange {};
template <class T>
using RangeOf = std::conditional_t<std::is_same_v<T, int16_t>, CodeRange,
                                   std::conditional_t<std::is_same_v<T, float>, FieldRange, NoRange>>;

template <class T>
T ReadValue(const Reader& r, const std::string& key, const RangeOf<T>& range) {
    if constexpr (std::is_same_v<T, int16_t>)
        return r.Code(key, range);
    else if constexpr (std::is_same_v<T, float>)
        return r.Real(key, range);
    else if constexpr (std::is_same_v<T, bool>)
        return r.Flag(key);
    else
        return r.StoredText(key);
}

// The records a row of the design takes its values from and gives them to; a section row's
// records are the section's (claDataSatBdg).
struct DesignRecords {
    claDataContainer& Container;
    claDataLocal& Local;
    claDataFactors& Factors;
    claCurrentStruct& Current;
    claDataStructure& Structure() { return *Current.AsStructure(); }
    claDataMainBdg& Building() { return *Current.AsBuilding(); }
};

template <class Image>
using RecordsOf = std::conditional_t<std::is_same_v<Image, DesignImage>, DesignRecords, claDataSatBdg>;

// Where a row's keys stand: a section's rows are written under the common roof's or the item's
// prefix, and a refusal names the key with its prefix.
struct Place {
    std::string Prefix;  // "CommonRoof", "CurrentStructData.SatCollection.Item2"; "" for the others
    bool CommonRoof = false;
    bool Attached = false;  // a section other than the main one
};

// The sections a section row belongs to.
enum class On { EverySection, BuildingSections, CommonRoof };

// One row of the table: what it does at each step (an empty step does nothing), and when.
template <class Image>
struct Row {
    using Records = RecordsOf<Image>;
    std::string Key;  // a value's key as it is read, after the place's prefix (for an optional key)
    std::function<void(Records&, Image&)> Capture;
    std::function<void(Writer&, const Place&, const Image&)> Write;
    std::function<void(const Reader&, const Place&, Image&)> Read;
    std::function<void(Records&, const Image&)> Apply;
    // The keys are in the file only when this holds (the height list, with a list of the user's own).
    bool (*When)(const Image&) = nullptr;
    // A key that files written before it lack: it is read wherever it is found, and applied with the
    // image's default when it is missing.
    bool Optional = false;
    // Only the current and the older layout hold the keys: files of other versions are not read for
    // them, and the image keeps its defaults (what a fresh design holds).
    bool ListLayoutsOnly = false;
    On For = On::EverySection;
    // The row makes the records the other rows of its group refer to (the sections, whose walls the
    // openings and the wall list are of): it is applied before them.
    bool Builds = false;

    // Written after a row in the table.
    Row&& OnlyWhen(bool (*when)(const Image&)) && {
        When = when;
        return std::move(*this);
    }
    Row&& OlderFilesLackIt() && {
        Optional = true;
        return std::move(*this);
    }
    Row&& InListLayoutsOnly() && {
        ListLayoutsOnly = true;
        return std::move(*this);
    }
    Row&& OnlyOn(On places) && {
        For = places;
        return std::move(*this);
    }
};

template <class Image>
using Rows = std::vector<Row<Image>>;

// The table, by group in the order of the file.
struct FieldTable {
    Rows<DesignImage> Header, Site, Factors, Structure, Building;
    Rows<DesignSectionImage> Section;
};
const FieldTable& DesignFields();

// ---- the walks ----------------------------------------------------------------------------------------

template <class Image>
bool Belongs(const Row<Image>& row, const Place& at) {
    return row.For == On::EverySection || (row.For == On::CommonRoof) == at.CommonRoof;
}

// A row present on a condition may depend on a row after it in the file (the height list on
// IncrementIndex): capturing and reading take the unconditional rows first.
template <class Image, class Step>
void ConditionalLast(const Rows<Image>& rows, const Place& at, Step&& step) {
    for (bool conditional : {false, true})
        for (const Row<Image>& row : rows)
            if (Belongs(row, at) && (row.When != nullptr) == conditional) step(row);
}

template <class Image>
void CaptureRows(const Rows<Image>& rows, const Place& at, RecordsOf<Image>& records, Image& im) {
    ConditionalLast(rows, at, [&](const Row<Image>& row) {
        if (row.Capture && (!row.When || row.When(im))) row.Capture(records, im);
    });
}

template <class Image>
void WriteRows(const Rows<Image>& rows, const Place& at, Writer& w, const Image& im) {
    for (const Row<Image>& row : rows)
        if (Belongs(row, at) && row.Write && (!row.When || row.When(im))) row.Write(w, at, im);
}

template <class Image>
void ReadRows(const Rows<Image>& rows, const Place& at, const Reader& r, Image& im) {
    const bool listLayout = r.Layout() == kCurrentLayout || r.Layout() == kOlderLayout;
    ConditionalLast(rows, at, [&](const Row<Image>& row) {
        if (!row.Read || (row.ListLayoutsOnly && !listLayout)) return;
        if (row.Optional ? r.Has(at.Prefix + row.Key) : !row.When || row.When(im)) row.Read(r, at, im);
    });
}

template <class Image>
void ApplyRows(const Rows<Image>& rows, const Place& at, RecordsOf<Image>& records, const Image& im) {
    for (bool builds : {true, false})
        for (const Row<Image>& row : rows)
            if (row.Builds == builds && Belongs(row, at) && row.Apply && (row.Optional || !row.When || row.When(im)))
                row.Apply(records, im);
}

}  // namespace modDesignFile
}  // namespace brv
