#pragma once
// The key filter of a numeric text box. Every typed character goes through ValidaNumero with the box's
// text and selection; a refused key is swallowed. Pasted text (the paste shortcut, the context menu,
// the middle button, an input method's text) is taken only when each of its characters, typed in turn
// in place of the selection, would pass the same filter; otherwise the box is left unchanged and the
// paste is refused with the one message of an input refused (platform/InputRefusal.h), naming the box
// (InputName) and saying why (modObectControls::NumericPasteRefusal). Pasting nothing (no text, or
// only blanks) changes nothing and says nothing. Dropping text on the box is switched off. Texts the
// program sets are not checked.
//
// A window that also handles a box's keys (KeyDown: Enter, Esc, arrows) installs its own event filter
// after this one: filters installed later see the keys first, as KeyDown comes before KeyPress.
#include <QObject>
#include <functional>
#include <string>

#include "platform/modObectControls.h"

class QLineEdit;

namespace brv {

class NumericFilter : public QObject {
public:
    // Installs a filter on the box; the filter lives as long as the box.
    static NumericFilter* Install(QLineEdit* box, bool negativesAllowed, bool decimalsAllowed);

    bool NegativesAllowed() const { return negatives_; }
    bool DecimalsAllowed() const { return decimals_; }
    void SetNegativesAllowed(bool allowed) { negatives_ = allowed; }
    void SetDecimalsAllowed(bool allowed) { decimals_ = allowed; }

    // Inserts the text in place of the box's selection when the filter takes it; true when taken. Text
    // it does not take is refused: by Refused where the box's window gives it (a calculator puts its
    // values back and names the input its own way), else with the one message naming the box.
    bool Paste(const QString& text);
    std::function<void(const QString& text, const std::string& reason)> Refused;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumericFilter(QLineEdit* box, bool negativesAllowed, bool decimalsAllowed);
    modObectControls::TextBoxState BoxState() const;

    QLineEdit* box_;
    bool negatives_;
    bool decimals_;
};

}  // namespace brv
