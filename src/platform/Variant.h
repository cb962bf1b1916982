#pragma once
// Tagged value with the VB Variant's types and comparison rules.
#include <cstdint>
#include <string>
#include <variant>

namespace brv {

enum VbVarType : int16_t {
    vbEmpty = 0,
    vbNull = 1,
    vbInteger = 2,
    vbLong = 3,
    vbSingle = 4,
    vbDouble = 5,
    vbCurrency = 6,
    vbDate = 7,
    vbString = 8,
    vbBoolean = 11,
    vbDecimal = 14,
    vbByte = 17,
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool v) : type_(vbBoolean), num_(v ? -1.0 : 0.0) {}
    Variant(int16_t v) : type_(vbInteger), num_(v) {}
    Variant(int32_t v) : type_(vbLong), num_(v) {}
    Variant(uint8_t v) : type_(vbByte), num_(v) {}
    Variant(float v) : type_(vbSingle), num_(v) {}
    Variant(double v) : type_(vbDouble), num_(v) {}
    Variant(const std::string& v) : type_(vbString), str_(v) {}
    Variant(std::string&& v) : type_(vbString), str_(std::move(v)) {}
    Variant(const char* v) : type_(vbString), str_(v ? v : "") {}

    static Variant Null();
    static Variant Currency(double v);    // rounded half to even to 4 decimals; overflow (6) beyond its range
    static Variant Date(double oleDate);  // days since 12/30/1899, the time of day as the fraction
    static Variant Decimal(double v);
    // A value of a type other than String rebuilt from its type and stored number exactly as they
    // were read (no rounding), for stores that keep a cell's parts apart.
    static Variant FromParts(VbVarType type, double number);

    VbVarType Type() const { return type_; }
    bool IsEmpty() const { return type_ == vbEmpty; }
    bool IsNull() const { return type_ == vbNull; }
    bool IsString() const { return type_ == vbString; }
    // A number of any numeric type (Boolean, Date and Empty are not).
    bool IsNumber() const;

    // The stored number of a numeric, boolean or date value (Boolean True is -1); 0 for Empty.
    double Number() const { return num_; }
    // The stored text of a string value; empty for other types.
    const std::string& Str() const { return str_; }

    // VB "=" between two variants: Empty equals "" and 0; two numbers compare by value (a single
    // widened to double); two texts compare by their characters; a number is never equal to a text
    // (VB orders every number before every text). Null equals nothing.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    VbVarType type_ = vbEmpty;
    double num_ = 0.0;
    std::string str_;
};

}  // namespace brv
