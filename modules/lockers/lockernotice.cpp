#include "lockernotice.h"
#include "lockersalechange.h"
#include "core/messages.h"
#include "widgets/inputs.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *button(const char *name, const QString &caption, QWidget *parent, QBoxLayout *line)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    line->addWidget(b);
    return b;
}
} // namespace

TLockerNotice::TLockerNotice(TRecordForm *form, QWidget *parent)
    : QFrame(parent), m_change(std::make_unique<TLockerSaleChange>(form))
{
    setObjectName("panNotice");
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    for (const char *line : {"이미 판매된 락카입니다. ", "판매취소를 원하시면 취소버튼을 눌러주세요.", "락카변경을 원하시면 변경버튼을",
                             "판매취소시 신용카드 결재의 경우", "카드결재 취소의뢰를 하시기 바랍니다."})
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    auto *buttons = new QHBoxLayout;
    bbtSaleCancel = button("bbtSaleCancel", QStringLiteral("판매취소(F9)"), this, buttons);
    bbtNoticeClose = button("bbtNoticeClose", QStringLiteral("종  료"), this, buttons);
    layout->addLayout(buttons);

    auto *change = new QHBoxLayout;
    change->addWidget(new QLabel(QStringLiteral("현재락카"), this));
    wlbCurrentLocker = new TLabel(this);
    wlbCurrentLocker->setObjectName("wlbCurrentLocker");
    wlbCurrentLocker->setFrameShape(QFrame::StyledPanel);
    wlbCurrentLocker->setMinimumWidth(40);
    change->addWidget(wlbCurrentLocker);
    auto *caption = new QLabel(QStringLiteral("변경락카"), this);
    change->addWidget(caption);
    edtChangeLocker = new TEdit(this);
    edtChangeLocker->setObjectName("edtChangeLocker");
    edtChangeLocker->setMaxBytes(4);
    caption->setBuddy(edtChangeLocker);
    change->addWidget(edtChangeLocker);
    bbtChange = button("bbtChange", QStringLiteral("변경(F10)"), this, change);
    layout->addLayout(change);

    connect(bbtNoticeClose, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

TLockerNotice::~TLockerNotice() = default;

void TLockerNotice::showFor(const QString &lockerNo)
{
    wlbCurrentLocker->setText(lockerNo);
    show();
}

void TLockerNotice::reset()
{
    hide();
    edtChangeLocker->clear();
    wlbCurrentLocker->clear();
}

QString TLockerNotice::target() const
{
    return edtChangeLocker->text().trimmed();
}

bool TLockerNotice::cancelSale(int row)
{
    if (!AskYesNo(QStringLiteral("판매를 취소하시겠습니까?")) || !m_change->cancel(row, target()))
        return false;
    ShowInfo(QStringLiteral("판매가 취소되었습니다."));
    hide();
    return true;
}

bool TLockerNotice::moveSale(int row)
{
    const QString to = target();
    if (!m_change->mayMoveTo(row, to, edtChangeLocker) || !AskYesNo(QStringLiteral("락카를 변경하시겠습니까?"))
        || !m_change->move(row, to))
        return false;
    ShowInfo(QStringLiteral("락카가 변경되었습니다."));
    hide();
    return true;
}
