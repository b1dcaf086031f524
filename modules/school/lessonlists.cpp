#include "lessonlists.h"
#include "reportparts.h"
#include "database/datamodule.h"
#include "framework/unitofwork.h"
#include "framework/zzi000.h"
#include "widgets/editgrid.h"
#include <QPlainTextEdit>
#include <QVBoxLayout>

using schoolreports::kCodeGroups;

namespace {

// The lesson's three names as the lists select them.
QString lessonNames()
{
    return schoolreports::codeLabels(schoolreports::kLessonCodes, QString(), QStringLiteral("_NAME"));
}

void bindCodeGroups(db::Query &query)
{
    for (auto it = kCodeGroups.begin(); it != kCodeGroups.end(); ++it)
        if (query.hasParam(it.key()))
            query.bind(it.key(), it.value());
}

// A read-only list of the box.
TEditGrid *addList(QGroupBox *box, const QString &name)
{
    auto *grid = new TEditGrid(box);
    grid->setReadOnly();
    grid->setObjectName(name);
    return grid;
}

// The lesson's three names, then (after the list's own columns) its three codes hidden.
void addLessonColumns(TEditGrid *grid)
{
    for (const char *title : {"강습종목", "강습접수", "강습세부"})
        grid->addColumn(QString::fromUtf8(title), TColumn::Text, 100);
}

void addLessonCodeColumns(TEditGrid *grid)
{
    for (const char *title : {"강습종목구분", "강습접수구분", "강습세부구분"})
        grid->addColumn(QString::fromUtf8(title), TColumn::Text, 40).hidden();
    grid->applyColumns();
}

} // namespace

// ---- the day's lessons ---------------------------------------------------------------------

TDayLessonsPanel::TDayLessonsPanel(TfrmZZI000 *screen)
    : QGroupBox(QStringLiteral("강습 현황"), screen->panMain), m_screen(screen)
{
    setObjectName(QStringLiteral("panLecture"));
    auto *layout = new QVBoxLayout(this);
    grid = addList(this, QStringLiteral("rgrGrid"));
    addLessonColumns(grid);
    grid->addColumn(QStringLiteral("강습예약인원"), TColumn::Number, 90);
    grid->addColumn(QStringLiteral("예약가능인원"), TColumn::Number, 90).hidden();
    grid->addColumn(QStringLiteral("비고"), TColumn::Text, 100).hidden();
    addLessonCodeColumns(grid);
    layout->addWidget(grid, 1);

    auto *remarkBox = new QGroupBox(QStringLiteral("비고"), this);
    remarkBox->setObjectName(QStringLiteral("panRemark"));
    auto *remarkLayout = new QVBoxLayout(remarkBox);
    remark = new QPlainTextEdit(remarkBox);
    remark->setObjectName(QStringLiteral("detRemark"));
    remark->setReadOnly(true);
    remark->setFixedHeight(60);
    remarkLayout->addWidget(remark);
    layout->addWidget(remarkBox);

    screen->qryQuery->setSql(QStringLiteral(
        "SELECT %1, YAEYAK_CNT, YAEYAK_ABILITY_CNT, REMARK, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN "
        "  FROM (SELECT T1.LECTURE_ITEM_GUBUN, T1.LECTURE_REC_GUBUN, T1.LECTURE_DETAIL_GUBUN, "
        "               NVL(T2.YAEYAK_CNT, 0) AS YAEYAK_CNT, T1.YAEYAK_ABILITY_CNT, T1.REMARK "
        "          FROM EC040MS T1 "
        "          LEFT JOIN (SELECT LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, "
        "                            SUM(YAEYAK_CNT) AS YAEYAK_CNT "
        "                       FROM EC050MS "
        "                      WHERE YAEYAK_DATE = :YAEYAK_DATE "
        "                      GROUP BY LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN) T2 "
        "            ON T1.LECTURE_ITEM_GUBUN   = T2.LECTURE_ITEM_GUBUN "
        "           AND T1.LECTURE_REC_GUBUN    = T2.LECTURE_REC_GUBUN "
        "           AND T1.LECTURE_DETAIL_GUBUN = T2.LECTURE_DETAIL_GUBUN "
        "         WHERE T1.YAEYAK_DATE = :YAEYAK_DATE) T "
        " ORDER BY LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN")
                                  .arg(lessonNames()));
    connect(grid, &TEditGrid::currentRowChanged, this, [this](int current, int) { show(current); });
}

void TDayLessonsPanel::open(const QString &day)
{
    m_day = day;
    db::Query &query = *m_screen->qryQuery;
    bindCodeGroups(query);
    query.bind(QStringLiteral("YAEYAK_DATE"), day);
    if (!LoadGridRows(query, grid))
        m_screen->SetStatusMessage(query.lastError());
    if (grid->rowCount() > 0)
        grid->setCurrentRow(0);
    show(grid->currentRow());
}

void TDayLessonsPanel::reopen()
{
    const int row = grid->currentRow();
    open(m_day);
    if (row >= 0 && row < grid->rowCount())
        grid->setCurrentRow(row);
}

void TDayLessonsPanel::close()
{
    m_screen->qryQuery->close();
    grid->clearRows();
    show(-1);
}

TLessonKey TDayLessonsPanel::lesson(int row) const
{
    return {m_day, grid->cell(row, LcItem), grid->cell(row, LcRec), grid->cell(row, LcDetail)};
}

qint64 TDayLessonsPanel::shownFree(int row) const
{
    return grid->cell(row, LcCapacity).toLongLong() - grid->cell(row, LcBooked).toLongLong();
}

void TDayLessonsPanel::show(int row)
{
    const bool any = row >= 0 && row < grid->rowCount();
    remark->setPlainText(any ? grid->cell(row, LcRemark) : QString());
    emit lessonShown(any ? QStringList{grid->cell(row, LcItemName), grid->cell(row, LcRecName),
                                       grid->cell(row, LcDetailName)}
                         : QStringList());
}

// ---- the staff member's reservations -------------------------------------------------------

TStaffReservationsPanel::TStaffReservationsPanel(TfrmZZI000 *screen)
    : QGroupBox(QStringLiteral("예약현황"), screen->panMain), m_screen(screen),
      m_query(std::make_unique<db::Query>(DM()->dbsDB))
{
    setObjectName(QStringLiteral("panYaeyak"));
    auto *layout = new QVBoxLayout(this);
    grid = addList(this, QStringLiteral("rgrGridYaeyak"));
    grid->addColumn(QString(), TColumn::Text, 70);
    grid->addColumn(QStringLiteral("예약일자"), TColumn::Text, 90);
    addLessonColumns(grid);
    grid->addColumn(QStringLiteral("강습인원"), TColumn::Number, 70);
    addLessonCodeColumns(grid);
    layout->addWidget(grid);

    m_query->setSql(QStringLiteral(
        "SELECT SUBSTR(YAEYAK_DATE,1,4) || '-' || SUBSTR(YAEYAK_DATE,5,2) || '-' || SUBSTR(YAEYAK_DATE,7,2) AS YAEYAK_DATE, "
        "       %1, YAEYAK_CNT, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN "
        "  FROM EC050MS "
        " WHERE YAEYAK_DATE  >= TO_CHAR(SYSDATE(), 'YYYYMMDD') "
        "   AND TRIM(EMP_NO) = :EMP_NO "
        " ORDER BY 1, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN")
                        .arg(lessonNames()));
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == YcMarker)
            emit cancelClicked(index.row());
    });
}

TStaffReservationsPanel::~TStaffReservationsPanel() = default;

void TStaffReservationsPanel::open(const QString &empNo)
{
    if (empNo.isEmpty()) {
        close();
        return;
    }
    bindCodeGroups(*m_query);
    m_query->bind(QStringLiteral("EMP_NO"), empNo);
    if (!LoadGridRows(*m_query, grid, QStringLiteral("예약취소")))
        m_screen->SetStatusMessage(m_query->lastError());
}

void TStaffReservationsPanel::close()
{
    m_query->close();
    grid->clearRows();
}

TLessonKey TStaffReservationsPanel::reservation(int row) const
{
    QString day = grid->cell(row, YcDate);
    day.remove(QLatin1Char('-'));
    return {day, grid->cell(row, YcItem), grid->cell(row, YcRec), grid->cell(row, YcDetail)};
}
