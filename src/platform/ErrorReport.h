#pragma once
// The two error reporters and the trap helper every public procedure uses at its boundary.
//
//   float claMathFunctions::Ln(float x) {
//       float result = 0;
//       TrapClass("claMathFunctions", "Ln", [&] { result = ...; });
//       return result;
//   }
//
// The body runs; a VbError (or any other exception, mapped to a VB error number) is reported in a
// critical message box and swallowed, and the procedure returns what its result held.
#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/VbError.h"

namespace brv {

// Message texts, line by line, exactly as the boxes show them (LF between lines).
std::string ReportErrorText(int32_t number, const std::string& description, const std::string& source,
                            const std::string& name);
std::string ReportClassErrorText(const std::string& className, int32_t number, const std::string& description,
                                 const std::string& source);

// Windows and modules: "Form:  name" ..., empty title.
void ReportError(int32_t number, const std::string& description, const std::string& source, const std::string& name);
// Classes: "Class: name" ..., title "Brevant 2002". A few classes show another first line; the
// class's own name is given here and mapped.
void ReportClassError(const std::string& className, int32_t number, const std::string& description,
                      const std::string& source);

// The VB error that an exception stands for.
VbError ToVbError(const std::exception& e);

template <class F>
bool TrapClass(const char* className, const char* source, F&& body) {
    try {
        body();
        return true;
    } catch (const VbError& e) {
        ReportClassError(className, e.Number, e.Description, source);
    } catch (const std::exception& e) {
        VbError v = ToVbError(e);
        ReportClassError(className, v.Number, v.Description, source);
    }
    return false;
}

template <class F>
bool TrapForm(const char* name, const char* source, F&& body) {
    try {
        body();
        return true;
    } catch (const VbError& e) {
        ReportError(e.Number, e.Description, source, name);
    } catch (const std::exception& e) {
        VbError v = ToVbError(e);
        ReportError(v.Number, v.Description, source, name);
    }
    return false;
}

// A trap that reports nothing (the few procedures that swallow their errors silently).
template <class F>
bool TrapSilent(F&& body) {
    try {
        body();
        return true;
    } catch (const std::exception&) {
    }
    return false;
}

}  // namespace brv
