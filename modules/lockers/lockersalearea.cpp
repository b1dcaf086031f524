#include "lockersalearea.h"
#include "lockercodes.h"
#include "lockernotice.h"
#include "lockersalechange.h"
#include "core/messages.h"
#include "core/utils.h"
#include "database/datamodule.h"
#include "database/procedure.h"
#include "framework/fieldbinder.h"
#include "framework/gridtable.h"
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace {
// The customer and payment of a sale, typed in this order; then the key, which a sale starts empty.
const QStringList kSaleInputs{"M_ID", "M_NAME", "M_IDNO", "M_TOPHONE", "PAY_CODE", "IPGUM_AMT"};
const QStringList kKeyInputs{"ASSURANCE_AMT", "KEY_RECEIPT_DATE", "KEY_RESTORE_DATE", "USE_YN"};
const QStringList kTabOrder = kSaleInputs + QStringList{"SALE_DATE", "SALE_AMT"} + kKeyInputs;

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

QStringList TLockerSaleArea::fieldOrder()
{
    return {"UNIT_AMT", "PAY_CODE", "SALE_AMT", "IPGUM_AMT", "SALE_DATE", "M_ID", "M_NAME", "M_IDNO", "M_TOPHONE",
            "ASSURANCE_AMT", "KEY_RECEIPT_DATE", "KEY_RESTORE_DATE", "USE_YN"};
}

TLockerSaleArea::TLockerSaleArea(TGridTableScreen *screen)
    : m_screen(screen), m_fee(std::make_unique<db::StoredProc>(DM()->dbsDB, QStringLiteral("PR_EHI020_02")))
{
    setObjectName("panSale");
    setFixedWidth(300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    bbtSaleTitle = button("bbtSaleTitle", QStringLiteral("판매관리"), this);
    bbtSaleTitle->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(bbtSaleTitle);
    m_form = new TFieldPanel(this, 1);
    m_form->setObjectName("panSaleForm");
    layout->addWidget(m_form);
    auto *actions = new QHBoxLayout;
    actions->addWidget(bbtSaleRegist = button("bbtSaleRegist", QStringLiteral("판매 등록(F6)"), this));
    actions->addWidget(bbtLockerKey = button("bbtLockerKey", QStringLiteral("락카키 관리(F7)"), this));
    layout->addLayout(actions);
    notice = new TLockerNotice(screen->form(), this);
    layout->addWidget(notice);
    layout->addStretch(1);
    hide();
    connect(bbtSaleTitle, &QPushButton::clicked, this, &TLockerSaleArea::toggle);
}

TLockerSaleArea::~TLockerSaleArea() = default;

void TLockerSaleArea::takeInputs()
{
    const QStringList fields = fieldOrder().mid(1);   // the general fee is only shown
    for (const QString &field : fields)
        m_inputs << input(field);
    // the payment kinds taken at the counter (ITEM1 = 'Y'), after an empty entry
    FillLockerCodes(static_cast<TCodeCombo *>(input("PAY_CODE")), QStringLiteral("C0003"), {QStringLiteral("Y")},
                    QString());
    lockInputs();
    // after the number was written into the row
    connect(static_cast<QLineEdit *>(input("M_IDNO")), &QLineEdit::textChanged, this, [this] {
        if (!m_screen->isFilling())
            lookUpFee();
    });
    connect(m_screen->rgrGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, notice, &QWidget::hide);
    QList<QWidget *> order;
    for (const QString &field : kTabOrder)
        order << input(field);
    TfrmZZI000::chainTabs(order << bbtSaleRegist << bbtLockerKey << notice->bbtSaleCancel << notice->bbtNoticeClose
                                << notice->edtChangeLocker << notice->bbtChange);
}

QWidget *TLockerSaleArea::input(const QString &field) const
{
    return m_screen->fieldControl(field);
}

QString TLockerSaleArea::cell(const QString &field, int row) const
{
    return m_screen->rgrGrid->cell(row < 0 ? m_screen->rgrGrid->currentRow() : row, m_screen->fieldColumn(field));
}

void TLockerSaleArea::lockInputs()
{
    for (QWidget *w : std::as_const(m_inputs))
        w->setEnabled(false);
}

void TLockerSaleArea::reset()
{
    static_cast<TCodeCombo *>(input("PAY_CODE"))->setCurrentIndex(0);
    notice->reset();
}

void TLockerSaleArea::enable(const QStringList &fields)
{
    for (const QString &field : fields)
        input(field)->setEnabled(true);
}

bool TLockerSaleArea::startSale()
{
    if (cell("SALE_DATE").size() == 8) {
        notice->showFor(cell("LOCKER_NO"));
        return false;
    }
    ShowInfo(QStringLiteral("고객정보와 판매정보를 등록하신 후 Save 버튼을 누르세요"));
    enable(kSaleInputs);
    SetFieldValue(input("SALE_DATE"), TodayText());
    // a sale starts with nothing of an earlier holder: no key deposit or key dates, the locker in use
    for (const QString &field : kKeyInputs) {
        SetFieldValue(input(field), field == QLatin1String("USE_YN") ? QStringLiteral("Y") : QString());
        m_screen->StoreControl(input(field));
    }
    input("M_ID")->setFocus();
    return true;
}

// A sale needs its buyer's name and its amount (found from the registration number).
bool TLockerSaleArea::checkSale(int row)
{
    QWidget *wanting = nullptr, *focus = nullptr;
    if (cell("M_NAME", row).trimmed().isEmpty())
        wanting = focus = input("M_NAME");
    else if (cell("SALE_AMT", row).remove(QLatin1Char(',')).toLongLong() <= 0)
        wanting = input("SALE_AMT"), focus = input("M_IDNO");
    if (!wanting)
        return true;
    m_screen->rgrGrid->setCurrentRow(row);
    show();
    enable(kSaleInputs);
    ShowError(TfrmZZI010::enterFirst(m_form->captionOf(wanting)->text()));
    focus->setFocus();
    return false;
}

void TLockerSaleArea::startKey()
{
    SetFieldValue(input("ASSURANCE_AMT"), QStringLiteral("30000"));
    m_screen->StoreControl(input("ASSURANCE_AMT"));
    enable(kKeyInputs);
    input("ASSURANCE_AMT")->setFocus();
}

// The fee is looked up once the registration number is complete, while the sale amount is still 0.
void TLockerSaleArea::lookUpFee()
{
    const int row = m_screen->rgrGrid->currentRow();
    if (row < 0 || cell("M_IDNO").size() != 13 || cell("SALE_AMT").remove(QLatin1Char(',')).toLongLong() != 0)
        return;
    m_fee->clearParams();
    m_screen->form()->setRowParams(m_fee.get(), row, LockerKey());
    m_fee->setParam("aM_IDNO", FieldValue(input("M_IDNO")));
    if (!m_fee->exec()) {
        ShowError(QStringLiteral("시즌락카 요금조회 오류") + m_fee->lastError());
        return;
    }
    SetFieldValue(input("SALE_AMT"), QString::number(m_fee->param("aSALE_AMT").toLongLong()));
}
