#include "eci050.h"
#include "stafffield.h"
#include "core/messages.h"
#include "database/database.h"
#include "framework/dialogs/lookupdialogs.h"
#include "framework/screenregistry.h"
#include "widgets/editgrid.h"
#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmECI050::TfrmECI050(QWidget *parent) : TfrmZZI010(parent)
{
    setObjectName(QStringLiteral("frmECI050"));
    setWindowTitle(QStringLiteral("직원예약 등록"));
    bbtSave->setText(QStringLiteral("예약(F2)"));
    dtpDate = conditions()->addDateEdit(QStringLiteral("dtpDate"), QStringLiteral("*예약일자"));
    dtpDate->showLongForm();

    lessons = new TDayLessonsPanel(this);
    rgrGrid = lessons->grid;
    detRemark = lessons->remark;
    QWidget *input = createInputPanel();
    reservations = new TStaffReservationsPanel(this);
    rgrGridYaeyak = reservations->grid;
    auto *top = new QHBoxLayout;
    top->addWidget(lessons, 3);
    top->addWidget(input, 2);
    auto *mainLayout = static_cast<QVBoxLayout *>(panMain->layout());
    mainLayout->addLayout(top, 3);
    mainLayout->addWidget(reservations, 2);

    connect(lessons, &TDayLessonsPanel::lessonShown, this, &TfrmECI050::showLesson);
    connect(staff, &TStaffField::staffChanged, reservations, &TStaffReservationsPanel::open);
    connect(reservations, &TStaffReservationsPanel::cancelClicked, this, &TfrmECI050::rgrGridYaeyakMarkerClick);
    setSearchMode(true);
}

QWidget *TfrmECI050::createInputPanel()
{
    auto *panel = new TFieldPanel(panMain, 1);
    panel->setObjectName(QStringLiteral("panInput"));
    panel->setFrameShape(QFrame::StyledPanel);
    detLectureItem = panel->addEdit(QStringLiteral("detLectureItem"), QStringLiteral("강습종목구분"));
    detLectureRec = panel->addEdit(QStringLiteral("detLectureRec"), QStringLiteral("강습접수구분"));
    detLectureDetail = panel->addEdit(QStringLiteral("detLectureDetail"), QStringLiteral("강습세부구분"));
    for (TEdit *e : {detLectureItem, detLectureRec, detLectureDetail}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    edtEmpNo = panel->addEdit(QStringLiteral("edtEmpNo"), QStringLiteral("사번"), QString(), 10);
    bbtEmpNo = panel->addLookupButton(edtEmpNo, QStringLiteral("bbtEmpNo"));
    wlbEmpName = panel->addLabel(QStringLiteral("wlbEmpName"), QString());

    // the persons with their unit beside them
    wneLectureCnt = panel->addNumericEdit(QStringLiteral("wneLectureCnt"), QStringLiteral("강습인원"), {}, 4);
    wneLectureCnt->setValue(0);
    panel->addUnit(wneLectureCnt, QStringLiteral("명"));

    edtRemark = panel->addEdit(QStringLiteral("edtRemark"), QStringLiteral("비고"), QString(), 500);
    for (QWidget *w : QWidgetList{edtEmpNo, wneLectureCnt, edtRemark}) {
        attachColouring(w);
        attachEnterMoves(w);
    }
    staff = new TStaffField(this, edtEmpNo, bbtEmpNo, wlbEmpName, wneLectureCnt);
    return panel;
}

void TfrmECI050::showLesson(const QStringList &names)
{
    detLectureItem->setText(names.value(0));
    detLectureRec->setText(names.value(1));
    detLectureDetail->setText(names.value(2));
}

QString TfrmECI050::yaeyakDate() const { return dtpDate->dateText(); }

void TfrmECI050::closeQueries()
{
    reservations->close();
    TfrmZZI010::closeQueries();
}

void TfrmECI050::search()
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    if (!(yaeyakDate() > today)) {
        refuse(dtpDate, QStringLiteral("지난일자[오늘일자 포함]는 예약할 수 없습니다"));
        return;
    }
    lessons->open(yaeyakDate());
    if (rgrGrid->rowCount() == 0) {
        refuse(dtpDate, QStringLiteral("선택하신 일자는 예약할 수 없습니다"));
        return;
    }
    setSearchMode(false);
    rgrGrid->setFocus();
}

void TfrmECI050::save()
{
    if (const QString problem = staff->problem(); !problem.isEmpty()) {
        refuse(edtEmpNo, problem);   // "사번" not entered, or no staff member's
        return;
    }
    if (wneLectureCnt->value() <= 0) {
        refuse(wneLectureCnt, enterFirst(QStringLiteral("강습인원")));
        return;
    }
    const int row = rgrGrid->currentRow();
    if (row < 0)
        return;
    const qint64 requested = wneLectureCnt->value();
    // The procedure checks, under the lesson's lock, that the staff member holds no place in it yet and
    // that the places are free (the database's counts). A refusal the screen could have told from what
    // it shows is the screen's own, at the input concerned; one it could not (another desk booked in
    // the meantime) is a failed reservation.
    QMap<QString, QWidget *> refusals{{QStringLiteral("선택한신 강습은 이미 예약이 되었습니다"), edtEmpNo}};
    if (lessons->shownFree(row) < requested)
        refusals.insert(QStringLiteral("예약가능 인원을 초과했습니다. 현재 가능한 강습인원은 ["), wneLectureCnt);
    showOutcome(m_call.reserve(lessons->lesson(row), staff->code(), wlbEmpName->text(), requested,
                               edtRemark->text()),
                QStringLiteral("예약이 정상적으로 처리되었습니다"), refusals);
}

void TfrmECI050::rgrGridYaeyakMarkerClick(int row)
{
    if (row < 0 || row >= rgrGridYaeyak->rowCount() || isSearchMode())
        return;
    SetStatusMessage(QString());
    if (!AskYesNo(QStringLiteral("정말 예약취소 하시겠습니까?")))
        return;
    QString reason;
    if (!InputCancelRemark(reason, this))
        reason.clear();   // closed without OK: cancelled all the same, without a reason
    // the reservation's own day, whatever day the picker shows
    showOutcome(m_call.cancel(reservations->reservation(row), staff->code(), reason),
                QStringLiteral("예약취소가 정상적으로 처리되었습니다"));
}

void TfrmECI050::showOutcome(const QString &error, const QString &done, const QMap<QString, QWidget *> &refusals)
{
    for (auto it = refusals.cbegin(); !error.isEmpty() && it != refusals.cend(); ++it)
        if (error.startsWith(it.key())) {
            refuse(it.value(), error);   // nothing changed: the lists stay as they are
            return;
        }
    if (error.isEmpty())
        ShowInfo(done);
    else
        ShowError(db::Database::saveFailedMessage(error));
    // the booked counts changed, and so did the staff member's reservations
    lessons->reopen();
    reservations->open(staff->code());
}

void TfrmECI050::cancel()
{
    TfrmZZI010::cancel();
    edtEmpNo->clear();   // its name and the reservations go with it
    wneLectureCnt->setValue(0);
    lessons->close();
}

REGISTER_SCREEN("ECI050", TfrmECI050)
