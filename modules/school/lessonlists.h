#pragma once
// The two lists of the staff lesson reservation (ECI050), each a titled box with its query: the lessons
// of a day with their booked counts, and a staff member's coming reservations. A list that cannot be
// read stays empty and the screen's status line says why.
#include "staffreservation.h"
#include <QGroupBox>
#include <memory>

class QPlainTextEdit;
class TEditGrid;
class TfrmZZI000;
namespace db { class Query; }

// "강습 현황": one row per lesson of the day open to staff, its names and booked count shown (its
// capacity, remark and codes hidden), read from the screen's query; below, the current lesson's remark.
class TDayLessonsPanel : public QGroupBox {
    Q_OBJECT
public:
    enum Column { LcItemName, LcRecName, LcDetailName, LcBooked, LcCapacity, LcRemark, LcItem, LcRec, LcDetail };
    explicit TDayLessonsPanel(TfrmZZI000 *screen);

    void open(const QString &day);   // on the first lesson
    void reopen();                   // the same day again, on the lesson it was on
    void close();
    TLessonKey lesson(int row) const;
    // The places free as the list shows them (negative when the capacity was lowered below the booked).
    qint64 shownFree(int row) const;

    TEditGrid *grid;             // rgrGrid
    QPlainTextEdit *remark;      // detRemark

signals:
    void lessonShown(const QStringList &names);   // the current lesson's three names (none: empty)

private:
    void show(int row);
    TfrmZZI000 *m_screen;
    QString m_day;
};

// "예약현황": the staff member's reservations from today on (today's too, though none can be made for
// today), each after a "예약취소" cell; a click on that cell asks to cancel the reservation.
class TStaffReservationsPanel : public QGroupBox {
    Q_OBJECT
public:
    enum Column { YcMarker, YcDate, YcItemName, YcRecName, YcDetailName, YcCount, YcItem, YcRec, YcDetail };
    explicit TStaffReservationsPanel(TfrmZZI000 *screen);
    ~TStaffReservationsPanel() override;

    void open(const QString &empNo);   // an empty number lists nothing
    void close();
    TLessonKey reservation(int row) const;   // its own day

    TEditGrid *grid;             // rgrGridYaeyak

signals:
    void cancelClicked(int row);

private:
    TfrmZZI000 *m_screen;
    std::unique_ptr<db::Query> m_query;
};
