#include "ehi020.h"
#include "framework/screenregistry.h"
#include "lockercodes.h"
#include "core/messages.h"
#include <QDate>

namespace {
// A column of the locker kept hidden, titled by its field.
TField hiddenColumn(const QString &field, int width = 60) { return Column(field, field).hidden().readOnlyCell().width(width); }
} // namespace

TfrmEHI020::TfrmEHI020(QWidget *parent) : TfrmZZI090(parent)
{
    setObjectName("frmEHI020");
    setWindowTitle(QStringLiteral("시즌락카 판매/취소/변경"));
    panSale = new TLockerSaleArea(this);
    placeBesideGrid(panSale, 1, 0);

    // The grid: every column read-only, changed only through the sale area, whose inputs write their
    // values into the current row as they change.
    const QString sale = QStringLiteral("[ 판매정보 ]"), customer = QStringLiteral("[ 고객정보 ]"),
                  key = QStringLiteral("[ 키 관리 ]");
    TFieldTable fields{
        Condition("SEASON_YEAR", "시즌년도", BIND(edt_SeasonYear)).bytes(4),
        Condition("LOCATION", "위치", BIND(wcbLocation)),
        Condition("AREA_ZONE", "구역", BIND(wcbAreaZone)),
        Condition("LOCKER_TYPE", "TYPE", BIND(wcbLockerType)),
        Condition("LOCKER_NO", "락카번호", BIND(wcbLockerNo)).bytes(4),
        Condition("M_NAME", "고객명", BIND(wcbMname)).bytes(30),
        Condition("USE_YN", "판매여부", BIND(wcb_SaleYN)),
        ::Column("SEASON_YEAR", "시즌년도").readOnlyCell().width(60),
        ::Column("LOCATION", "위치").code("E0017").readOnlyCell().width(115),
        ::Column("AREA_ZONE", "구역").code("E0055").readOnlyCell().width(60),
        ::Column("LOCKER_TYPE", "TYPE").code("E0056").readOnlyCell().width(50),
        ::Column("LOCKER_NO", "락카번호").readOnlyCell().width(60),
        Field("UNIT_AMT", "일 반  요 금", BIND(wlbUnitAmt)).titled("UNIT_AMT").thousands().hidden().readOnlyCell().width(80)
            .group(sale),
        hiddenColumn("MEMBER_AMT", 80).thousands(),
        Field("SALE_DATE", "판 매  일 자", BIND(wmeSaleDate)).titled("판매일자").date().readOnlyCell().width(85).group(sale),
        Field("M_ID", "고객로그인ID ", BIND(edtMId)).titled("M_ID").bytes(30).hidden().readOnlyCell().group(customer),
        Field("M_NAME", "고객      성명", BIND(edtMName)).titled("고객명").bytes(10).readOnlyCell().group(customer),
        Field("M_IDNO", "고객주민번호", BIND(wmeMIdno)).titled("M_IDNO").mask("999999-9999999").personal().hidden()
            .readOnlyCell().width(100).group(customer),
        Field("M_TOPHONE", "고객   연락처", BIND(edtMTophone)).titled("M_TOPHONE").bytes(30).sql("FN_ZA010MS_04(M_TOPHONE)")
            .hidden().readOnlyCell().width(100).group(customer),
        Field("PAY_CODE", "입 금  구 분", BIND(wcbPayCode)).titled("입금구분").code("C0003").readOnlyCell().width(70).group(sale),
        Field("SALE_AMT", "판 매  금 액", BIND(wneSaleAmt)).titled("판매금액").digits(12).thousands().readOnlyCell().group(sale),
        Field("IPGUM_AMT", "입 금  금 액", BIND(wneIpgumAmt)).titled("입금금액").digits(12).thousands().readOnlyCell().group(sale),
        hiddenColumn("IPGUM_YN", 40),
        Field("ASSURANCE_AMT", "보 증  금 액", BIND(wneAssuranceAmt)).titled("보증금").digits(12).thousands().readOnlyCell()
            .width(70).group(key),
        Field("KEY_RECEIPT_DATE", "키 수령일자", BIND(wmeKeyReceiptDate)).titled("수령일자").date().readOnlyCell().width(85)
            .group(key),
        Field("KEY_RESTORE_DATE", "키 반납일자", BIND(wmeKeyRestoreDate)).titled("반납일자").date().readOnlyCell().width(85)
            .group(key),
        ::Column("DC_REMARKS", "DC Remaks").readOnlyCell().width(90),
        Field("USE_YN", "사 용  여 부", BIND(wcbUseYn)).titled("사용여부").code({"", "Y", "N"}, {"", "Y", "N"}).readOnlyCell()
            .width(60).group(key),
    };
    // the card payment approval of a sale: carried with the row, never edited here
    for (const char *f : {"TERMINAL_ID", "APPROVAL_NO", "APPROVAL_TIME", "ACQUIRE_CODE", "CARD_ISSUER", "RESULT",
                          "RESULT_MSG", "STATUS_FLAG", "FAPPSTATE", "FRESERVESTATE", "FCOMPLETECODE", "FBANK",
                          "CARD_SEQ_NO", "CARD_JOIN_NO"})
        fields << hiddenColumn(QLatin1String(f));
    fields << Version();
    setFields(fields, panSale->form(), TLockerSaleArea::fieldOrder());
    edt_SeasonYear->setText(QString::number(QDate::currentDate().year()));
    FillLockerConditions(wcbLocation, wcbAreaZone, wcbLockerType, wcb_SaleYN);
    panSale->takeInputs();
    bbtAdd->hide();
    bbtDelete->hide();

    // the parts' controls under the counter's names
    bbtSaleRegist = panSale->bbtSaleRegist, bbtLockerKey = panSale->bbtLockerKey, panNotice = panSale->notice;
    wlbCurrentLocker = panNotice->wlbCurrentLocker, edtChangeLocker = panNotice->edtChangeLocker;
    bbtSaleCancel = panNotice->bbtSaleCancel, bbtChange = panNotice->bbtChange;
    bbtSaleArea = addButton("bbtSaleArea", QStringLiteral("판매관리(F5)"));
    connect(bbtSaleArea, &QPushButton::clicked, panSale, &TLockerSaleArea::toggle);
    connect(bbtSaleRegist, &QPushButton::clicked, this, &TfrmEHI020::bbtSaleRegistClick);
    connect(bbtLockerKey, &QPushButton::clicked, this, &TfrmEHI020::bbtLockerKeyClick);
    connect(bbtSaleCancel, &QPushButton::clicked, this, &TfrmEHI020::bbtSaleCancelClick);
    connect(bbtChange, &QPushButton::clicked, this, &TfrmEHI020::bbtChangeClick);
    // The counter's keys, wherever the focus is: the sale and the key open the area when it is closed;
    // the cancellation and the change act only while the notice box of a sold locker is shown.
    addButtonKey(bbtSaleArea, Qt::Key_F5);
    addButtonKey(bbtSaleRegist, Qt::Key_F6, panSale);
    addButtonKey(bbtLockerKey, Qt::Key_F7, panSale);
    addButtonKey(bbtSaleCancel, Qt::Key_F9);
    addButtonKey(bbtChange, Qt::Key_F10);

    QString where = QStringLiteral("FROM EH020MS WHERE SEASON_YEAR = :SEASON_YEAR");
    for (const char *f : {"LOCATION", "AREA_ZONE", "LOCKER_TYPE", "LOCKER_NO", "M_NAME", "USE_YN"})
        where += QStringLiteral(" AND (%1 = :%1 OR CAST(:%1 AS VARCHAR(30)) IS NULL)").arg(QLatin1String(f));
    setLoadQuery(where + QStringLiteral(" ORDER BY SEASON_YEAR, TO_NUMBER(LOCKER_NO)"));
    prcProc->setProcedure("PR_EHI020_01");
    setSearchAfterSave(true);   // the stored row shown again, personal data masked
}

QList<QWidget *> TfrmEHI020::saleInputs() const { return panSale->inputs(); }

// ---- the row, search, save, cancel --------------------------------------------------------

void TfrmEHI020::ShowRow()
{
    TfrmZZI090::ShowRow();
    panSale->lockInputs();
}

void TfrmEHI020::search()
{
    TfrmZZI090::search();
    m_saleRows.clear();
    panNotice->hide();
}

// A row a sale was registered on goes as a new sale: the database refuses it when the locker was sold
// meanwhile. Any other row carries changes of the sale (or of the key) as it was read.
bool TfrmEHI020::ExecuteRow()
{
    if (m_saleRows.contains(savingRowId()))
        prcProc->setParam("AEDITSTATUS", QStringLiteral("2"));
    return TfrmZZI090::ExecuteRow();
}

// The rows were read again: none holds a sale registered on this screen any more.
void TfrmEHI020::AfterSave()
{
    m_saleRows.clear();
    ShowRow();
}

void TfrmEHI020::cancel()
{
    TfrmZZI090::cancel();
    if (!isSearchMode())
        return;
    m_saleRows.clear();
    ShowRow();
    panSale->reset();
    wcbMname->clear();
}

bool TfrmEHI020::validateRows()
{
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (m_saleRows.contains(rowId(row)) && !panSale->checkSale(row))
            return false;
    return true;
}

// ---- the sale area and the notice box ---------------------------------------------------------

void TfrmEHI020::bbtSaleRegistClick()
{
    const int row = rgrGrid->currentRow();
    if (beginAction(bbtSaleRegist) && row >= 0 && panSale->startSale())
        m_saleRows.insert(rowId(row));
}

void TfrmEHI020::bbtLockerKeyClick()
{
    if (beginAction(bbtLockerKey) && rgrGrid->currentRow() >= 0)
        panSale->startKey();
}

// The sale is gone from the database: the row shows it so, and nothing buffered for it can bring the
// sale back on the next Save.
void TfrmEHI020::saleGone(int row)
{
    m_saleRows.remove(rowId(row));
    rowStoredApart(row);
}

void TfrmEHI020::bbtSaleCancelClick()
{
    const int row = rgrGrid->currentRow();
    if (beginAction(bbtSaleCancel) && row >= 0 && panNotice->cancelSale(row))
        saleGone(row);
}

// The sale moved: the screen starts again and finds the lockers as they now are.
void TfrmEHI020::bbtChangeClick()
{
    const int row = rgrGrid->currentRow();
    if (!beginAction(bbtChange) || row < 0 || !panNotice->moveSale(row))
        return;
    saleGone(row);
    cancel();
    if (isSearchMode())
        search();
}

REGISTER_SCREEN("EHI020", TfrmEHI020)
