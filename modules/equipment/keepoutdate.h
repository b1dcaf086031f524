#pragma once
// The release date of a stored item, proposed from its intake date and the storage kind's period
// whenever the clerk leaves an intake date typed on the row shown; choosing another kind alone leaves
// the proposal as it is. Only typed values count, so walking through a stored item's fields never
// rewrites its dates.
#include <QObject>

class TCodeCombo;
class TMaskEdit;

class TKeepOutDateProposal : public QObject {
public:
    TKeepOutDateProposal(TMaskEdit *inDate, TCodeCombo *kind, TMaskEdit *outDate);
    // A new item without a release date proposes one when its intake date is left, typed or not.
    void rowShown(bool newWithoutOutDate) { m_inDateTyped = newWithoutOutDate; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void propose();

    TMaskEdit *m_inDate, *m_outDate;
    TCodeCombo *m_kind;
    bool m_inDateTyped = false;   // the clerk typed the intake date of the row shown
};
