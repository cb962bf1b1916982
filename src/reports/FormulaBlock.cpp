#include "reports/FormulaBlock.h"

#include <algorithm>

#include "platform/ErrorReport.h"
#include "platform/Surface.h"

namespace brv {

namespace {

// The baseline of a 10-point line whose top is `top`.
float Baseline(float top) { return top + typeset::kAscentEm * 200; }

}  // namespace

FormulaBlock::FormulaBlock(Surface& surface, const char* errorClass, float top, Columns columns, float step)
    : s_(surface), errorClass_(errorClass), columns_(columns), step_(step), y_(top) {}

void FormulaBlock::Heading(const std::string& text, float x, float after, bool underline) {
    s_.SetFontSize(15);
    s_.SetFontUnderline(underline);
    typeset::Text(s_, text, x, y_);
    s_.SetFontUnderline(false);
    s_.SetFontSize(10);
    Down(after);
}

void FormulaBlock::Section(const std::string& text, float before, float after) {
    Down(before);
    Heading(text, 1000, after);
}

void FormulaBlock::TextRow(const std::string& text) { TextRow(text, columns_.Symbol); }

void FormulaBlock::TextRow(const std::string& text, float x) {
    Text(text, x);
    Next();
}

void FormulaBlock::Row(const typeset::Symbol& symbol, const std::string& value) { Row(symbol, value, columns_.Value); }

void FormulaBlock::Row(const typeset::Symbol& symbol, const std::string& value, float valueX) {
    Row(symbol, value, valueX, false);
}

void FormulaBlock::SignedRow(const typeset::Symbol& symbol, const std::string& value, bool negated) {
    Row(symbol, value, columns_.Value, negated);
}

void FormulaBlock::Row(const typeset::Symbol& symbol, const std::string& value, float valueX, bool negated) {
    // The "=" keeps its column unless the symbol reaches it: then it stands the least room after
    // the symbol, and the value as far from it as its column would have it.
    Put(symbol, columns_.Symbol);
    const float symbolEnd = columns_.Symbol + Width(symbol) + kBeforeEquals;
    if (columns_.Equals == kJoinedEquals) {
        Equals(value, std::max(valueX, symbolEnd), negated);
    } else {
        const float shift = std::max(0.0f, symbolEnd - columns_.Equals);
        Text("=", columns_.Equals + shift);
        Text(value, valueX + shift);
    }
    Next();
}

void FormulaBlock::Line(const typeset::Formula& formula, float x, float after) {
    TrapClass(errorClass_, "Formula", [&] {
        const typeset::Extent e = formula.Measure(s_);
        formula.Draw(s_, x, y_ + e.Ascent);
        Down(e.Height() + after);
    });
}

void FormulaBlock::Equation(const typeset::Formula& lhs, const typeset::Formula& rhs, float after) {
    const float equals = columns_.Equals == kJoinedEquals ? columns_.Value : columns_.Equals;
    float lhsWidth = 0;
    TrapClass(errorClass_, "Formula", [&] { lhsWidth = lhs.Measure(s_).Width; });
    const float rhsX = std::max(equals, columns_.Symbol + lhsWidth + kBeforeEquals);
    Line(typeset::Join({lhs, typeset::Space(rhsX - columns_.Symbol - lhsWidth), rhs}), columns_.Symbol, after);
}

void FormulaBlock::Put(const typeset::Symbol& symbol, float x) {
    TrapClass(errorClass_, "ComplexSymbol", [&] { typeset::Formula(symbol).Draw(s_, x, Baseline(y_)); });
}

void FormulaBlock::Text(const std::string& text, float x) { typeset::Text(s_, text, x, y_); }

void FormulaBlock::Equals(const std::string& value, float x, bool negated) { Text(EqualsText(value, negated), x); }

std::string FormulaBlock::EqualsText(const std::string& value, bool negated) {
    return "=  " + (negated ? Negated(value) : value);
}

std::string FormulaBlock::Negated(const std::string& value) {
    // The sign stands against its number, as in any negative value ("-0.18"); zero keeps no sign and
    // a negative value turns positive.
    if (!value.empty() && value[0] == '-') return value.substr(1);
    const size_t end = std::min(value.find_first_not_of("0123456789.,"), value.size());
    const std::string number = value.substr(0, end);
    if (number.find_first_of("123456789") == std::string::npos) return value;
    return "-" + value;
}

float FormulaBlock::Width(const std::string& text, float size) const { return typeset::Width(s_, text, size); }

float FormulaBlock::Width(const typeset::Symbol& symbol) const { return typeset::Formula(symbol).Measure(s_).Width; }

}  // namespace brv
