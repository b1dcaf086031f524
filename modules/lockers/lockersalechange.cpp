#include "lockersalechange.h"
#include "core/messages.h"
#include "database/datamodule.h"
#include "database/procedure.h"
#include "database/query.h"
#include "framework/recordform.h"
#include <QWidget>

namespace {
// What a locker holds of its sale: emptied on the row once the sale left the locker.
const QStringList kSaleFields{"SALE_DATE", "M_ID", "M_NAME", "M_IDNO", "M_TOPHONE", "PAY_CODE", "SALE_AMT", "IPGUM_AMT",
                              "IPGUM_YN"};
} // namespace

const QStringList &LockerKey()
{
    static const QStringList key{"SEASON_YEAR", "LOCATION", "AREA_ZONE", "LOCKER_TYPE", "LOCKER_NO"};
    return key;
}

TLockerSaleChange::TLockerSaleChange(TRecordForm *form)
    : m_form(form), m_procedure(std::make_unique<db::StoredProc>(DM()->dbsDB, QStringLiteral("PR_EHI020_03"))),
      m_query(std::make_unique<db::Query>(DM()->dbsDB))
{
}

TLockerSaleChange::~TLockerSaleChange() = default;

QString TLockerSaleChange::cell(int row, const QString &field) const
{
    return m_form->rows()->cell(row, m_form->fieldColumn(field));
}

bool TLockerSaleChange::call(int row, const QString &target, const QString &status)
{
    m_procedure->clearParams();
    m_form->setRowParams(m_procedure.get(), row, LockerKey());
    m_procedure->setParam("aLOCKER_NO_CHANGE", target);
    m_procedure->setParam("aeditstatus", status);
    // the sale as the screen read it: refused when another counter changed the locker since
    m_procedure->setRowVersion(m_form->rowVersion(row));
    if (!m_procedure->exec()) {
        ShowError(QStringLiteral("판매취소 오류") + m_procedure->lastError());
        return false;
    }
    for (const QString &field : kSaleFields)
        m_form->rows()->setCell(row, m_form->fieldColumn(field), QString());
    m_form->setRowVersion(row, m_procedure->rowVersionAfter());
    return true;
}

bool TLockerSaleChange::cancel(int row, const QString &target)
{
    if (!call(row, target, QStringLiteral("3")))
        return false;
    m_form->rows()->setCell(row, m_form->fieldColumn(QStringLiteral("USE_YN")), QStringLiteral("C"));
    return true;
}

bool TLockerSaleChange::move(int row, const QString &target)
{
    return call(row, target, QStringLiteral("4"));
}

bool TLockerSaleChange::mayMoveTo(int row, const QString &target, QWidget *numberInput) const
{
    // the new locker by the same key the change uses: the row's season, location, zone and type
    m_query->setSql(QStringLiteral("SELECT SALE_DATE, LOCKER_TYPE FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR "
                                   "AND LOCATION = :LOCATION AND AREA_ZONE = :AREA_ZONE AND LOCKER_TYPE = :LOCKER_TYPE "
                                   "AND LOCKER_NO = :LOCKER_NO"));
    for (const QString &field : LockerKey())
        m_query->bind(field, field == QLatin1String("LOCKER_NO") ? target : cell(row, field));
    if (!m_query->open()) {
        ShowError(QStringLiteral("에러내용:\r") + m_query->lastError());
        return false;
    }
    const bool found = m_query->next();
    const QString saleDate = found ? m_query->value(0) : QString();
    const QString type = found ? m_query->value(1) : QString();
    m_query->close();
    if (target.size() <= 2) {
        ShowError(QStringLiteral("변경 락카번호 입력을 확인하세요."));
        numberInput->setFocus();
        return false;
    }
    if (!saleDate.isEmpty()) {
        ShowError(QStringLiteral("이미 판매된 락카번호로는 변경이 불가합니다."));
        return false;
    }
    if (!found || type != cell(row, QStringLiteral("LOCKER_TYPE"))) {
        ShowError(QStringLiteral("변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"));
        return false;
    }
    return true;
}
