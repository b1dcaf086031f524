#pragma once
// ECI050 직원예약 등록: reserves places in a lesson of a coming day within its capacity, and lists and
// cancels one staff member's coming reservations. Each reservation and cancellation is one call of
// PR_ECI050_01 in a unit of work of its own; the database checks capacity and repeats under a lock.
#include "framework/zzi010.h"
#include "lessonlists.h"
#include "staffreservation.h"
#include <QMap>

class TStaffField;

class TfrmECI050 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmECI050(QWidget *parent = nullptr);

    // The reservation day, "yyyymmdd" of the date picker.
    QString yaeyakDate() const;

    TDateEdit *dtpDate;
    TDayLessonsPanel *lessons;
    TEditGrid *rgrGrid;          // the day's lessons: names, booked count (hidden: capacity, remark, codes)
    QPlainTextEdit *detRemark;
    TEdit *detLectureItem, *detLectureRec, *detLectureDetail;
    TEdit *edtEmpNo;
    QPushButton *bbtEmpNo;
    TLabel *wlbEmpName;
    TStaffField *staff;
    TNumericEdit *wneLectureCnt;
    TEdit *edtRemark;
    TStaffReservationsPanel *reservations;
    TEditGrid *rgrGridYaeyak;    // the staff member's reservations from today on, after the marker column

    // Column positions in the two lists.
    using LectureColumn = TDayLessonsPanel::Column;
    using YaeyakColumn = TStaffReservationsPanel::Column;
    using enum TDayLessonsPanel::Column;
    using enum TStaffReservationsPanel::Column;

public slots:
    void rgrGridYaeyakMarkerClick(int row);   // a click on the row's "예약취소" cell

protected:
    void search() override;
    void save() override;
    void cancel() override;
    void closeQueries() override;

private:
    QWidget *createInputPanel();
    void showLesson(const QStringList &names);
    // What the call answered: done, or the error box, both lists read again; a refusal beginning with a
    // key of refusals is shown at that input instead, the lists left as they are.
    void showOutcome(const QString &error, const QString &done, const QMap<QString, QWidget *> &refusals = {});
    TStaffReservationCall m_call;
};
