#pragma once
// The two error reporters and the trap every public procedure uses at its boundary.
//
//   float claMathFunctions::Log10(float x) {
//       return TrapClass(kClass, "Log10", [&] { return ...; });
//   }
//   void claDataLocal::LoadStandList() {
//       TrapClass(kClass, "LoadStandList", [&] { ...; });
//   }
//
// The body runs; a VbError (or any other exception, mapped to a VB error number) is reported in a
// critical message box and swallowed. A body that returns a value gives that value, or the type's
// empty value (0, "", an Empty Variant) when an error was reported; a body that returns nothing
// gives true when it ran to the end. TrapClassOptional tells a reported error apart from a value.
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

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

namespace detail {
// Runs the body; on an error calls report(number, description) and gives nothing.
template <class Report, class F>
auto Trap(Report&& report, F&& body) {
    using R = std::invoke_result_t<F&>;
    using Out = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;
    try {
        if constexpr (std::is_void_v<R>) {
            body();
            return Out(true);
        } else {
            return Out(body());
        }
    } catch (const VbError& e) {
        report(e.Number, e.Description);
    } catch (const std::exception& e) {
        VbError v = ToVbError(e);
        report(v.Number, v.Description);
    }
    return Out{};
}

template <class Out>
auto ValueOrEmpty(Out&& out) {
    if constexpr (std::is_same_v<std::decay_t<Out>, bool>)
        return out;
    else
        return std::move(out).value_or(typename std::decay_t<Out>::value_type{});
}
}  // namespace detail

// Classes: the report names the class ("Class: name").
template <class F>
auto TrapClassOptional(const char* className, const char* source, F&& body) {
    return detail::Trap(
        [&](int32_t number, const std::string& description) {
            ReportClassError(className, number, description, source);
        },
        body);
}
template <class F>
auto TrapClass(const char* className, const char* source, F&& body) {
    return detail::ValueOrEmpty(TrapClassOptional(className, source, std::forward<F>(body)));
}

// Windows and modules: the report names the form or module ("Form:  name").
template <class F>
auto TrapFormOptional(const std::string& name, const char* source, F&& body) {
    return detail::Trap(
        [&](int32_t number, const std::string& description) { ReportError(number, description, source, name); }, body);
}
template <class F>
auto TrapForm(const std::string& name, const char* source, F&& body) {
    return detail::ValueOrEmpty(TrapFormOptional(name, source, std::forward<F>(body)));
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
