#include "screenregistry.h"
#include <QRegularExpression>

ScreenRegistry &ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

bool ScreenRegistry::add(const QString &programId, const QString &className, ScreenFactory factory)
{
    static const QRegularExpression wellFormed(QStringLiteral("^[A-Z0-9]{6}$"));
    if (!wellFormed.match(programId).hasMatch() || !factory || m_screens.contains(programId))
        return false;
    m_screens.insert(programId, {className.isEmpty() ? QStringLiteral("Tfrm") + programId : className, std::move(factory)});
    return true;
}

QStringList ScreenRegistry::programIds() const { return m_screens.keys(); }

QString ScreenRegistry::screenClassName(const QString &programId) const { return m_screens.value(programId).className; }

bool ScreenRegistry::has(const QString &programId) const { return m_screens.contains(programId); }

QWidget *ScreenRegistry::create(const QString &programId) const
{
    const auto it = m_screens.constFind(programId);
    return it == m_screens.constEnd() ? nullptr : it->factory();
}
