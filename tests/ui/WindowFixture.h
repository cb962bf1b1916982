#pragma once
// Base fixture of every window test: the core fixture's fresh state and recording services (settings
// in a temporary folder), the window table installed as the Forms factory, and an active MDI area,
// shown offscreen, in which child windows open. Everything a test leaves open is closed after it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMdiArea>
#include <QString>
#include <QWidget>
#include <memory>

#include "CoreFixture.h"
#include "platform/Forms.h"

namespace brv::test {

class WindowFixture : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QMdiArea& Area() { return *area_; }
    // Delivers posted events and deletes the windows closed so far.
    static void DeletePending();

    // A control of `window` by its object name; a missing one fails the test.
    template <class T>
    static T* Child(const QWidget* window, const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Loads a window by its name and shows it; none when the name loads no window of that type.
    template <class W>
    static W* LoadShown(const char* name) {
        auto* w = dynamic_cast<W*>(Forms::Load(name));
        if (w) w->Show();
        return w;
    }
    // Loads a window by its name, shows it and makes it the active window (focus changes reach its
    // boxes only there).
    template <class W>
    static W* LoadActive(const char* name) {
        auto* w = dynamic_cast<W*>(Forms::Load(name));
        EXPECT_NE(w, nullptr);
        w->Show();
        w->activateWindow();
        QApplication::processEvents();
        return w;
    }

private:
    std::unique_ptr<QMdiArea> area_;
};

}  // namespace brv::test
