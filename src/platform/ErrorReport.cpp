#include "platform/ErrorReport.h"

#include <string_view>

#include "platform/MsgBox.h"

namespace brv {

namespace {
const char kLF = '\n';

// Classes whose reporter shows another first line than "Class: " and their own name.
std::string ClassFirstLine(const std::string& className) {
    struct Entry {
        std::string_view cls, line;
    };
    static const Entry table[] = {
        {"ClaGridControl", "Class: claGridControl"},
        {"claCompClad_MultiSectCalc", "Class: claCompClad_MultisectCalc"},
        {"claDetailVelPres", "Class: claDetailVelPres: "},
        {"claDetailWindPres", "Class: claDetailWindPres: "},
        {"claDetailInternPresControl", "Class: claDetailInternPresControl: "},
        {"claDetailCompCladPres", "Class: claDetailCompCladPres: "},
    };
    for (const auto& e : table)
        if (e.cls == className) return std::string(e.line);
    return "Class: " + className;
}

std::string Body(int32_t number, const std::string& description, const std::string& source) {
    std::string s;
    s += "Source:   " + source + kLF;
    s += "Descrption:   " + description + kLF + kLF;
    s += "Error:   " + std::to_string(number);
    return s;
}
}  // namespace

std::string ReportErrorText(int32_t number, const std::string& description, const std::string& source,
                            const std::string& name) {
    return "Form:  " + name + kLF + Body(number, description, source);
}

std::string ReportClassErrorText(const std::string& className, int32_t number, const std::string& description,
                                 const std::string& source) {
    return ClassFirstLine(className) + kLF + Body(number, description, source);
}

void ReportError(int32_t number, const std::string& description, const std::string& source, const std::string& name) {
    if (MsgBoxService* service = GetMsgBoxService()) service->NoteReport({false, name, source, number, description});
    MsgBox(ReportErrorText(number, description, source, name), vbCritical, std::string());
}

void ReportClassError(const std::string& className, int32_t number, const std::string& description,
                      const std::string& source) {
    if (MsgBoxService* service = GetMsgBoxService())
        service->NoteReport({true, className, source, number, description});
    MsgBox(ReportClassErrorText(className, number, description, source), vbCritical, std::string(kAppTitle));
}

VbError ToVbError(const std::exception& e) {
    if (auto v = dynamic_cast<const VbError*>(&e)) return *v;
    if (dynamic_cast<const std::bad_alloc*>(&e)) return VbError(vbErrOutOfMemory);
    if (dynamic_cast<const std::out_of_range*>(&e)) return VbError(vbErrSubscript);
    if (dynamic_cast<const std::overflow_error*>(&e)) return VbError(vbErrOverflow);
    return VbError(vbErrInvalidCall, e.what());
}

}  // namespace brv
