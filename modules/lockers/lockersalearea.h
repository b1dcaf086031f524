#pragma once
// TLockerSaleArea: the side area "판매관리" of the locker counter (EHI020), beside the grid, hidden at
// first; its title bar, like the screen's own button, shows or hides it. From the top: the inputs of
// the current locker in the boxes the screen's field table gives them (the sale, the customer, the
// key), laid out in form() in fieldOrder(); the buttons "판매 등록(F6)" and "락카키 관리(F7)"; the
// notice box of a sold locker, which moving to another locker hides.
//
// The inputs are the screen's bound controls, taken by their fields once the screen's fields are set
// (takeInputs()); every change of one is written into the current row by the screen. They show the
// current locker locked. "판매 등록" on a sold locker (a sale date of 8 characters) shows the notice
// box instead; on any other it opens the customer and payment inputs with the sale date of the day and
// nothing of an earlier holder's key. A sale is refused without its buyer's name or its amount. The
// key opens the deposit, 30000 proposed, and the key dates. The sale amount is never typed: the fee
// is looked up (PR_EHI020_02) once the row's registration number is complete while its sale amount is
// still 0, and a failure is shown as "시즌락카 요금조회 오류" followed by the database's message. Tab
// goes through the inputs in the order of the work (the customer, the payment, the key) and on to the
// buttons and the notice box.
#include <QFrame>
#include <QStringList>
#include <memory>

class QPushButton;
class TFieldPanel;
class TGridTableScreen;
class TLockerNotice;
namespace db { class StoredProc; }

class TLockerSaleArea : public QFrame {
    Q_OBJECT
public:
    explicit TLockerSaleArea(TGridTableScreen *screen);
    ~TLockerSaleArea() override;

    static QStringList fieldOrder();   // the fields the area shows, in their order
    TFieldPanel *form() const { return m_form; }
    void takeInputs();
    QList<QWidget *> inputs() const { return m_inputs; }
    QWidget *input(const QString &field) const;

    void lockInputs();
    void reset();   // the payment kind at its first (empty) entry, the notice box hidden and emptied
    // A sale of the current locker, typed from its customer on; false: the locker is sold (the notice).
    bool startSale();
    bool checkSale(int row);   // false: refused, the row shown with the focus where it is wanting
    void startKey();           // the key of the current locker: its deposit and dates

    QPushButton *bbtSaleTitle, *bbtSaleRegist, *bbtLockerKey;
    TLockerNotice *notice;

public slots:
    void toggle() { setVisible(!isVisible()); }

private:
    void lookUpFee();
    void enable(const QStringList &fields);
    QString cell(const QString &field, int row = -1) const;   // of the current row by default

    TGridTableScreen *m_screen;
    TFieldPanel *m_form;
    QList<QWidget *> m_inputs;
    std::unique_ptr<db::StoredProc> m_fee;   // PR_EHI020_02
};
