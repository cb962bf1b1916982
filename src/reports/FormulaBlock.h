#pragma once
// The typesetting kit of the printed reports, part two: a block of formula lines. The block keeps
// the running position (the top of its current line) and writes whole lines (a heading, a text, a
// row of symbol, "=", value and unit) and the parts of a formula on the current line (symbols, texts,
// a fraction's bar, brackets, a root), each part placed across the page and up or down from the
// line's top. A report reads as the list of its lines:
//
//   FormulaBlock data = report.Block(1500);             // the heading's line
//   data.Heading("Entered Data", 1000, 500);            // then 500 twips down
//   data.TextRow("Exposure: C");                        // then a line (350) down
//   data.Row(Sym("z"), "30 ft");                        // z   =  30 ft
//   data.Row(Sub("K", "d"), CStr(0.85f));
//
//   FormulaBlock calc = report.Block(7500, {}, 0);      // lines of their own heights
//   calc.Put(Sub("K", "z"), 1250);                      // a formula line part by part
//   calc.Text("= ", 1750);
//   calc.Brackets(2500, -300, 3250, 400);               // from 300 above to 400 below the line's top
//   calc.FractionBar(2550, 3200, 25);
//   calc.Equals("0.98", 3600);                          // =  0.98
//   calc.Down(800);
//
// The parts that set a symbol, brackets or a root trap their own errors: an error is reported with
// the block's class and the part's name ("ComplexSymbol", "Brackets", "SquareRootSign") and the
// report goes on. The block measures what it writes in the font in force (Width), as the surface
// measures its texts.
#include <string>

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
    // (or at `valueX`), "=" before it; then a row step down.
    void Row(const typeset::Symbol& symbol, const std::string& value);
    void Row(const typeset::Symbol& symbol, const std::string& value, float valueX);
    // A row whose value enters negative when `negated` ("= - 0.18", Equals).
    void SignedRow(const typeset::Symbol& symbol, const std::string& value, bool negated);

    // ---- the parts of a formula on the current line: x across the page, dy down from the line's top
    void Put(const typeset::Symbol& symbol, float x, float dy = 0);
    void Text(const std::string& text, float x, float dy = 0);
    // A text in another size (a script standing alone, a larger letter); the size is 10 after it.
    void Text(const std::string& text, float x, float dy, float size);
    // Parts set in 8 points (the scripts of a script); the size is 10 after them.
    template <class Parts>
    void Script(Parts&& parts) {
        SetSize(8);
        parts();
        SetSize(10);
    }
    // "=" opening a value: alone, or with the value (a formula's result, "=  0.98"); a value that
    // enters negative, as a GCpi entered as a magnitude, reads "= - 0.18".
    void EqualsSign(float x, float dy = 0);
    void Equals(const std::string& value, float x, float dy = 0, bool negated = false);
    // The bar of a fraction from x1 to x2, dy below the line's top; a stroke between two points (the
    // bars of an absolute value); both in the line width in force.
    void FractionBar(float x1, float x2, float dy);
    void Stroke(float x1, float dy1, float x2, float dy2);
    // Brackets around, and a root sign over, the box from (x1, dyTop) to (x2, dyBottom).
    void Brackets(float x1, float dyTop, float x2, float dyBottom);
    void Root(float x1, float dyTop, float x2, float dyBottom);
    // Bold or plain text from here on.
    void Bold(bool bold);

    // ---- measuring ---------------------------------------------------------------------------
    // The width of a text in the font in force (at `size` points when given), of a symbol as Put
    // sets it.
    float Width(const std::string& text, float size = 0) const;
    float Width(const typeset::Symbol& symbol) const;

    // The text of "=" and a value as Equals writes it, for a label that carries its value
    // ("Span =  40 ft").
    static std::string EqualsText(const std::string& value, bool negated = false);

private:
    void SetSize(float points);
    void Row(const typeset::Symbol& symbol, const std::string& value, float valueX, bool negated);

    Surface& s_;
    const char* errorClass_;
    Columns columns_;
    float step_;
    float y_;
};

}  // namespace brv
