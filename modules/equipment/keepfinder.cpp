#include "keepfinder.h"
#include "core/messages.h"
#include "core/utils.h"
#include "framework/ezi000.h"
#include "framework/fieldlookups.h"
#include <QKeyEvent>
#include <QRegularExpression>

TKeepFinder::TKeepFinder(TfrmEZI000 *screen, QLineEdit *box, const TSeasonField *season, int keepNoColumn,
                         int nameColumn, std::function<void()> moveOn)
    : QObject(box), m_screen(screen), m_box(box), m_season(season), m_keepNo(keepNoColumn), m_name(nameColumn),
      m_moveOn(std::move(moveOn))
{
    box->installEventFilter(this);
}

bool TKeepFinder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    const auto *k = static_cast<QKeyEvent *>(event);
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() != Qt::NoModifier)
        return false;
    if (m_box->text().trimmed().isEmpty())
        m_moveOn();
    else
        find(m_box->text());
    return true;
}

bool TKeepFinder::find(const QString &typed) const
{
    const QString season = m_season->code();
    const QString text = typed.trimmed();
    if (m_screen->isSearchMode() || text.isEmpty())
        return false;
    TEditGrid *grid = m_screen->grid();
    int found = -1;
    static const QRegularExpression ticket(QStringLiteral("^(?:([0-9A-Za-z]{2})\\s*-\\s*)?([0-9]{1,10})$"));
    const QRegularExpressionMatch m = ticket.match(text);
    if (m.hasMatch()) {
        if (!m.captured(1).isEmpty() && m.captured(1).toUpper() != season)
            return refuse(QStringLiteral("보관증의 시즌[%1]이 조회한 시즌[%2]과 다릅니다").arg(m.captured(1).toUpper(), season));
        found = savedRow(m.captured(2));
        if (found < 0)
            return refuse(QStringLiteral("보관번호[%1]에 해당하는 보관자료가 없습니다").arg(PadZeros(m.captured(2), 10)));
    } else {
        const int n = grid->rowCount(), current = grid->currentRow();
        for (int i = 1; i <= n && found < 0; ++i) {
            const int r = (current + i) % n;
            if (grid->cell(r, m_name).contains(text, Qt::CaseInsensitive))
                found = r;
        }
        if (found < 0)
            return refuse(QStringLiteral("보관자명[%1]에 해당하는 보관자료가 없습니다").arg(text));
    }
    m_screen->moveTo(found);
    if (grid->currentRow() != found)
        return false;   // the row on screen could not be left: its check said why
    grid->scrollTo(grid->model()->index(found, 0));
    m_box->setFocus(Qt::OtherFocusReason);
    m_box->selectAll();
    return true;
}

int TKeepFinder::savedRow(const QString &keepNo) const
{
    const qlonglong no = keepNo.toLongLong();
    for (int r = 0; r < m_screen->grid()->rowCount(); ++r)
        if (m_screen->isLoadedRow(r) && m_screen->grid()->cell(r, m_keepNo).toLongLong() == no)
            return r;
    return -1;
}

bool TKeepFinder::refuse(const QString &message) const
{
    ShowInfo(message);
    m_box->setFocus(Qt::OtherFocusReason);
    m_box->selectAll();   // the next scan replaces it
    return false;
}
