#include "mwfrs/MWFRSRowWriter.h"

#include "model/claCurrentStruct.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::mwfrs {

namespace {
const char* const kCoefPattern = "#0.00";
}  // namespace

MWFRSInternal::MWFRSInternal(const MWFRSUnits& units, float GCpi_, float Ri_, float qiPos_, float ziPos, float qiNeg_,
                             float ziNeg)
    : GCpi(GCpi_),
      Ri(Ri_),
      qiPos(units.Pressure(qiPos_)),
      qiPosHeight(units.qiHeight(ziPos)),
      qiNeg(units.Pressure(qiNeg_)),
      qiNegHeight(units.qiHeight(ziNeg)),
      qiPosShown(ParseNumber(qiPos)),
      qiNegShown(ParseNumber(qiNeg)) {}

MWFRSRow::MWFRSRow() { cells_.fill(Variant("")); }

void MWFRSRow::Set(int16_t col, const Variant& value) {
    CheckIndex(col, 0, kMWFRSCols - 1);
    cells_[static_cast<size_t>(col)] = value;
}

const Variant& MWFRSRow::Cell(int16_t col) const {
    CheckIndex(col, 0, kMWFRSCols - 1);
    return cells_[static_cast<size_t>(col)];
}

double MWFRSRow::SetPressure(const MWFRSUnits& units, float q, float G, float Cp) {
    std::string qt = units.Pressure(q);
    std::string gt = Format(G, kCoefPattern);
    std::string ct = Format(Cp, kCoefPattern);
    double external = ParseNumber(qt) * ParseNumber(gt) * ParseNumber(ct);
    cells_[qText] = Variant(std::move(qt));
    cells_[GText] = Variant(std::move(gt));
    cells_[CpText] = Variant(std::move(ct));
    cells_[ExtPresText] = Variant(Format(external, units.PressurePattern));
    return external;
}

void MWFRSRow::SetInternal(const MWFRSUnits& units, const MWFRSInternal& in, double external) {
    const double ri = in.Ri, gcpi = in.GCpi;
    // p = q G Cp - qi (GCpi): +GCpi is subtracted, -GCpi added.
    cells_[GCpiValue] = Variant(in.GCpi);
    cells_[NetPosText] = Variant(Format(external - ri * (gcpi * in.qiPosShown), units.PressurePattern));
    cells_[NetNegText] = Variant(Format(external - ri * (-gcpi * in.qiNegShown), units.PressurePattern));
    cells_[qiPosText] = Variant(in.qiPos);
    cells_[qiPosHeightText] = Variant(in.qiPosHeight);
    cells_[qiNegText] = Variant(in.qiNeg);
    cells_[qiNegHeightText] = Variant(in.qiNegHeight);
}

void MWFRSTableWriter::Store(const MWFRSRow& row, int16_t at) {
    for (int16_t c = 0; c < kMWFRSCols; ++c) table_.SetMWFRSTable(windDir_, c, at, row.Cell(c));
}

void MWFRSTableWriter::Advance() { index_ = CheckedInt16(static_cast<double>(index_) + 1); }

void MWFRSTableWriter::Write(const MWFRSRow& row) {
    Store(row, index_);
    Advance();
}

void MWFRSTableWriter::Blank() { Write(MWFRSRow()); }

int16_t MWFRSTableWriter::EndUnfinished() {
    Store(MWFRSRow(), index_);
    return index_;
}

void MWFRSTableWriter::Note(const std::string& text) {
    MWFRSRow note;
    note.Set(WallNumber, Variant(text));
    Write(note);
    Blank();
    Store(MWFRSRow(), index_);
}

}  // namespace brv::mwfrs
