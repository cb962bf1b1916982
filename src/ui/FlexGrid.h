#pragma once
// The grid the windows use for tabular input and output, with the API of the VB grid control: a size
// (Rows, Cols) whose first FixedRows rows and FixedCols columns are grey header cells that stay in view
// while the rest scrolls, a current cell (Row, Col) that only the body cells take from the user, cell
// texts by row and column (TextMatrix) or by flat index row * Cols + col (TextArray), widths and
// heights in twips, column alignment, cells merged from equal content, the current cell's box for an
// in-place editor, and the control's events as signals.
//
// Writes are cheap: texts live in one flat array, and merging and repainting are done once after a
// batch of writes (on the next turn of the event loop, or at once by Refresh()).
#include <QString>
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/modObectControls.h"

namespace brv {

class FlexGridModel;
class FlexGridDelegate;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // ColAlignment values.
    enum Alignment : int16_t {
        flexAlignLeftTop = 0,
        flexAlignLeftCenter = 1,
        flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3,
        flexAlignCenterCenter = 4,
        flexAlignCenterBottom = 5,
        flexAlignRightTop = 6,
        flexAlignRightCenter = 7,
        flexAlignRightBottom = 8,
        flexAlignGeneral = 9,  // text left, numbers right, both vertically centred
    };
    // MergeCells values. Free: equal neighbours join across rows whose MergeRow is set and down
    // columns whose MergeCol is set. RestrictRows: two cells of a row join only where the cells above
    // them are joined too. RestrictColumns: two cells of a column join only where the cells to their
    // left are joined too (the first body row and column are not restricted by the fixed ones). Empty
    // cells never join; fixed and body cells never join each other.
    enum MergeMode : int16_t {
        flexMergeNever = 0,
        flexMergeFree = 1,
        flexMergeRestrictRows = 2,
        flexMergeRestrictColumns = 3,
        flexMergeRestrictAll = 4,
    };
    // The block of cells a cell is drawn in.
    struct CellRange {
        int32_t Row = 0;
        int32_t Col = 0;
        int32_t Rows = 1;
        int32_t Cols = 1;
        bool operator==(const CellRange&) const = default;
    };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Size. Growing keeps every text; new cells are empty. Errors: 380 for a negative count, 7 (out of
    // memory) for more than 4194304 cells; the grid then stays as it was.
    int32_t Rows() const { return rows_; }
    void SetRows(int32_t rows);
    int32_t Cols() const { return cols_; }
    void SetCols(int32_t cols);
    int32_t FixedRows() const { return fixedRows_; }
    void SetFixedRows(int32_t fixedRows);
    int32_t FixedCols() const { return fixedCols_; }
    void SetFixedCols(int32_t fixedCols);

    // Current cell; a change raises LeaveCell (still on the old cell) and then EnterCell. Errors: 30009
    // "Invalid Row value", 30010 "Invalid Col value".
    int32_t Row() const { return row_; }
    void SetRow(int32_t row);
    int32_t Col() const { return col_; }
    void SetCol(int32_t col);

    // Texts (UTF-8). Errors: 381 "Subscript out of range".
    std::string TextMatrix(int32_t row, int32_t col) const;
    void SetTextMatrix(int32_t row, int32_t col, const std::string& text);
    std::string TextArray(int32_t index) const;
    void SetTextArray(int32_t index, const std::string& text);
    // The text a body cell shows in its width: its own where it fits; a cell of numbers alone too wide
    // for it in the shorter form that fits (FitNumbers), never cut; in a row of RowWordWrap its lines,
    // joined by line feeds; any other text, and every text of a column of free text, as written, cut with
    // an ellipsis at the cell's edge.
    std::string ShownText(int32_t row, int32_t col);
    // The current cell's text.
    std::string Text() const;
    void SetText(const std::string& text);
    // Empties every cell; size and settings stay.
    void Clear();

    // Sizes in twips.
    int32_t ColWidth(int32_t col) const;
    void SetColWidth(int32_t col, int32_t twips);
    // The width (twips) that shows every text of the column whole in the grid's font: a heading at its
    // size, a body cell's text in the room the cell leaves it. A text joined across columns is left
    // out: its block shows it.
    int32_t TextsWidth(int32_t col);
    int32_t RowHeight(int32_t row) const;
    void SetRowHeight(int32_t row, int32_t twips);
    int16_t ColAlignment(int32_t col) const;
    void SetColAlignment(int32_t col, int16_t alignment);
    // The alignment of the column's fixed cells; -1 (the start) aligns them as the column's body cells.
    int16_t FixedAlignment(int32_t col) const;
    void SetFixedAlignment(int32_t col, int16_t alignment);

    int16_t MergeCells() const { return mergeMode_; }
    void SetMergeCells(int16_t mode);
    bool MergeRow(int32_t row) const;
    void SetMergeRow(int32_t row, bool merge);
    bool MergeCol(int32_t col) const;
    void SetMergeCol(int32_t col, bool merge);
    // A column of the user's own words (a component's description): a text there is shown as typed
    // even where it is digits alone ("4400125"); the grid never redraws it as a number.
    bool ColFreeText(int32_t col) const;
    void SetColFreeText(int32_t col, bool freeText);
    // A body row whose text reads whole in lines (a text joined across the row): where its block is
    // narrower than the text, the text breaks at its blanks into the lines the part of the block in view
    // holds (beside the fixed columns and a vertical scroll bar, whether or not the bar shows), and the
    // row is as tall as its lines. The grid sets the row's height again as its columns, its texts or its
    // own width change; only the text the row shows is laid out.
    bool RowWordWrap(int32_t row) const;
    void SetRowWordWrap(int32_t row, bool wrap);
    // The merged block that holds the cell (a block of one cell when it is not merged).
    CellRange MergedRange(int32_t row, int32_t col);
    // The work the merges have done so far: the passes over the cells (one after a batch of writes,
    // however many cells it wrote) and the pairs of neighbouring cells they compared (in a pass, a cell
    // with the next one across and the next one down at most). Tests count the grid's work by them.
    int64_t MergePasses() const { return mergePasses_; }
    int64_t MergeComparisons() const { return mergeComparisons_; }

    // Body rows the cursor passes over (a spacer row between groups that takes no key): the arrow keys
    // and the in-place editor's keys move on to the next row beyond them. None when unset.
    std::function<bool(int32_t row)> PassesOverRow;
    // The current cell, the grid's size and the rows passed over, as the rules of the cursor's moves
    // take them.
    modObectControls::GridCursor Cursor() const;

    // The current cell's box in twips, relative to the grid's top-left corner.
    int32_t CellLeft() const;
    int32_t CellTop() const;
    int32_t CellWidth() const;
    int32_t CellHeight() const;

    // First body row in view below the fixed rows.
    int32_t TopRow() const;
    void SetTopRow(int32_t row);
    // The cell under the pointer at the last mouse event.
    int32_t MouseRow() const { return mouseRow_; }
    int32_t MouseCol() const { return mouseCol_; }
    // True while the handlers of Click and DblClick run: what they start, the mouse started (an
    // in-place editor opened then selects the cell's text).
    bool Clicking() const { return clicking_; }
    // The text of the key being typed while the handlers of KeyPress run (its keyAscii stands for a
    // character beyond 16 bits as "?"); empty otherwise.
    const QString& TypedText() const { return typedText_; }

    std::string ToolTipText() const;
    void SetToolTipText(const std::string& text);
    // 0: no lines between body cells; any other value: lines.
    int16_t GridLines() const { return gridLines_; }
    void SetGridLines(int16_t gridLines);
    // 0: sizes fixed; 1 or 3: the user may drag column borders in the fixed rows.
    int16_t AllowUserResizing() const { return allowResizing_; }
    void SetAllowUserResizing(int16_t value) { allowResizing_ = value; }
    // TabBehavior values: Tab leaves the grid for the next control, or moves to the next body cell
    // (along the row, then to the next row's first) and leaves the grid only from the last one.
    enum TabBehaviorMode : int16_t { flexTabControls = 0, flexTabCells = 1 };
    int16_t TabBehavior() const { return tabBehavior_; }
    void SetTabBehavior(int16_t value) { tabBehavior_ = value; }

    void SetFocus() { setFocus(); }
    // Applies pending merges and repaints now.
    void Refresh();

    bool IsFixedCell(int32_t row, int32_t col) const { return row < fixedRows_ || col < fixedCols_; }
    // The alignment a cell is drawn with, as a value of the control and as Qt draws its text.
    int16_t CellAlignment(int32_t row, int32_t col) const;
    Qt::Alignment CellTextAlignment(int32_t row, int32_t col) const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void Click();
    void DblClick();
    void KeyPress(int16_t keyAscii);
    void KeyDown(int16_t keyCode, int16_t shift);
    void KeyUp(int16_t keyCode, int16_t shift);
    void EnterCell();
    void LeaveCell();
    void GotFocus();
    void LostFocus();
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips.
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class FlexGridModel;
    friend class FlexGridDelegate;

    size_t Flat(int32_t row, int32_t col) const { return static_cast<size_t>(row) * cols_ + col; }
    void CheckCell(int32_t row, int32_t col) const;
    void Resize(int32_t rows, int32_t cols);
    void MoveCurrent(int32_t row, int32_t col);
    void SyncCurrent();
    void MarkDirty(bool merges);
    void ComputeMerges();
    void UpdateFrozen();
    // The lines of the text of a wrapped row's block, each within the room the block has in view.
    QStringList WrappedLines(int32_t row, int32_t col);
    // Each wrapped row as tall as its lines, at least as tall as its height set.
    void FitWrappedRows();
    // The width of the body in view that a wrapped row's lines are broken for.
    int WrapViewPx() const;
    // A row's height as set (RowHeight), in pixels.
    int RowPx(int32_t row) const;
    int FixedHeightPx() const;
    int FixedWidthPx() const;
    void TrackMouse(const QPoint& viewportPos);
    int ResizeBorderAt(const QPoint& viewportPos) const;
    void EmitMouse(int kind, QMouseEvent* event);
    std::vector<QTableView*> AllViews() const;

    FlexGridModel* model_;
    FlexGridDelegate* delegate_;
    class FrozenView;
    FrozenView* top_;     // fixed rows, scrolled sideways with the body
    FrozenView* left_;    // fixed columns, scrolled up and down with the body
    FrozenView* corner_;  // fixed rows x fixed columns

    int32_t rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    int32_t row_ = 0, col_ = 0;
    int32_t mouseRow_ = 0, mouseCol_ = 0;
    std::vector<QString> cells_;
    std::vector<int32_t> colWidths_;   // twips; -1 default
    std::vector<int32_t> rowHeights_;  // twips; -1 default
    std::vector<int16_t> colAlign_;
    std::vector<int16_t> fixedAlign_;  // -1: as colAlign_
    std::vector<bool> mergeRow_, mergeCol_;
    std::vector<bool> freeTextCol_;
    std::vector<bool> wrapRow_;
    int16_t mergeMode_ = flexMergeNever;
    int16_t gridLines_ = 1;
    int16_t allowResizing_ = 0;
    int16_t tabBehavior_ = flexTabControls;
    QString toolTip_;
    int defaultRowPx_ = 16;

    std::vector<CellRange> spans_;     // merged blocks of more than one cell
    std::vector<int32_t> spanOfCell_;  // index into spans_, -1 for none
    bool mergesDirty_ = false;
    int64_t mergePasses_ = 0, mergeComparisons_ = 0;
    bool refreshPending_ = false;
    bool syncing_ = false;
    bool afterDoubleClick_ = false;
    bool clicking_ = false;
    QString typedText_;
    int resizingCol_ = -1;
    int32_t pendingTopRow_ = -1;
    int resizeStartX_ = 0, resizeStartWidth_ = 0;
};

}  // namespace brv
