#pragma once
// Finding a stored item in the storage counter's list from the box above it: a ticket scanned at the
// release ("26-0000000906" as printed, or the number alone) finds the item of that number; any other
// text finds the owner's next item after the current row. Enter finds; Enter on an empty box moves on.
#include <QObject>
#include <functional>

class QLineEdit;
class TfrmEZI000;
class TSeasonField;

class TKeepFinder : public QObject {
public:
    TKeepFinder(TfrmEZI000 *screen, QLineEdit *box, const TSeasonField *season, int keepNoColumn, int nameColumn,
                std::function<void()> moveOn);

    // Shows the item the text names, the box ready for the next scan; false with the reason shown
    // when there is none (a ticket of another season included) or the row on screen cannot be left.
    bool find(const QString &typed) const;
    int savedRow(const QString &keepNo) const;   // the saved item of that number, -1 when none

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refuse(const QString &message) const;

    TfrmEZI000 *m_screen;
    QLineEdit *m_box;
    const TSeasonField *m_season;
    int m_keepNo, m_name;
    std::function<void()> m_moveOn;
};
