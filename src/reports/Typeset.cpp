#include "reports/Typeset.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Surface.h"

namespace brv::typeset {

namespace {

constexpr float kPrefixWidth = 150;

// Prints a part of a symbol, in the Symbol font when it is Greek; the font is Arial after it.
void Part(Surface& s, const std::string& text, bool greek, float X, float Y) {
    s.SetCurrentX(X);
    s.SetCurrentY(Y);
    if (greek) s.SetFontName("Symbol");
    s.Print(text);
    if (greek) s.SetFontName("Arial");
}

}  // namespace

Symbol Symbol::Bar() const {
    Symbol s = *this;
    s.Overbar = true;
    return s;
}

Symbol Symbol::WithSub(std::string sub) const {
    Symbol s = *this;
    s.SubText = std::move(sub);
    return s;
}

Symbol Symbol::SubBar() const {
    Symbol s = *this;
    s.SubOverbar = true;
    return s;
}

Symbol Symbol::SubGreek() const {
    Symbol s = *this;
    s.SubSymbolFont = true;
    return s;
}

Symbol Symbol::WithSup(std::string sup) const {
    Symbol s = *this;
    s.SupText = std::move(sup);
    return s;
}

Symbol Sym(std::string text) { return Symbol{std::move(text)}; }
Symbol Sub(std::string base, std::string sub) { return Sym(std::move(base)).WithSub(std::move(sub)); }
Symbol Sup(std::string base, std::string sup) { return Sym(std::move(base)).WithSup(std::move(sup)); }

Symbol GC(std::string sub) {
    Symbol s = Sub("C", std::move(sub));
    s.Prefix.assign(1, 'G');
    return s;
}

Symbol Greek(std::string letter) {
    Symbol s = Sym(std::move(letter));
    s.SymbolFont = true;
    return s;
}
Symbol Alpha() { return Greek("a"); }
Symbol Beta() { return Greek("b"); }
Symbol Gamma() { return Greek("g"); }
Symbol Epsilon() { return Greek("e"); }
Symbol Eta() { return Greek("h"); }
Symbol Mu() { return Greek("m"); }
Symbol Theta() { return Greek("q"); }

void Draw(Surface& s, const Symbol& symbol, float X, float Y, const SymbolStyle& style) {
    s.SetDrawWidth(2);
    if (!symbol.Prefix.empty()) {
        Text(s, symbol.Prefix, X, Y);
        X += kPrefixWidth;
    }
    Part(s, symbol.Text, symbol.SymbolFont, X, Y);
    if (symbol.Overbar) s.Line(X, Y + 30, X + 100, Y + 30);
    const float scriptX = X + style.ScriptDx;
    if (!symbol.SubText.empty()) {
        s.SetFontSize(style.ScriptSize);
        Part(s, symbol.SubText, symbol.SubSymbolFont, scriptX, Y + style.ScriptDy);
        s.SetFontSize(style.SizeAfter);
        if (symbol.SubOverbar) s.Line(scriptX, Y + style.ScriptDy + 40, scriptX + 75, Y + style.ScriptDy + 40);
    }
    if (!symbol.SupText.empty()) {
        s.SetFontSize(style.ScriptSize);
        Part(s, symbol.SupText, symbol.SupSymbolFont, scriptX, Y - style.ScriptDy);
        s.SetFontSize(style.SizeAfter);
    }
}

void Text(Surface& s, const std::string& text, float X, float Y) {
    s.SetCurrentX(X);
    s.SetCurrentY(Y);
    s.Print(text);
}

float Width(Surface& s, const std::string& text, float size) {
    const float was = s.FontSize();
    if (size > 0 && size != was) s.SetFontSize(size);
    const float w = s.TextWidth(text);
    if (s.FontSize() != was) s.SetFontSize(was);
    return w;
}

float Width(Surface& s, const Symbol& symbol, const SymbolStyle& style) {
    if (!symbol.Prefix.empty()) {
        Symbol base = symbol;
        base.Prefix.clear();
        return kPrefixWidth + Width(s, base, style);
    }
    float w = Width(s, symbol.Text);
    if (symbol.Overbar) w = std::max(w, 100.0f);
    float script = 0;
    if (!symbol.SubText.empty()) script = std::max(script, Width(s, symbol.SubText, style.ScriptSize));
    if (!symbol.SupText.empty()) script = std::max(script, Width(s, symbol.SupText, style.ScriptSize));
    if (symbol.SubOverbar) script = std::max(script, 75.0f);
    return script > 0 ? std::max(w, style.ScriptDx + script) : w;
}

void Brackets(Surface& s, float XLeft, float YTop, float XRight, float YBottom) {
    s.SetDrawWidth(2);
    s.Line(XLeft, YTop, XLeft, YBottom);
    s.Line(XRight, YTop, XRight, YBottom);
    s.Line(XLeft, YTop, XLeft + 100, YTop);
    s.Line(XLeft, YBottom, XLeft + 100, YBottom);
    s.Line(XRight, YTop, XRight - 100, YTop);
    s.Line(XRight, YBottom, XRight - 100, YBottom);
}

void SquareRootSign(Surface& s, float XLeft, float YTop, float XRight, float YBottom) {
    const float h = YBottom - YTop;
    s.SetDrawWidth(2);
    s.Line(XRight, YTop, XRight, YTop + h / 10);
    s.Line(XLeft, YTop, XRight, YTop);
    s.Line(XLeft, YTop, XLeft - 50, YBottom);
    s.Line(XLeft - 100, YBottom - h / 5, XLeft - 50, YBottom);
}

void LineWrap(Surface& TargetObj, int32_t YCoord, int32_t XCoord, std::string SrcText, int32_t Length, int16_t MaxLines,
              float MaxWidth) {
    if (SrcText.empty()) return;
    // A carriage return alone marks a forced break: line feeds are dropped.
    std::erase(SrcText, '\n');
    const size_t len = Length > 0 ? static_cast<size_t>(Length) : 0;

    // Break into lines, each ended by a carriage return except the last.
    std::string broken;
    std::string rest = SrcText;
    size_t p = 0;      // 0-based scan position in rest
    size_t blank = 0;  // 1-based position of the last blank of the current line, 0 when none
    while (!rest.empty()) {
        char ch = rest[p];
        if (ch == '\r') {
            broken += rest.substr(0, p + 1);
            rest.erase(0, p + 1);
            p = 0;
            blank = 0;
            continue;
        }
        if (ch == ' ') blank = p + 1;
        const bool tooWide =
            MaxWidth > 0 && p > 0 && ch != ' ' && TargetObj.TextWidth(rest.substr(0, p + 1)) > MaxWidth;
        if (tooWide) {
            // Broken at the last blank, else before this character.
            const size_t cut = blank > 0 ? blank : p;
            broken += rest.substr(0, cut) + '\r';
            rest.erase(0, cut);
            p = 0;
            blank = 0;
            continue;
        }
        if (p + 1 > len) {
            size_t cut = blank > 0 ? blank : len;
            if (cut == 0) cut = 1;  // a zero length still moves on, one character a line
            broken += rest.substr(0, cut) + '\r';
            rest.erase(0, cut);
            p = 0;
            blank = 0;
            continue;
        }
        if (p + 1 == rest.size()) {
            broken += rest;
            rest.clear();
            break;
        }
        ++p;
    }

    // Lines that do not touch: a 15-point line is 345 twips high.
    const int32_t spacing = std::max<int32_t>(240, static_cast<int32_t>(std::ceil(TargetObj.TextHeight(SrcText))));
    int32_t offset = 0;
    for (int16_t line = 0; line < MaxLines; ++line) {
        if (line > 0) offset += spacing;
        TargetObj.SetCurrentX(static_cast<float>(XCoord));
        TargetObj.SetCurrentY(static_cast<float>(YCoord + offset));
        size_t q = broken.find('\r');
        if (q != std::string::npos) {
            TargetObj.Print(broken.substr(0, q));
            broken.erase(0, q + 1);
        } else {
            TargetObj.Print(broken);
            broken.clear();
        }
    }
    if (broken.size() > len) {
        TargetObj.SetCurrentX(static_cast<float>(XCoord));
        TargetObj.SetCurrentY(static_cast<float>(YCoord + offset + spacing));
        TargetObj.Print(broken.substr(0, 10) + " ...");
    }
}

}  // namespace brv::typeset
