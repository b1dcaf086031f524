#include "eci080.h"
#include "framework/screenregistry.h"
#include "schoolfields.h"
#include "framework/fieldlookups.h"
#include "widgets/countmatrix.h"
#include <QPushButton>

namespace {
const QStringList kDisciplines = {QStringLiteral("스키"), QStringLiteral("보드"), QStringLiteral("유아")};
const QStringList kTimes = {QStringLiteral("오전"), QStringLiteral("오후"), QStringLiteral("야간"), QStringLiteral("새벽")};
const QStringList kDisciplineFields = {"SKI", "BOARD", "BABY"};
const QStringList kTimeFields = {"AM", "PM", "NT", "DN"};
const QStringList kDisciplineNames = {"Ski", "Board", "Baby"};
const QStringList kTimeNames = {"Am", "Pm", "Nt", "Dn"};

// A matrix of the twelve counts of pupils or of instructors by discipline and time of day, and the
// hidden grid columns it shows, appended to fields in the matrix's order: field + discipline + time
// ("TRAINER_CNT_SKI_AM"), titled "강습생수(스키)(오전)"; its inputs are named input + discipline + time
// ("wneTrainerCntSkiAm").
TCountMatrix *countMatrix(const QString &caption, const QString &field, const QString &title, const QString &input,
                          TFieldTable *fields)
{
    auto *matrix = new TCountMatrix(caption, kDisciplines, kTimes, 5, QStringLiteral("명"));
    matrix->setObjectName(QStringLiteral("mtx") + input.mid(3));
    QStringList names, inputs;
    for (int d = 0; d < kDisciplines.size(); ++d)
        for (int t = 0; t < kTimes.size(); ++t) {
            names << field + kDisciplineFields[d] + '_' + kTimeFields[t];
            inputs << input + kDisciplineNames[d] + kTimeNames[t];
            *fields << Column(names.last(), QString("%1(%2)(%3)").arg(title, kDisciplines[d], kTimes[t])).hidden();
        }
    matrix->setCellNames(inputs);
    BindByUserProperty(matrix, names);
    return matrix;
}
} // namespace

TfrmECI080::TfrmECI080(QWidget *parent) : TfrmEZI000(parent)
{
    setWindowTitle(QStringLiteral("제휴단체강습 등록"));
    TFieldTable fields{
        Condition("EVENT_NO", "*제휴단체번호", BIND(edtEventNo)).bytes(10).lookup(BIND(bbtEventNo)),
        Field("LECTURE_DATE", "*강습일자", BIND(wmeLectureDate)).date().key().width(100),
    };
    mtxTrainerCnt = countMatrix("강습생", "TRAINER_CNT_", "강습생수", "wneTrainerCnt", &fields);
    mtxTrainerCnt->cell(1, 2)->setObjectName("wneTrainerCntBoardAmNt");   // the board night pupils, so named
    mtxLecturerCnt = countMatrix("강사", "LECTURER_CNT_", "강사수", "wneLecturerCnt", &fields);
    fields << Version();
    setFields(fields);
    wlbEventNo = conditions()->addLabel("wlbEventNo", QString());
    body()->newLine();
    body()->addControl(QString(), mtxTrainerCnt, 3);
    body()->addControl(QString(), mtxLecturerCnt, 3);

    event = new TEventField(edtEventNo, bbtEventNo, wlbEventNo);
    event->setLeaveGuard([this] { return IsLeavingForCancel(this); });
    connect(event, &TEventField::chosen, this, &TfrmECI080::bbtSearchClick);
    // listed by day, so the reload after a save comes back to the same day
    setLoadQuery("FROM EC080MS WHERE EVENT_NO = :EVENT_NO ORDER BY EC080MS.LECTURE_DATE");
    prcSaveData->setProcedure("PR_ECI080_01");
    setRowLeaveChecks(true);
    setOpenRecordAfterSave(true);
}

void TfrmECI080::search()
{
    const QString problem = event->problem();
    if (!problem.isEmpty()) {
        refuse(edtEventNo, problem);
        return;
    }
    TfrmEZI000::search();
}

// One row per lesson day of the partner group.
bool TfrmECI080::validateRow()
{
    const int row = rgrGrid->currentRow();
    if (row < 0 || isLoadedRow(row) || !IsDuplicateKey())
        return true;
    return refuse(wmeLectureDate, QStringLiteral("기존 등록된 자료와 중복됩니다. 다시 입력하십시오."));
}

REGISTER_SCREEN("ECI080", TfrmECI080)
