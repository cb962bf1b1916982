#pragma once
// Fixture of the structure window tests: a fresh design of one kind with its window open, and a user's
// ways with its controls (typing over a box's text, leaving a box, picking a list entry).
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "../WindowFixture.h"
#include "Designs.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"
#include "ui/QtForm.h"
#include "ui/SurfaceCanvas.h"

namespace brv::test {

class StructureWindowFixture : public WindowFixture {
protected:
    // A new design of the kind, its window loaded and shown, the design marked saved.
    QtForm* Open(int16_t kind, const char* window) {
        StructureOfKind(kind);
        window_ = dynamic_cast<QtForm*>(Forms::Load(window));
        window_->Show();
        DataContainer().SetSaveNeeded(false);
        return window_;
    }
    claDataStructure& Record() { return Structure(); }

    template <class W = QLineEdit>
    W* Control(const char* name) {
        return Child<W>(window_, name);
    }
    std::string Text(const char* box) { return Control(box)->text().toStdString(); }
    std::string Caption(const char* label) { return Control<QLabel>(label)->text().toStdString(); }
    bool Enabled(const char* name) { return Control<QWidget>(name)->isEnabled(); }

    // Typing replaces the text, which the box selects when it takes the focus.
    void Type(const char* box, const char* keys) {
        QLineEdit* b = Control(box);
        b->selectAll();
        if (*keys == 0)
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, QString::fromLatin1(keys));
    }
    void Leave(const char* box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(Control(box), &out);
    }
    void TypeAndLeave(const char* box, const char* keys) {
        Type(box, keys);
        Leave(box);
    }
    void Pick(const char* list, int index) { Control<QComboBox>(list)->setCurrentIndex(index); }

    void SwitchUnits(int16_t system) {
        DataContainer().SetSysofUnits(system);
        modInterfaceStuff::RefreshAllData();
    }

    // Lines and boxes of the sketch since it was last cleared.
    size_t SketchLines() {
        const RecordingSurface& r = Control<SurfaceCanvas>("picSketch")->Recording();
        return r.Find(SurfaceOpKind::Line).size() + r.Find(SurfaceOpKind::Box).size();
    }
    static float Ft(const Variant& v) { return CSng(v); }

    QtForm* window_ = nullptr;
};

}  // namespace brv::test
