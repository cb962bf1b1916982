#pragma once
// The numbers of a report's formulas, printed so that they can be checked: a reader who recomputes
// a printed formula from the numbers printed in it gets the result printed after it, at the
// result's printed precision.
//
// A number starts at the decimals its window shows it with. Where a formula does not give its
// printed result from the printed numbers, one of its numbers prints a decimal more (the one whose
// decimal makes it give the result, else the one whose decimal moves it the most), and so on until
// it does; then every number gives back the decimals no formula needs. A number printed with all
// its digits (its value exactly, or the seven significant digits of a single) goes no further, and
// a formula that its numbers do not give even at all their digits (a result on a rounding edge)
// asks nothing of them. A result that is itself a number of a later formula is held to both:
//
//   typeset::Figures f;
//   auto V = f.Number(40.2336, 0);                        // m/s, shown as "40"
//   auto kz = f.Number(0.9817, 2);
//   auto qz = f.Result(0.8287, 2, {kz, V}, [](const std::vector<double>& x) { return 0.00052148 * x[0] * x[1] * x[1];
//   }); f.Text(V);                                            // "40.2" once qz needs it
//
// The texts are the numbers at their decimals without trailing zeros ("0.8", "1").
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace brv::typeset {

class Figures {
public:
    using Id = size_t;
    using Rule = std::function<double(const std::vector<double>&)>;

    // A number a formula uses: its value (in the unit it is printed in) and its least decimals. Every
    // number and result must be finite: one that is not is an overflow (6).
    Id Number(double value, int decimals);
    // A number printed exactly as `text` says (a table's 1/6.5): it never takes more decimals.
    Id Exact(double value, std::string text);
    // A formula's result: its value, its least decimals, the numbers it is computed from (in the
    // order `rule` takes them) and the formula as printed. A rule that gives no finite number (a
    // division by a zero input) asks nothing of its numbers.
    Id Result(double value, int decimals, std::vector<Id> inputs, Rule rule);

    // The number as printed, and its decimals; the first call settles every number of the report.
    std::string Text(Id id);
    int Decimals(Id id);
    // True when the result's formula gives its printed text from the printed numbers.
    bool Reproduces(Id result);

private:
    struct Entry {
        double Value;
        int Decimals;
        int Least;         // the decimals it starts at
        std::string Text;  // an exact number's own text
        std::vector<Id> Inputs;
        Rule Formula;
    };
    void Settle();
    std::string Shown(Id id) const;
    // The number a reader takes from the printed text.
    double Printed(Id id) const;
    bool Check(Id result) const;
    // The result's formula over the printed numbers.
    double Recomputed(Id result) const;
    // True when the result's formula gives it from its numbers at all their digits.
    bool Attainable(Id result);
    // True when the number prints all its digits at its decimals.
    bool Full(Id id) const;

    std::vector<Entry> entries_;
    bool settled_ = false;
};

// A number at `decimals` decimals, rounded half away from zero, without trailing zeros.
std::string FigureText(double value, int decimals);

}  // namespace brv::typeset
