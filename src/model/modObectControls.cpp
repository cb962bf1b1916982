#include "model/modObectControls.h"

#include "platform/ErrorReport.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::modObectControls {

namespace {

const char* const kModule = "modObectControls";

// Number of characters of a UTF-8 text.
size_t CharCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, size_t count) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == count) return text.substr(0, i);
    }
    return text;
}

// A tagged value joined to text as VB's "&" does: Null joins as nothing.
std::string JoinText(const Variant& v) { return v.IsNull() ? std::string() : CStr(v); }

}  // namespace

bool TextBoxState::WholeTextSelected() const {
    return SelLength >= 0 && static_cast<size_t>(SelLength) == CharCount(Text);
}

int16_t ValidaNumero(int16_t KeyAscii, const TextBoxState& box, bool negativesAllowed, bool decimalsAllowed) {
    int16_t result = KeyAscii;  // after an error the key is let through
    TrapForm(kModule, "ValidaNumero", [&] {
        auto once = [&](bool allowed, char c) {
            return allowed && (box.WholeTextSelected() || box.Text.find(c) == std::string::npos);
        };
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
            result = KeyAscii;
        else if (KeyAscii == '-')
            result = once(negativesAllowed, '-') ? KeyAscii : 0;
        else if (KeyAscii == '.')
            result = once(decimalsAllowed, '.') ? KeyAscii : 0;
        else
            result = 0;
    });
    return result;
}

std::string SetToZero(const std::string& text) {
    std::string result = text;
    TrapForm(kModule, "SetToZero", [&] {
        if (text.empty() || text == ".") result = "0";
    });
    return result;
}

WindowBox CenterChild(WindowBox window, double screenWidth, double screenHeight) {
    TrapForm(kModule, "CenterChild", [&] {
        window.Left = VbIntDiv(screenWidth - window.Width, 2);
        window.Top = VbIntDiv(screenHeight - window.Height, 2);
    });
    return window;
}

void CenterChild(Form* form, double screenWidth, double screenHeight) {
    TrapForm(kModule, "CenterChild", [&] {
        if (!form) Raise(vbErrObjectNotSet);
        form->SetLeft(VbIntDiv(screenWidth - form->Width(), 2));
        form->SetTop(VbIntDiv(screenHeight - form->Height(), 2));
    });
}

std::string Columnize(int16_t width, const Variant& text, int16_t column) {
    std::string result;
    TrapForm(kModule, "Columnize", [&] {
        int16_t n = CheckedInt16(static_cast<double>(width) - column);
        if (n > 5)
            result = JoinText(text) + std::string(static_cast<size_t>(n), ' ');
        else
            result = LeftChars(JoinText(text), 20) + "...   ";
    });
    return result;
}

std::string TruncStr(const std::string& text) {
    std::string result;
    TrapForm(kModule, "TruncStr", [&] { result = text.substr(0, text.find('\0')); });
    return result;
}

void ReportError(int32_t number, const std::string& description, const std::string& source, const std::string& name) {
    brv::ReportError(number, description, source, name);
}

}  // namespace brv::modObectControls
