#include "reports/FormulaBlock.h"

#include "platform/ErrorReport.h"
#include "platform/Surface.h"

namespace brv {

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
    Put(symbol, columns_.Symbol);
    if (columns_.Equals == kJoinedEquals) {
        Equals(value, valueX, 0, negated);
    } else {
        Text("=", columns_.Equals);
        Text(value, valueX);
    }
    Next();
}

void FormulaBlock::Put(const typeset::Symbol& symbol, float x, float dy) {
    TrapClass(errorClass_, "ComplexSymbol", [&] { typeset::Draw(s_, symbol, x, y_ + dy); });
}

void FormulaBlock::Text(const std::string& text, float x, float dy) { Put(typeset::Sym(text), x, dy); }

void FormulaBlock::Text(const std::string& text, float x, float dy, float size) {
    SetSize(size);
    Text(text, x, dy);
    SetSize(10);
}

void FormulaBlock::EqualsSign(float x, float dy) { Text("=  ", x, dy); }

void FormulaBlock::Equals(const std::string& value, float x, float dy, bool negated) {
    Text(EqualsText(value, negated), x, dy);
}

std::string FormulaBlock::EqualsText(const std::string& value, bool negated) {
    return (negated ? "= - " : "=  ") + value;
}

void FormulaBlock::FractionBar(float x1, float x2, float dy) { s_.Line(x1, y_ + dy, x2, y_ + dy); }

void FormulaBlock::Stroke(float x1, float dy1, float x2, float dy2) { s_.Line(x1, y_ + dy1, x2, y_ + dy2); }

void FormulaBlock::Brackets(float x1, float dyTop, float x2, float dyBottom) {
    TrapClass(errorClass_, "Brackets", [&] { typeset::Brackets(s_, x1, y_ + dyTop, x2, y_ + dyBottom); });
}

void FormulaBlock::Root(float x1, float dyTop, float x2, float dyBottom) {
    TrapClass(errorClass_, "SquareRootSign", [&] { typeset::SquareRootSign(s_, x1, y_ + dyTop, x2, y_ + dyBottom); });
}

void FormulaBlock::Bold(bool bold) { s_.SetFontBold(bold); }

float FormulaBlock::Width(const std::string& text, float size) const { return typeset::Width(s_, text, size); }

float FormulaBlock::Width(const typeset::Symbol& symbol) const { return typeset::Width(s_, symbol); }

void FormulaBlock::SetSize(float points) { s_.SetFontSize(points); }

}  // namespace brv
