#include "platform/Variant.h"

#include <cmath>

namespace brv {

Variant Variant::Null() {
    Variant v;
    v.type_ = vbNull;
    return v;
}

Variant Variant::Currency(double value) {
    Variant v;
    v.type_ = vbCurrency;
    v.num_ = std::round(value * 10000.0) / 10000.0;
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

bool Variant::IsNumber() const {
    switch (type_) {
        case vbInteger:
        case vbLong:
        case vbSingle:
        case vbDouble:
        case vbCurrency:
        case vbDecimal:
        case vbByte:
            return true;
        default:
            return false;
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
