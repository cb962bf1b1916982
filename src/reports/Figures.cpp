#include "reports/Figures.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::typeset {

namespace {

// A number a formula prints: one that is not finite has no digits to print, and the report stops with
// an overflow (6) rather than print "Infinity" or "NaN".
double Finite(double value) {
    if (!std::isfinite(value)) Raise(vbErrOverflow);
    return value;
}

// A printed number read back, whatever the locale.
double Read(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

std::string FigureText(double value, int decimals) {
    std::string t = Format(value, decimals > 0 ? "0." + std::string(size_t(decimals), '0') : std::string("0"));
    if (t.find('.') != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t;
}

Figures::Id Figures::Number(double value, int decimals) {
    entries_.push_back({Finite(value), decimals, decimals, {}, {}, nullptr});
    settled_ = false;
    return entries_.size() - 1;
}

Figures::Id Figures::Exact(double value, std::string text) {
    entries_.push_back({Finite(value), 0, 0, std::move(text), {}, nullptr});
    settled_ = false;
    return entries_.size() - 1;
}

Figures::Id Figures::Result(double value, int decimals, std::vector<Id> inputs, Rule rule) {
    entries_.push_back({Finite(value), decimals, decimals, {}, std::move(inputs), std::move(rule)});
    settled_ = false;
    return entries_.size() - 1;
}

std::string Figures::Shown(Id id) const {
    const Entry& e = entries_[id];
    return e.Text.empty() ? FigureText(e.Value, e.Decimals) : e.Text;
}

double Figures::Printed(Id id) const { return entries_[id].Text.empty() ? Read(Shown(id)) : entries_[id].Value; }

bool Figures::Full(Id id) const {
    const Entry& e = entries_[id];
    if (!e.Text.empty()) return true;
    const double v = std::fabs(e.Value);
    // Seven significant digits are all a single holds.
    if (v > 0 && e.Decimals >= 6 - static_cast<int>(std::floor(std::log10(v)))) return true;
    const double shown = Read(Shown(id));
    return std::fabs(shown - e.Value) <= 1e-6 * v + 1e-12;
}

bool Figures::Check(Id result) const {
    const Entry& r = entries_[result];
    const double y = Recomputed(result);
    if (!std::isfinite(y)) return true;
    return FigureText(y, r.Decimals) == Shown(result);
}

double Figures::Recomputed(Id result) const {
    const Entry& r = entries_[result];
    std::vector<double> printed;
    printed.reserve(r.Inputs.size());
    for (Id i : r.Inputs) printed.push_back(Printed(i));
    return r.Formula(printed);
}

bool Figures::Attainable(Id result) {
    // The formula over its numbers at all their digits.
    std::vector<int> was;
    for (Id i : entries_[result].Inputs) {
        was.push_back(entries_[i].Decimals);
        while (!Full(i)) ++entries_[i].Decimals;
    }
    const bool ok = Check(result);
    for (size_t k = 0; k < was.size(); ++k) entries_[entries_[result].Inputs[k]].Decimals = was[k];
    return ok;
}

void Figures::Settle() {
    // A formula that does not reproduce gives a decimal more to one of its numbers: the one whose
    // decimal makes it reproduce, else the one whose decimal moves its value the most. A number's
    // decimals never fall and stop at its full digits, so this ends. A formula that its numbers
    // do not give even at all their digits (its result lies on a rounding edge, or is no number)
    // asks nothing of them.
    std::vector<bool> attainable(entries_.size());
    for (Id r = 0; r < entries_.size(); ++r) attainable[r] = entries_[r].Formula && Attainable(r);
    for (int step = 0; step < 1000; ++step) {
        bool raised = false;
        for (Id r = entries_.size(); r-- > 0 && !raised;) {
            if (!attainable[r] || Check(r)) continue;
            const double was = Recomputed(r);
            Id best = entries_.size();
            double bestMove = -1;
            for (Id i : entries_[r].Inputs) {
                if (Full(i)) continue;
                ++entries_[i].Decimals;
                const bool fixes = Check(r);
                const double move = std::fabs(Recomputed(r) - was);
                --entries_[i].Decimals;
                if (fixes) {
                    best = i;
                    break;
                }
                if (move > bestMove) {
                    best = i;
                    bestMove = move;
                }
            }
            if (best < entries_.size()) {
                ++entries_[best].Decimals;
                raised = true;
            }
        }
        if (!raised) break;
    }
    // Then each number gives back the decimals no formula needs.
    auto all = [&] {
        for (Id r = 0; r < entries_.size(); ++r)
            if (attainable[r] && !Check(r)) return false;
        return true;
    };
    if (all())
        for (Id i = 0; i < entries_.size(); ++i)
            while (entries_[i].Decimals > entries_[i].Least) {
                --entries_[i].Decimals;
                if (all()) continue;
                ++entries_[i].Decimals;
                break;
            }
    settled_ = true;
}

std::string Figures::Text(Id id) {
    if (!settled_) Settle();
    return Shown(id);
}

int Figures::Decimals(Id id) {
    if (!settled_) Settle();
    return entries_[id].Decimals;
}

bool Figures::Reproduces(Id result) {
    if (!settled_) Settle();
    return !entries_[result].Formula || Check(result);
}

}  // namespace brv::typeset
