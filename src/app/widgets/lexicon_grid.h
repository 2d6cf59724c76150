#pragma once

#include <QTableView>

namespace lexorama::app {

class LexiconTableModel;

/// A data grid over a record table: the selected row follows the table's cursor and clicking a
/// row moves the cursor. Ctrl+click marks or unmarks a record, Shift+click marks the records
/// from the cursor to the clicked row; plain clicks and moves keep the marks. With Ctrl each
/// wheel step moves the cursor one record (the plain wheel scrolls), so that a handler of
/// wheelStepped can mark or unmark record after record.
class LexiconGrid : public QTableView {
    Q_OBJECT

public:
    explicit LexiconGrid(QWidget *parent = nullptr);

    void setTableModel(LexiconTableModel *model);
    LexiconTableModel *tableModel() const { return model_; }
    /// Fits the columns to their titles and to the rows in sight; with fill, they then stretch
    /// to fill the grid.
    void autoSizeColumns(bool fill = true);

signals:
    /// A wheel step, before the grid scrolls or moves for it; down is towards the end.
    void wheelStepped(bool down, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void followCursor(int row);
    void currentRowChanged(const QModelIndex &current);
    /// Whole wheel steps in delta together with what smaller deltas left over before (high
    /// resolution wheels and touchpads send a step in parts); negative is towards the end.
    int wheelSteps(int delta);

    LexiconTableModel *model_ = nullptr;
    bool following_ = false;
    int wheelRest_ = 0; // part of a step, in eighths of a degree
};

} // namespace lexorama::app
