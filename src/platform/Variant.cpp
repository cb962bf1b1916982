#include "platform/Variant.h"

#include <cmath>

#include "platform/VbError.h"

namespace brv {

Variant Variant::Null() {
    Variant v;
    v.type_ = vbNull;
    return v;
}

Variant Variant::Currency(double value) {
    Variant v;
    v.type_ = vbCurrency;
    // A currency holds a 64-bit count of ten-thousandths; the conversion rounds half to even.
    double units = std::nearbyint(value * 10000.0);
    if (std::isnan(units) || std::fabs(units) > 9.2233720368547758e18) Raise(vbErrOverflow);
    v.num_ = units / 10000.0;
    return v;
}

Variant Variant::Date(double oleDate) {
    Variant v;
    v.type_ = vbDate;
    v.num_ = oleDate;
    return v;
}

Variant Variant::Decimal(double value) {
    Variant v;
    v.type_ = vbDecimal;
    v.num_ = value;
    return v;
}

Variant Variant::FromParts(VbVarType type, double number) {
    if (type == vbString) return Variant("");  // a text has no number: its parts are its characters
    Variant v;
    v.type_ = type;
    v.num_ = number;
    return v;
}

bool Variant::IsNumber() const {
    switch (type_) {
        case vbInteger:
        case vbLong:
        case vbSingle:
        case vbDouble:
        case vbCurrency:
        case vbDecimal:
        case vbByte: return true;
        default: return false;
    }
}

bool Variant::operator==(const Variant& o) const {
    if (type_ == vbNull || o.type_ == vbNull) return false;
    if (type_ == vbEmpty && o.type_ == vbEmpty) return true;
    if (type_ == vbString && o.type_ == vbString) return str_ == o.str_;
    if (type_ == vbEmpty) return o.type_ == vbString ? o.str_.empty() : o.num_ == 0.0;
    if (o.type_ == vbEmpty) return type_ == vbString ? str_.empty() : num_ == 0.0;
    if (type_ == vbString || o.type_ == vbString) return false;
    return num_ == o.num_;
}

}  // namespace brv
