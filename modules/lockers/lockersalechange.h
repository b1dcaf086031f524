#pragma once
// TLockerSaleChange: the cancellation of a locker's sale and its move onto another locker, each a call
// of PR_EHI020_03 in a unit of work of its own, committed at once whatever else waits for Save. The
// locker goes by its key (LockerKey(), the fields of the screen's row) and by the ROW_VERSION the
// screen read it at: another counter's change since is refused. A failure is shown as "판매취소 오류"
// followed by the database's message and leaves the row as it was; on success the row holds the
// locker as the call left it (the sale's fields emptied, its new version).
//
// A move goes only onto a free locker of the same season, place, zone and type, with a number of
// three characters or more; mayMoveTo() tells the clerk why not in the system's words.
#include <QStringList>
#include <memory>

class QWidget;
class TRecordForm;
namespace db {
class Query;
class StoredProc;
}

// The fields a locker is found by, as the locker procedures take them ("A" + field).
const QStringList &LockerKey();

class TLockerSaleChange {
public:
    explicit TLockerSaleChange(TRecordForm *form);
    ~TLockerSaleChange();

    // target: the number typed as the new locker (normally empty for a cancellation).
    bool cancel(int row, const QString &target);
    bool move(int row, const QString &target);
    // Whether the row's sale may move onto locker target; a refused number takes the focus back to
    // numberInput.
    bool mayMoveTo(int row, const QString &target, QWidget *numberInput) const;

private:
    bool call(int row, const QString &target, const QString &status);
    QString cell(int row, const QString &field) const;

    TRecordForm *m_form;
    std::unique_ptr<db::StoredProc> m_procedure;   // PR_EHI020_03
    std::unique_ptr<db::Query> m_query;
};
