#pragma once
// The grid-row object behind the main window's Insert Row and Delete Row pop-up commands for the
// height-increment list. The height-increment window sets the record and the row before it shows the
// pop-up; the window redraws its grid afterwards. One instance for the whole run (GridControl()).
#include <cstdint>

namespace brv {

class claDataLocal;

class ClaGridControl {
public:
    // The site record whose height-increment list is edited.
    claDataLocal* Record = nullptr;
    // The grid row at which a row is inserted or deleted; grid row n shows list row n.
    int16_t SelectedRow = 0;

    // An empty row (height 0, kind 0) at SelectedRow, the rows from there on one further down; beyond
    // the list's end the empty row is appended. A full list (800 rows) takes no row: error 9, nothing
    // changes.
    void InsertCells();
    // The row at SelectedRow is removed and the later rows move up one. A row outside the list (the
    // empty row shown under it, or an empty list) deletes nothing.
    void DeleteCells();

private:
    void InsertRow();
    void DeleteRow();
};

}  // namespace brv
