#pragma once
// Finding a stored item in the storage counter's list from the box above it: a ticket scanned at the
// release ("26-0000000906" as printed, or the number alone) finds the item of that number; any other
// text finds the owner's next item after the current row.
#include <QString>

class QLineEdit;
class TfrmEZI000;

class TKeepFinder {
public:
    TKeepFinder(TfrmEZI000 *screen, QLineEdit *box, int keepNoColumn, int nameColumn)
        : m_screen(screen), m_box(box), m_keepNo(keepNoColumn), m_name(nameColumn) {}

    // Shows the item the text names, the box ready for the next scan; false with the reason shown
    // when there is none (a ticket of another season included) or the row on screen cannot be left.
    bool find(const QString &typed, const QString &season) const;
    int savedRow(const QString &keepNo) const;   // the saved item of that number, -1 when none

private:
    bool refuse(const QString &message) const;

    TfrmEZI000 *m_screen;
    QLineEdit *m_box;
    int m_keepNo, m_name;
};
