#pragma once
// The typesetting kit of the printed reports, part two: a block of lines. The block keeps the
// running position (the top of its current line) and writes whole lines: a heading, a text, a row
// of symbol, "=", value and unit, and formula lines set as boxes (typeset::Formula), each as tall as
// it is. A report reads as the list of its lines:
//
//   FormulaBlock data = report.Block(1500);             // the heading's line
//   data.Heading("Entered Data", 1000, 500);            // then 500 twips down
//   data.TextRow("Exposure: C");                        // then a line (350) down
//   data.Row(Sym("z"), "30 ft");                        // z   =  30 ft
//   data.Row(Sub("K", "d"), CStr(0.85f));
//
//   FormulaBlock calc = report.Block(data.Y() + 350, {1250, 1800}, 0);   // lines of their own heights
//   calc.Equation(Sub("K", "z"), Row({"=", "2.01", Pow(Brackets(Frac("z", Sub("z", "g"))), Frac("2", Alpha())),
//                                     "=", "0.98"}));   // then down past the line and 300 more
//
// Nothing a block writes meets what it wrote before: a row's "=" keeps its column unless the symbol
// reaches it, and a formula line starts below the box of the one before. Setting a symbol or a
// formula traps its own errors: an error is reported with the block's class and the part's name
// ("ComplexSymbol", "Formula") and the report goes on.
#include <string>
#include <vector>

#include "reports/Typeset.h"

namespace brv {

class Surface;

// Where a row's parts stand: the symbol, the value, and the "=" (kJoinedEquals: it opens the
// value's text, "=  30 ft").
inline constexpr float kJoinedEquals = -1;
struct FormulaColumns {
    float Symbol = 1250;
    float Value = 1800;
    float Equals = kJoinedEquals;
};

class FormulaBlock {
public:
    using Columns = FormulaColumns;

    // A block on `surface` whose first line's top is `top`; rows move `step` twips down (0 for a
    // block of formula lines that each say their height with Down). Errors are reported as errors
    // of `errorClass`.
    FormulaBlock(Surface& surface, const char* errorClass, float top, Columns columns = {}, float step = 350);

    // ---- the running position ----------------------------------------------------------------
    float Y() const { return y_; }
    void Down(float twips) { y_ += twips; }
    // One row step down.
    void Next() { y_ += step_; }

    // ---- whole lines -------------------------------------------------------------------------
    // A block heading at `x`, 15 points, underlined unless said otherwise; the block goes on at 10
    // points, not underlined, `after` twips lower.
    void Heading(const std::string& text, float x, float after, bool underline = true);
    // A block heading `before` twips below the line in hand, at the left margin (1000); the block
    // goes on `after` twips below it.
    void Section(const std::string& text, float before = 450, float after = 450);
    // A line of text at the symbol column (or at `x`); then a row step down.
    void TextRow(const std::string& text);
    void TextRow(const std::string& text, float x);
    // symbol  =  value (the value with its unit): the symbol at its column, the value at its own
    // (or at `valueX`), "=" before it, kBeforeEquals after the symbol at least; then a row step down.
    void Row(const typeset::Symbol& symbol, const std::string& value);
    void Row(const typeset::Symbol& symbol, const std::string& value, float valueX);
    // A row whose value enters negative when `negated` ("=  -0.18", Equals).
    void SignedRow(const typeset::Symbol& symbol, const std::string& value, bool negated);

    // ---- formula lines (typeset::Formula) ----------------------------------------------------
    // A formula with its box's top on the current line's top, its left edge at x; then down past
    // its box and `after` twips more.
    void Line(const typeset::Formula& formula, float x, float after = kLineGap);
    // An equation: `lhs` at the symbol column, `rhs` (which opens with its "=") at the "=" column
    // (the value's when the "=" opens the value) or kBeforeEquals after `lhs`, on one baseline;
    // then down past the line and `after` twips more.
    void Equation(const typeset::Formula& lhs, const typeset::Formula& rhs, float after = kLineGap);
    // The room between two formula lines.
    static constexpr float kLineGap = 300;
    // The least room between a symbol and its "=" (twips at 10 points): two fifths of an em.
    static constexpr float kBeforeEquals = 80;

    // ---- parts on the current line: x across the page -----------------------------------------
    void Put(const typeset::Symbol& symbol, float x);
    void Text(const std::string& text, float x);
    // "=" opening a value (a formula's result, "=  0.98"); a value that enters negative, as a GCpi
    // entered as a magnitude, reads "=  -0.18".
    void Equals(const std::string& value, float x, bool negated = false);

    // ---- measuring ---------------------------------------------------------------------------
    // The width of a text in the font in force (at `size` points when given), of a symbol as Put
    // sets it.
    float Width(const std::string& text, float size = 0) const;
    float Width(const typeset::Symbol& symbol) const;

    // The text of "=" and a value as Equals writes it, for a label that carries its value
    // ("Span =  40 ft").
    static std::string EqualsText(const std::string& value, bool negated = false);
    // The text of a printed number (and its unit) with its sign turned: "0.18" is "-0.18", "-0.7" is
    // "0.7", "0" and "0.00" stay; a text that opens with no number is returned as it is.
    static std::string Negated(const std::string& value);

private:
    void Row(const typeset::Symbol& symbol, const std::string& value, float valueX, bool negated);

    Surface& s_;
    const char* errorClass_;
    Columns columns_;
    float step_;
    float y_;
};

}  // namespace brv
