#include "app/frmProjInfo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <algorithm>

#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/Twips.h"

namespace brv {

namespace {

// The comments box holds each line of the comments as a block of its own. A block is laid out whole,
// and the time the box takes grows with the square of the longest block's length (a line of 8 MB, as a
// design file may hold, would freeze the window for minutes): a line longer than kLongLine is shown as
// blocks of at most kPiece characters. Pieces end after a blank where one lies near their end, so that
// a word is not cut where the box would not cut it.
//
// The box gives back exactly the text it was given, however it is edited: each block after the first
// is preceded by a block separator, and the separator's character format names the line end it stands
// for (kLineEnd): none between the pieces of one line, or the file's own CR LF, LF or CR. The mark
// belongs to the separator, so it goes with it when the separator is deleted and comes back with it on
// undo; a separator without a mark is CR LF, the line end the user types and pastes.
constexpr qsizetype kLongLine = 20000;
constexpr qsizetype kPiece = 2000;
constexpr int kLineEnd = QTextFormat::UserProperty + 1;
enum LineEnd : int { kCrLf = 0, kSameLine = 1, kLf = 2, kCr = 3 };

QTextCharFormat SeparatorFormat(LineEnd end) {
    QTextCharFormat format;
    if (end != kCrLf) format.setProperty(kLineEnd, static_cast<int>(end));
    return format;
}

// The line end before a block other than the document's first.
LineEnd EndBefore(const QTextBlock& block) { return static_cast<LineEnd>(block.charFormat().intProperty(kLineEnd)); }

// Calls piece(text, end) for each piece of the text in order, `end` being the line end before it (the
// first piece has none: kCrLf). CR LF, a lone LF and a lone CR each end a line; a line longer than
// kLongLine is cut into pieces joined by kSameLine.
template <class Piece>
void ForEachPiece(QStringView all, Piece&& piece) {
    LineEnd end = kCrLf;
    qsizetype lineStart = 0;
    while (lineStart <= all.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < all.size() && all[lineEnd] != QLatin1Char('\n') && all[lineEnd] != QLatin1Char('\r'))
            ++lineEnd;
        qsizetype from = lineStart;
        if (lineEnd - lineStart > kLongLine) {
            while (lineEnd - from > kPiece) {
                qsizetype cut = from + kPiece;
                // Looked for in the piece's last quarter only: a search back to the line's start
                // would make a line without blanks quadratic again.
                const qsizetype blank = all.mid(cut - kPiece / 4, kPiece / 4).lastIndexOf(QLatin1Char(' '));
                if (blank >= 0) cut = cut - kPiece / 4 + blank + 1;
                // A pair of UTF-16 units stays together.
                if (all[cut - 1].isHighSurrogate()) --cut;
                piece(all.mid(from, cut - from), end);
                end = kSameLine;
                from = cut;
            }
        }
        piece(all.mid(from, lineEnd - from), end);
        if (lineEnd >= all.size()) break;
        if (all[lineEnd] == QLatin1Char('\r') && lineEnd + 1 < all.size() && all[lineEnd + 1] == QLatin1Char('\n')) {
            end = kCrLf;
            lineStart = lineEnd + 2;
        } else {
            end = all[lineEnd] == QLatin1Char('\n') ? kLf : kCr;
            lineStart = lineEnd + 1;
        }
    }
}

// A block's text; a line separator (which Qt's own Shift+Enter would put into a block) is a line end.
QString BlockText(const QTextBlock& block) {
    QString text = block.text();
    if (text.contains(QChar::LineSeparator)) text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

}  // namespace

// The comments box: a text of several lines whose long lines are shown in pieces, and which gives back
// the text it was given, its line ends as they were, wherever the user did not edit it.
class ProjCommentsBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Shows the text; nothing to undo, nothing modified.
    void SetText(const std::string& text) {
        setPlainText(QString());
        QTextDocument* doc = document();
        doc->setUndoRedoEnabled(false);
        const QString all = QString::fromStdString(text);
        // Runs of pieces after line ends of one kind go in with one insertion each (the typical comments,
        // lines ended by CR LF, go in at once, as setPlainText would put them).
        QTextCursor cursor(doc);
        cursor.beginEditBlock();  // the box lays the text out once
        QString run;
        LineEnd runEnd = kCrLf;
        bool first = true;
        ForEachPiece(all, [&](QStringView piece, LineEnd end) {
            if (!first && end != runEnd) {
                cursor.insertText(run, SeparatorFormat(runEnd));
                run.clear();
                runEnd = end;
            }
            if (!first) run += QLatin1Char('\n');
            run += piece;
            first = false;
        });
        cursor.insertText(run, SeparatorFormat(runEnd));
        cursor.endEditBlock();
        doc->setUndoRedoEnabled(true);
        doc->setModified(false);
        setTextCursor(QTextCursor(doc));
    }

    // The text the box holds.
    std::string Text() const {
        QString text;
        const QTextBlock first = document()->firstBlock();
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (block != first) text += LineEndText(EndBefore(block));
            text += BlockText(block);
        }
        return text.toStdString();
    }

protected:
    // Enter, whatever key goes with it, starts a new line with CR LF where the caret stands (Qt's own
    // would give the new line the mark of the line end before the caret's block, or put a Unicode line
    // separator into the line with Shift).
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly()) {
            QTextCursor cursor = textCursor();
            cursor.insertBlock(cursor.blockFormat(), SeparatorFormat(kCrLf));
            setTextCursor(cursor);
            ensureCursorVisible();
            event->accept();
            return;
        }
        // Between two pieces of a line there is no character: Backspace and Delete take the character
        // on the other side of the edge, as they do where the box wraps a line.
        if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) &&
            event->modifiers() == Qt::NoModifier && !isReadOnly()) {
            QTextCursor cursor = textCursor();
            const bool back = event->key() == Qt::Key_Backspace;
            const QTextBlock block = cursor.block();
            const QTextBlock across = back ? block.previous() : block.next();
            const QTextBlock later = back ? block : across;  // the block after the edge
            if (!cursor.hasSelection() && (back ? cursor.atBlockStart() : cursor.atBlockEnd()) && across.isValid() &&
                across.length() > 1 && EndBefore(later) == kSameLine) {
                cursor.movePosition(back ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
                if (back)
                    cursor.deletePreviousChar();
                else
                    cursor.deleteChar();
                setTextCursor(cursor);
                event->accept();
                return;
            }
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // A copy holds the selected text as the comments hold it: the pieces of a line joined, each line
    // end a line break.
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor cursor = textCursor();
        const int from = cursor.selectionStart(), to = cursor.selectionEnd();
        QString text;
        for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
             block = block.next()) {
            if (block.position() > from && EndBefore(block) != kSameLine) text += QLatin1Char('\n');
            const int start = std::max(from, block.position()) - block.position();
            const int stop = std::min(to, block.position() + block.length() - 1) - block.position();
            if (stop > start) text += block.text().mid(start, stop - start).replace(QChar::LineSeparator, u'\n');
        }
        auto* data = new QMimeData;
        data->setText(text);
        return data;
    }

    // Pasted text goes in as typed: its line ends are CR LF, its long lines shown in pieces.
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText() || isReadOnly()) return;
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        bool first = true;
        ForEachPiece(source->text(), [&](QStringView piece, LineEnd end) {
            if (!first) cursor.insertBlock(cursor.blockFormat(), SeparatorFormat(end == kSameLine ? kSameLine : kCrLf));
            cursor.insertText(piece.toString());
            first = false;
        });
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
    }

private:
    static QString LineEndText(LineEnd end) {
        switch (end) {
            case kSameLine: return {};
            case kLf: return QStringLiteral("\n");
            case kCr: return QStringLiteral("\r");
            default: return QStringLiteral("\r\n");
        }
    }
};

frmProjInfo::frmProjInfo() : QtForm("frmProjInfo") {
    KeptBy(ProjInfoFormControl, 4710, 4560, 0, 0);
    SetCaption("Project Information");
    SetClientSize(4470, 4290);
    FixedFrame();

    auto line = [this](QLineEdit*& box, const char* name, const char* labelName, const char* caption, int top,
                       int width) {
        MakeCaption(this, labelName, 135, top, 1050, 285, QString::fromUtf8(caption));
        box = MakeControl<QLineEdit>(this, name, 1215, top, width, 285);
    };
    line(txtProjName_, "txtProjName", "lblProjName", "Project Name:", 135, 3135);
    line(txtProjLocation_, "txtProjLocation", "lblProjLocation", "Location:", 585, 3135);
    line(txtProjDesigner_, "txtProjDesigner", "lblProjDesigner", "By:", 1035, 3135);
    line(txtProjDate_, "txtProjDate", "lblProjDate", "Start Date:", 1485, 1680);
    auto* frame = MakeCaption<QGroupBox>(this, "Frame1", 135, 1935, 4215, 1815, QStringLiteral("Comments"));
    txtProjComments_ = MakeControl<ProjCommentsBox>(frame, "txtProjComments", 120, 240, 3975, 1455);
    // Tab moves on to the next box from the comments as from every other box (a tab typed into the
    // comments would trap the keyboard in them); Enter starts a new line.
    txtProjComments_->setTabChangesFocus(true);
    auto* ok = MakeCaption<QPushButton>(this, "cmdOK", 3285, 3915, 1050, 330, QStringLiteral("OK"));
    On(ok, &QPushButton::clicked, "cmdOk_Click", [this] { Unload(); });
    // Enter in a box of one line closes the window as OK does; the comments take it as a new line.
    DialogButtons(ok);

    // A box stores its text whenever it loses the focus, to a menu too: File > Save chosen from the menu
    // saves what was typed. Storing never rewrites the box. A box takes the focus with its whole text
    // selected.
    for (QWidget* box : std::initializer_list<QWidget*>{txtProjName_, txtProjLocation_, txtProjDesigner_, txtProjDate_,
                                                        txtProjComments_}) {
        OnLeave(
            box, box->objectName().toStdString() + "_LostFocus", [this, box] { Store(box); }, Leaving::AnyFocusLoss);
        box->installEventFilter(this);
    }
}

void frmProjInfo::Form_Load() { Refreshdata(); }

void frmProjInfo::ShowData() {
    claDataContainer& c = DataContainer();
    txtProjName_->setText(QString::fromStdString(c.ProjName()));
    txtProjLocation_->setText(QString::fromStdString(c.ProjLocation()));
    txtProjDesigner_->setText(QString::fromStdString(c.ProjDesigner()));
    txtProjDate_->setText(QString::fromStdString(c.ProjDate()));
    txtProjComments_->SetText(c.ProjComments());
}

void frmProjInfo::Store(QObject* box) {
    claDataContainer& c = DataContainer();
    // A box of one line stores what the user typed into it; one only shown keeps the record's text. It
    // shows at most 32,767 characters (a longer line would take it seconds to lay out), and the rest of
    // a longer text a design file holds is not lost by entering and leaving the box.
    if (auto* line = qobject_cast<QLineEdit*>(box); line && !line->isModified()) return;
    if (box == txtProjName_)
        c.SetProjName(txtProjName_->text().toStdString());
    else if (box == txtProjLocation_)
        c.SetProjLocation(txtProjLocation_->text().toStdString());
    else if (box == txtProjDesigner_)
        c.SetProjDesigner(txtProjDesigner_->text().toStdString());
    else if (box == txtProjDate_)
        c.SetProjDate(txtProjDate_->text().toStdString());
    else if (box == txtProjComments_ && txtProjComments_->document()->isModified()) {
        // The comments store what the user edited; the box is then as the record holds it.
        c.SetProjComments(txtProjComments_->Text());
        txtProjComments_->document()->setModified(false);
    }
}

// The boxes' GotFocus (OnLeave covers the focus leaving, not arriving): the whole text is selected,
// so typing replaces it. The comments let go of that selection when the focus moves on, as a box of
// one line does by itself: otherwise their text stays highlighted beside the box entered next. A
// pop-up menu or another window taking the focus leaves it, as it leaves a box of one line's.
bool frmProjInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        RunHandler((watched->objectName().toStdString() + "_GotFocus").c_str(), [&] {
            if (auto* line = qobject_cast<QLineEdit*>(watched))
                line->selectAll();
            else if (watched == txtProjComments_)
                txtProjComments_->selectAll();
        });
    if (event->type() == QEvent::FocusOut && watched == txtProjComments_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            QTextCursor cursor = txtProjComments_->textCursor();
            cursor.clearSelection();
            txtProjComments_->setTextCursor(cursor);
        }
    }
    return QtForm::eventFilter(watched, event);
}

void frmProjInfo::Form_Unload(int16_t&) {
    // A box still being edited keeps its text (it would otherwise be lost without its focus loss).
    if (QWidget* box = focusWidget()) Store(box);
}

BRV_FORM(frmProjInfo)

}  // namespace brv
