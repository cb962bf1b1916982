#pragma once
// Reads and writes one value of a profile-format file at a time (the design file), converting what is
// read to a requested type. Values are read whole, whatever their length.
//
// Writes stay in the per-process profile cache until FlushProfile(FILENAME) writes the file
// (platform/ProfileDocument.h); reads see them at once.
#include <cstdint>
#include <string>

#include "platform/Variant.h"

namespace brv {

class claIniFileControl {
public:
    // The key `SingValName` of section `Name` (or, when that reads as empty text, of section "Brevant"),
    // converted by the VARIANT type code `Datatype` (see ConvertDataType). A missing file, section or
    // key reads as empty text: 0 for the numeric codes, "" for the text codes.
    Variant LoadSingValFromFile(const std::string& Name, const std::string& FILENAME, const std::string& SingValName,
                                int16_t Datatype);
    // Writes the value as text (numbers with "." as decimal point, Booleans "True"/"False", Empty as "").
    // `Datatype` plays no part.
    void WriteSingValToFile(const std::string& Name, const std::string& FILENAME, const std::string& SingValName,
                            const Variant& SingVal, int16_t Datatype);

private:
    // VARIANT type codes: 0, 1 a 16-bit 0; 2 Integer, 3 Long, 4 Single, 5 Double, 6 Currency, 14 Decimal
    // (each converted when the value is numeric, else a 16-bit 0); 7 Date (when it reads as a date, else
    // a 16-bit 0); 8 text ("" for Null) and 12 text, both cut before the first NUL; 11 the value itself;
    // 17 Byte (converted without a numeric test); any other code an Empty value. A text reads as a
    // number with "." or, when it holds no ".", with a single "," as decimal point.
    Variant ConvertDataType(const Variant& value, int16_t dataType);
    // The text before its first NUL character; the whole text when it has none.
    std::string TruncStr(const std::string& text);
};

}  // namespace brv
