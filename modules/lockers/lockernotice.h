#pragma once
// TLockerNotice: the box the locker counter shows, instead of a new sale, on a locker already sold:
// the lines telling the clerk so (a card payment needs a card cancellation request of its own),
// "판매취소(F9)" and "종  료" (which hides the box), and the change line: "현재락카", the sold
// locker's number, and "변경락카", the locker to move the sale onto, with "변경(F10)".
//
// Its two actions ask the clerk first, go to the database at once (lockersalechange.h) and, once
// done, say so and hide the box; the row then holds the locker as the database does.
#include <QFrame>
#include <memory>

class QPushButton;
class TEdit;
class TLabel;
class TLockerSaleChange;
class TRecordForm;

class TLockerNotice : public QFrame {
    Q_OBJECT
public:
    TLockerNotice(TRecordForm *form, QWidget *parent);
    ~TLockerNotice() override;

    void showFor(const QString &lockerNo);   // the sold locker's number in "현재락카"
    void reset();                            // hidden, both numbers emptied
    QString target() const;                  // the number typed in "변경락카"

    bool cancelSale(int row);   // false: not asked for, refused or failed (the clerk was told)
    bool moveSale(int row);     // onto the locker typed in "변경락카"

    TLabel *wlbCurrentLocker;
    TEdit *edtChangeLocker;
    QPushButton *bbtSaleCancel, *bbtNoticeClose, *bbtChange;

private:
    std::unique_ptr<TLockerSaleChange> m_change;
};
