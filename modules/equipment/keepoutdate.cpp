#include "keepoutdate.h"
#include "core/utils.h"
#include "database/database.h"
#include "refdata/lookups.h"
#include "widgets/inputs.h"
#include <QEvent>

TKeepOutDateProposal::TKeepOutDateProposal(TMaskEdit *inDate, TCodeCombo *kind, TMaskEdit *outDate)
    : QObject(inDate), m_inDate(inDate), m_outDate(outDate), m_kind(kind)
{
    connect(inDate, &QLineEdit::textEdited, this, [this] { m_inDateTyped = true; });
    inDate->installEventFilter(this);
}

bool TKeepOutDateProposal::eventFilter(QObject *watched, QEvent *event)
{
    // every time the focus leaves a typed intake date, not only after a change; a date mistyped or
    // typed only in part proposes nothing (the database cannot read it), the row check names it
    if (watched == m_inDate && event->type() == QEvent::FocusOut && m_inDateTyped && IsValidDate8(m_inDate->value()))
        propose();
    return false;
}

void TKeepOutDateProposal::propose()
{
    // The period is the storage kind's ITEM1 in the code table; one that reads as no number gives no
    // date, like a kind without a period, rather than an error in the middle of a focus change.
    QString out;
    try {
        out = refdata::GetKeepOutDate(m_inDate->value(), m_kind->code());
    } catch (const db::DatabaseError &) {
        // no date to propose
    }
    m_outDate->setValue(out);
}
