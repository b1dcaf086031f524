#include "ebi050.h"
#include "keepfinder.h"
#include "keepoutdate.h"
#include "keepticket.h"
#include "core/messages.h"
#include "core/utils.h"
#include "framework/screenregistry.h"
#include <QGroupBox>
#include <QPushButton>

namespace {
const QString kLossBox = QStringLiteral("보관증 분실시 확인 질문/답변");
// Positions of the grid columns, in the order of the field table.
enum { cKeepNo, cStat, cInDate, cOutDate, cGuestNo, cGuestName, cKeepKind, cEquip, cEquipName, cEquipNameEtc,
       cNativeNo, cPoles, cPolesName, cMemberNo, cKeepName, cZip, cAddr1, cAddr2, cTel, cMobile, cBoxNo, cRemark,
       cQuestion, cAnswer, cColumnCount };
} // namespace

TfrmEBI050::TfrmEBI050(QWidget *parent, const QString &printerPort)
    : TfrmTicketCounter(parent, printerPort, QStringLiteral("보관증"), QStringLiteral("보관증 재발급"))
{
    setWindowTitle(QStringLiteral("장비 보관/불출 작업"));
    setFields({
        Condition("SEASON_GUBUN", "*시즌", BIND(edtSeason)).bytes(2).lookup(BIND(bbtSeason)),
        Condition("AREA_GUBUN", "*지역구분", BIND(cboArea)).code("E0017"),
        Field("KEEP_NO", "보관번호", BIND(wlbKeepNo)).sql("TO_CHAR(KEEP_NO, 'FM0000000000')").width(100),
        Column("KEEP_STAT", "보관상태").code("E0015").width(90),
        Field("IPGO_DATE", "입고일자", BIND(wmeKeepInDate)).date().captioned("*입고일").width(90),
        Field("CHULGO_DATE", "출고일자", BIND(wmeKeepOutDate)).mask("9999-99-99").showsDate().captioned("출고일").width(90),
        Field("GUEST_NO", "우대번호", BIND(edtKeepWoodaeNo)).bytes(10),
        // the guest name belongs to the number: one typed but not found is refused before anything else
        Field("GUEST_NAME", "우대명", BIND(wlbKeepWoodaeNo)).captioned({}).thenCheck([this] {
            return edtKeepWoodaeNo->text().isEmpty() || !wlbKeepWoodaeNo->text().isEmpty()
                || refuse(edtKeepWoodaeNo, enterCorrectly("우대번호"));
        }),
        Field("KEEP_GUBUN", "*보관구분", BIND(cboKeep)).code("E0016"),
        Field("EQUIP_GUBUN", "*장비구분", BIND(cboKeepEquip)).code("E0009"),
        Field("EQUIP_NAME_GUBUN", "*장비명", BIND(cboKeepEquipName)).code("E0021"),
        Field("EQUIP_NAME_ETC", "장비명기타", BIND(edtKeepEquipNameEtc)).bytes(40),
        Field("NATIVE_NO", "*고유번호", BIND(edtKeepEquipID)).bytes(40),
        Field("POELS_YN", "폴유무", BIND(cboKeepPoles)).code({"Y", "N"}, {QStringLiteral("유"), QStringLiteral("무")}),
        Field("POELS_NAME", "폴명", BIND(edtKeepPolesName)).bytes(40),
        Field("MEMBER_NO", "회원번호", BIND(edtKeepMemberNo)).bytes(10).lookup(BIND(bbtKeepMemberNo)),
        Field("KEEP_NAME", "*보관자명", BIND(edtKeepName)).bytes(30),
        Field("ZIP_CODE", "우편번호", BIND(wmeKeepZipCode)).mask("999-999").captioned("주소").newLine()
            .lookup(BIND(bbtKeepZipCode)),
        Field("ADDR1", "주소1", BIND(edtKeepAddr1)).captioned({}).readOnly(),
        Field("ADDR2", "주소2", BIND(wlbKeepAddr2)).captioned({}).bytes(60),
        Field("TEL_NO", "*연락처(자택)", BIND(edtKeepTel)).bytes(20),
        Field("MOBILE_NO", "연락처(핸드폰)", BIND(edtKeepMobile)).bytes(20),
        Field("KEEP_BOX_NO", "*보관함번호", BIND(edtKeepBoxNo)).bytes(10),
        Field("REMARK", "비고", BIND(edtKeepRemark)).bytes(60),
        Field("CONF_QUESTION", "질문", BIND(edtKeepLossQuestion)).bytes(80).group(kLossBox),
        Field("CONF_ANSWER", "답변", BIND(edtKeepLossAnswer)).bytes(80).group(kLossBox),
        Version(),
    });
    setCheckOrder({"GUEST_NAME", "KEEP_GUBUN", "EQUIP_GUBUN", "EQUIP_NAME_GUBUN", "NATIVE_NO", "IPGO_DATE"});
    for (int c = cOutDate + 1; c < cColumnCount; ++c)
        grid()->column(c).hidden();
    grid()->applyColumns();
    edtSeason->setMaximumWidth(60);
    wlbSeason = new TLabel;   // the season's name, right beside its field
    wlbSeason->setObjectName("wlbSeason");
    wlbSeason->setFrameShape(QFrame::StyledPanel);
    wlbSeason->setMinimumWidth(120);
    conditions()->addBeside(edtSeason, wlbSeason);
    m_season = new TSeasonField(edtSeason, bbtSeason, wlbSeason, cboArea);
    grpKeepLoss = qobject_cast<QGroupBox *>(edtKeepLossQuestion->parentWidget());
    grpKeepLoss->setObjectName("grpKeepLoss");

    TStatusButtons *status = addStatusButtons(cStat);
    sbtKeepIn = status->add(body(), "sbtKeepIn", "보관[F5]", "K", Qt::Key_F5);
    sbtKeepOut = status->add(body(), "sbtKeepOut", "불출[F6]", "R", Qt::Key_F6);
    placeTicketButtons(body());

    // finding an item above the list: a ticket scanned at the release, or the owner's name
    TFieldPanel *find = headPanel();
    edtKeepFind = find->addEdit("edtKeepFind", "보관증번호/보관자명", {}, 30);
    attachColouring(edtKeepFind);

    bindMemberNo(edtKeepMemberNo, edtKeepName, bbtKeepMemberNo, wmeKeepZipCode);
    bindZipCode(wmeKeepZipCode, edtKeepAddr1, bbtKeepZipCode, wlbKeepAddr2);

    m_outDate = new TKeepOutDateProposal(wmeKeepInDate, cboKeep, wmeKeepOutDate);
    m_finder = new TKeepFinder(this, edtKeepFind, m_season, cKeepNo, cKeepName, [this] { focusNextFrom(edtKeepFind); });
    // The guest name belongs to the number it was stored with: another number typed over it (or the
    // number taken away) drops the name, so no item is saved with one guest's number and another's name.
    connect(edtKeepWoodaeNo, &QLineEdit::textEdited, this, [this] {
        wlbKeepWoodaeNo->clear();
        setModified(true);
        StoreControl(wlbKeepWoodaeNo);
    });

    // Items are listed by their number: new items receive ascending numbers, so they come last and in
    // the order they were entered.
    setLoadQuery("FROM EB050MS WHERE SEASON_GUBUN = :SEASON_GUBUN AND AREA_GUBUN = :AREA_GUBUN ORDER BY EB050MS.KEEP_NO");
    prcSaveData->setProcedure("PR_EBI050_01");
    setRowLeaveChecks(true);

    for (TCodeCombo *c : {cboKeep, cboKeepEquip, cboKeepEquipName, cboKeepPoles})
        if (c->count() > 0)
            c->setCurrentIndex(0);

    // The storage kind comes before the intake date, so the proposed release date fits the kind.
    chainTabs({edtSeason, cboArea, bbtSearch, edtKeepFind, cboKeep, wmeKeepInDate, wmeKeepOutDate, edtKeepWoodaeNo, cboKeepEquip,
               cboKeepEquipName, edtKeepEquipNameEtc, edtKeepEquipID, cboKeepPoles, edtKeepPolesName, edtKeepMemberNo,
               edtKeepName, wmeKeepZipCode, wlbKeepAddr2, edtKeepTel, edtKeepMobile, edtKeepBoxNo, edtKeepRemark,
               edtKeepLossQuestion, edtKeepLossAnswer, sbtKeepIn, sbtKeepOut, grid()});
}

void TfrmEBI050::search()
{
    if (!m_season->check())
        return;
    TfrmEZI000::search();
    // a stored item is found by its ticket or its owner; an empty season starts with its first item
    if (!isSearchMode() && grid()->rowCount() > 0 && isLoadedRow(0))
        edtKeepFind->setFocus(Qt::OtherFocusReason);
}

void TfrmEBI050::ShowRow()
{
    TfrmEZI000::ShowRow();
    const int row = grid()->currentRow();
    m_outDate->rowShown(row >= 0 && !isLoadedRow(row) && wmeKeepOutDate->value().isEmpty());
}

void TfrmEBI050::StartNewRow(int row, int previous)
{
    // an item comes in today; the same guest's next item (typed just before, not yet saved) starts with
    // the guest's name, telephones and box
    grid()->setCell(row, cInDate, TodayText());
    if (previous < 0 || previous >= grid()->rowCount() || isLoadedRow(previous))
        return;
    for (int c : {cKeepName, cTel, cMobile, cBoxNo})
        grid()->setCell(row, c, grid()->cell(previous, c));
}

bool TfrmEBI050::findItem(const QString &typed) { return m_finder->find(typed); }

bool TfrmEBI050::validateRow()
{
    if (grid()->rowCount() == 0)
        return true;
    const QString stat = statusButtons()->pressed();
    if (stat.isEmpty()) {
        ShowInfo(QStringLiteral("보관상태를 선택하십시요"));
        return false;
    }
    const QString out = wmeKeepOutDate->value();
    if (stat == "R" && out.isEmpty())
        return refuse(wmeKeepOutDate, QStringLiteral("보관상태가 [불출]일 경우 출고일을 입력하십시요"));
    if (!out.isEmpty() && !IsDateText(out))
        return refuse(wmeKeepOutDate, enterCorrectly("출고일"));
    return true;
}

void TfrmEBI050::save()
{
    m_unprinted.clear();
    m_newKeepNos.clear();
    TfrmEZI000::save();
    if (!saveCommitted())
        return;
    OpenRecordWhenEmpty();
    printNewTickets();
    edtKeepFind->setFocus(Qt::OtherFocusReason);   // the next guest's ticket, or F4 for a new item
}

void TfrmEBI050::EntrySaved(const QStringList &entry)
{
    if (entry.value(entry.size() - 1) == "2")
        m_newKeepNos << PadZeros(prcSaveData->param("AKEEP_NO"), 10);
}

void TfrmEBI050::printNewTickets()
{
    // Each ticket is filled from the reloaded row that carries the number the database gave that
    // very item, so a ticket never shows another customer's number, whatever else the reload brings.
    QList<QPair<int, QString>> tickets;
    for (const QString &no : std::as_const(m_newKeepNos)) {
        const int row = m_finder->savedRow(no);
        const QString ticketNo = m_season->code() + '-' + no;
        tickets.append({row, row < 0 ? ticketNo : ticketNo + ' ' + grid()->cell(row, cKeepName)});
    }
    m_newKeepNos.clear();
    m_unprinted = printTickets(tickets, QStringLiteral("저장된 보관자료를 다시 불러오지 못했습니다."));
}

TKeepTicketInfo TfrmEBI050::ticketFor(int row) const { return KeepTicketOf(*grid(), row, m_season->code()); }

bool TfrmEBI050::printTicket(int row)
{
    return PrintKeepTicket(cptPrinter, ticketFor(row));
}

REGISTER_SCREEN("EBI050", TfrmEBI050)
