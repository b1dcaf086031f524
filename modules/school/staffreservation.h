#pragma once
// PR_ECI050_01, a staff member's place in a lesson: a reservation (edit status "1") or its cancellation
// ("2"), each one call in a unit of work of its own under the wait cursor, committed or rolled back.
// The database checks again under the lesson's lock that the staff member holds no place in it yet and
// that the places are free; the answers are the call's error, empty when committed.
#include <QHash>
#include <QString>
#include <memory>

namespace db { class StoredProc; }

// A lesson on a day: the day "yyyymmdd" and the lesson's three codes (item, receipt kind, detail).
struct TLessonKey {
    QString day, item, rec, detail;
};

class TStaffReservationCall {
public:
    TStaffReservationCall();
    ~TStaffReservationCall();

    QString reserve(const TLessonKey &lesson, const QString &empNo, const QString &empName, qint64 persons,
                    const QString &remark);
    QString cancel(const TLessonKey &lesson, const QString &empNo, const QString &reason);

private:
    QString call(const TLessonKey &lesson, const QString &empNo, QHash<QString, QString> params);
    std::unique_ptr<db::StoredProc> m_procedure;
};
