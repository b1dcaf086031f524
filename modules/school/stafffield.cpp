#include "stafffield.h"
#include "database/database.h"
#include "framework/dialogs/lookupdialogs.h"
#include "framework/zzi000.h"
#include "refdata/lookups.h"
#include <QLabel>
#include <QLineEdit>

namespace {
TCodeLookup staffLookup(TfrmZZI000 *screen)
{
    TCodeLookup kind{QStringLiteral("사번"), QString(), QString(), 10, false};
    kind.nameOf = [screen](const QString &empNo) {
        try {
            return refdata::GetStaffName(empNo);
        } catch (const db::DatabaseError &e) {
            screen->SetStatusMessage(e.message());
            return QString();
        }
    };
    kind.choose = [screen](QString &empNo, QString &name, QWidget *) {
        screen->SetStatusMessage(QString());   // as every button does
        return SelectEmployee(empNo, name, screen);
    };
    return kind;
}
} // namespace

TStaffField::TStaffField(TfrmZZI000 *screen, QLineEdit *edit, QAbstractButton *button, QLabel *name, QWidget *next)
    : TCodeField(staffLookup(screen), edit, button, name, next)
{
    connect(edit, &QLineEdit::textChanged, this, [this, name] {
        name->clear();
        emit staffChanged(QString());
    });
    auto left = [this] {
        if (!code().isEmpty())
            emit staffChanged(code());
    };
    connect(edit, &QLineEdit::editingFinished, this, left);   // after the base looked the name up
    connect(this, &TCodeField::chosen, this, left);
}
