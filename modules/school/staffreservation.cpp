#include "staffreservation.h"
#include "database/datamodule.h"
#include "database/procedure.h"
#include "framework/unitofwork.h"

TStaffReservationCall::TStaffReservationCall()
    : m_procedure(std::make_unique<db::StoredProc>(DM()->dbsDB, QStringLiteral("PR_ECI050_01")))
{
}

TStaffReservationCall::~TStaffReservationCall() = default;

QString TStaffReservationCall::reserve(const TLessonKey &lesson, const QString &empNo, const QString &empName,
                                       qint64 persons, const QString &remark)
{
    return call(lesson, empNo,
                {{"AEMP_NAME", empName}, {"AYAEYAK_CNT", QString::number(persons)}, {"AREMARK", remark},
                 {"AEDITSTATUS", "1"}});
}

QString TStaffReservationCall::cancel(const TLessonKey &lesson, const QString &empNo, const QString &reason)
{
    return call(lesson, empNo, {{"ACANCEL_REMARK", reason}, {"AEDITSTATUS", "2"}});
}

QString TStaffReservationCall::call(const TLessonKey &lesson, const QString &empNo, QHash<QString, QString> params)
{
    params.insert({{"AYAEYAK_DATE", lesson.day},
                   {"ALECTURE_ITEM_GUBUN", lesson.item},
                   {"ALECTURE_REC_GUBUN", lesson.rec},
                   {"ALECTURE_DETAIL_GUBUN", lesson.detail},
                   {"AEMP_NO", empNo}});
    return CallInOwnUnit(*m_procedure, params);
}
