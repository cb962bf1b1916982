// The recording surface measures texts as the printed page does: its Arial widths against the widths
// the printer surface measures through Qt on a 600-dpi PDF page, in the sizes and weights the
// reports print. The layout checks of the printed pages (tests/common/PageLayout.h) rely on it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "platform/RecordingSurface.h"
#include "platform/Utf8.h"
#include "ui/QtPrinterSurface.h"

namespace brv {
namespace {

// Every printable ASCII character, the Latin-1 letters and signs, once each.
std::string EveryCharacter() {
    std::string text;
    for (char32_t c = 33; c <= 126; ++c) AppendUtf8(text, c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD) AppendUtf8(text, c);  // the soft hyphen is not drawn
    return text;
}

TEST(PrinterMetricsTest, RecordedWidthsAreThePrintedOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoice choice;
    choice.PdfFile = dir.filePath(QStringLiteral("metrics.pdf")).toStdString();
    QtPrinterSurface printer(choice);
    struct Case {
        const char* font;
        std::string text;
    } cases[] = {
        {"Arial", EveryCharacter()},
        {"Arial", "Net w/ +GCpi  (kPa)"},
        {"Arial", "Windward Quarter"},
        {"Arial", "Page 4999 of 13671"},
        // The Symbol font's letters, drawn as Greek.
        {"Symbol", "abgdeqlmnprstwABGDQLPSW"},
    };
    for (const Case& c : cases)
        for (const float size : {8.0f, 10.0f, 12.0f, 15.0f, 20.0f, 25.0f})
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(std::string(c.font) + " " + c.text.substr(0, 20) + " " + std::to_string(size) +
                             (bold ? " bold" : ""));
                printer.SetFontName(c.font);
                printer.SetFontSize(size);
                printer.SetFontBold(bold);
                const float printed = printer.TextWidth(c.text);
                const float recorded = RecordingSurface::TextWidthIn(printer.State(), c.text);
                // Qt sets a size in whole pixels of the 600-dpi page: 8 points are 67 pixels rather
                // than 66.7 (0.5 % wider), 10 points 83 rather than 83.3 (0.4 % narrower), 12 and 15
                // points exact. The printed Greek is kerned, up to 1.2 % narrower than its letters'
                // widths; the recorded width leaves kerning out. Never more than 0.6 % and a twip
                // narrower than the printed width, nor 2 % and a twip wider.
                EXPECT_GE(recorded, printed * 0.994f - 1);
                EXPECT_LE(recorded, printed * 1.02f + 1);
            }
}

}  // namespace
}  // namespace brv
