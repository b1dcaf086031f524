// The season locker screens as the menu opens them, on both back ends: EHI010 blocks and their batch,
// EHI020 sale with the fee lookup, key, cancellation and change, EHI040 penalty dates, EHS030 the list
// with its filters and print; and every screen listing the demo database.
#include "modules/lockers/ehi010.h"
#include "modules/lockers/ehi020.h"
#include "modules/lockers/ehi040.h"
#include "modules/lockers/ehs030.h"
#include "modules/lockers/ehs040.h"
#include "core/settings.h"
#include "framework/reportviewer.h"
#include "core/startupvalues.h"
#include "database/datamodule.h"
#include "database/procedure.h"
#include "database/schema.h"
#include "framework/screenregistry.h"
#include "report/preview.h"
#include "report/report.h"
#include "support/messagerecorder.h"
#include "support/screens.h"
#include "support/testdatabase.h"
#include "support/typing.h"
#include <QApplication>
#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

const char *kCodes =
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('E0017', 'M', '메인', NULL, 'Y');\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('E0017', 'P', '콘도', NULL, 'N');\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('E0017', 'S', '스키하우스', NULL, 'Y');\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('E0055', 'A', 'A구역', NULL, NULL);\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('E0056', '1', '소형', NULL, NULL);\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('E0056', '2', '중형', NULL, NULL);\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('C0003', '01', '현금', 'Y', NULL);\n"
    "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3) VALUES ('C0003', '04', '상품권', 'N', NULL);\n"
    "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, ID_NO) VALUES ('3000000001', '홍길동', '8001011234567');\n";

QString locker(const QString &place, const QString &no, const QString &sale = "NULL")
{
    const QStringList p = place.split('/');
    return QString("INSERT INTO EH020MS (SEASON_YEAR, LOCATION, AREA_ZONE, LOCKER_TYPE, LOCKER_NO, UNIT_AMT, MEMBER_AMT, "
                   "SALE_DATE, M_NAME, M_IDNO, M_TOPHONE, SALE_AMT, IPGUM_AMT, ASSURANCE_AMT, USE_YN) VALUES ('2026', '%1', "
                   "'%2', '%3', '%4', 150000, 100000, %5);\n")
        .arg(p[0], p[1], p[2], no, sale == "NULL" ? "NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'N'" : sale);
}

// Season 2026: M/A/1 lockers 1, 2, 10, 12, 15 (sold) and 123; 124 in another location, 130 of another type.
QString lockerFixture()
{
    return QString(kCodes) + locker("M/A/1", "10") + locker("M/A/1", "2") + locker("M/A/1", "1") + locker("M/A/1", "12")
        + locker("M/A/1", "15", "'20261120', '판매됨', '9001011234567', '010-1111-2222', 150000, 150000, 20000, 'Y'")
        + locker("M/A/1", "123") + locker("S/A/1", "124") + locker("M/A/2", "130");
}

} // namespace

class TestLockerScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TestDatabase> t;
    std::unique_ptr<QWidget> w;
    std::unique_ptr<testing::MessageRecorder> rec;

    template <class Screen>
    Screen *open(int backend, const QString &programId, const QString &fixture, bool demo = false)
    {
        w.reset();
        t = std::make_unique<testing::TestDatabase>(static_cast<db::Backend>(backend));
        QString error;
        if (!t->ok() || !(demo ? db::loadDemoData(*t->database(), QDate::currentDate(), &error) : t->run(fixture)))
            return nullptr;
        DM()->attach(t->database());
        rec = std::make_unique<testing::MessageRecorder>();
        w.reset(ScreenRegistry::instance().create(programId));
        auto *s = qobject_cast<Screen *>(w.get());
        if (!s)
            return nullptr;
        s->resize(1200, 760);
        s->show();
        return QTest::qWaitForWindowActive(s) ? s : nullptr;
    }
    // EHI020 searched for the 2026 season, standing on locker 15 of the fixture.
    TfrmEHI020 *onLocker15(int backend, const QString &extraFixture = {})
    {
        auto *s = open<TfrmEHI020>(backend, "EHI020", lockerFixture() + extraFixture);
        if (!s)
            return nullptr;
        s->edt_SeasonYear->setText("2026");
        s->bbtSearchClick();
        s->rgrGrid->setCurrentRow(rowOf(s, "15"));
        return s;
    }
    QString stored(const QString &no, const QString &expr) const
    {
        return t->scalar(QString("SELECT %1 FROM EH020MS WHERE LOCKER_NO = '%2'").arg(expr, no));
    }
    static QStringList column(TEditGrid *g, int c)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->cell(r, c);
        return out;
    }
    static int rowOf(TfrmEHI020 *s, const QString &no)
    {
        return int(column(s->rgrGrid, TfrmEHI020::cLockerNo).indexOf(no));
    }

private slots:
    void initTestCase()
    {
        Startup().employeeNumber = "E7";
        Startup().workstationAddress = "10.0.0.7";
    }
    void cleanup() { w.reset(); rec.reset(); t.reset(); }

    // A block saved, its lockers created once by the batch, the flag shown after the automatic search.
    void blocksAndTheirBatch_data() { testing::addBackendColumn(); }
    void blocksAndTheirBatch()
    {
        QFETCH(int, backend);
        auto *s = open<TfrmEHI010>(backend, "EHI010", kCodes);
        QVERIFY(s);
        QCOMPARE(s->edt_SeasonYear->text(), QString::number(QDate::currentDate().year()));
        QCOMPARE(QApplication::focusWidget(), s->edt_SeasonYear);
        s->edt_SeasonYear->setText("2026");
        s->bbtSearchClick();
        QCOMPARE(s->statusMessage(), QString("조회할 내용이 없습니다."));
        s->bbtAddClick();
        TEditGrid *g = s->rgrGrid;
        QCOMPARE(g->cell(0, TfrmEHI010::cSeasonYear), QString("2026"));   // the search box's season
        for (const auto &[c, v] : {std::pair{TfrmEHI010::cLocation, "M"}, {TfrmEHI010::cAreaZone, "A"},
                                   {TfrmEHI010::cLockerType, "1"}, {TfrmEHI010::cUnitAmt, "150,000"},
                                   {TfrmEHI010::cMemberAmt, "100000"}, {TfrmEHI010::cBeginningNo, "301"},
                                   {TfrmEHI010::cLockerQty, "3"}})
            QVERIFY(g->editCell(0, c, v));
        QCOMPARE(g->cell(0, TfrmEHI010::cUnitAmt), QString("150000"));   // digits travel, the grid shows separators
        QCOMPARE(g->model()->index(0, TfrmEHI010::cUnitAmt).data().toString(), QString("150,000"));
        s->bbtBatchClick();
        QCOMPARE(rec->texts(), QStringList{"저장되지 않은 락카 기본정보입니다. 먼저 저장하십시오."});
        QCOMPARE(t->count("EH020MS"), 0);

        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"저장 하시겠습니까?"});
        QCOMPARE(t->scalar("SELECT SEQ_NO || ':' || UNIT_AMT || ':' || U_EMP_NO FROM EH010MS"), QString("1:150000:E7"));
        QCOMPARE(g->cell(0, TfrmEHI010::cSeqNo), QString("1"));
        QCOMPARE(g->cell(0, TfrmEHI010::cBatch), QString());

        rec->clear();
        s->bbtBatchClick();
        QCOMPARE(rec->texts(), QStringList{"시즌락카 일괄처리 작업이 끝났습니다."});
        QCOMPARE(t->scalar("SELECT COUNT(*) || ':' || MIN(LOCKER_NO) || ':' || MAX(LOCKER_NO) FROM EH020MS"), QString("3:301:303"));
        QVERIFY(!s->isSearchMode());   // searched again
        QCOMPARE(g->cell(0, TfrmEHI010::cBatch), QString("Y"));
        rec->clear();
        s->bbtBatchClick();
        QCOMPARE(rec->texts(), QStringList{"시즌락카 일괄처리 작업이 이미 완료되었습니다. 확인바랍니다."});
        QCOMPARE(t->count("EH020MS"), 3);

        // the fee raised after the batch reaches the unsold lockers, and the screen says how many
        QVERIFY(t->run("UPDATE EH020MS SET SALE_DATE = '20261201' WHERE LOCKER_NO = '302';\n"));
        QVERIFY(g->editCell(0, TfrmEHI010::cUnitAmt, "160,000"));
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), (QStringList{"저장 하시겠습니까?", "판매되지 않은 락카 2개의 요금을 변경했습니다."}));
        QCOMPARE(t->count("EH020MS", "UNIT_AMT = 160000 AND SALE_DATE IS NULL"), 2);
        QCOMPARE(t->scalar("SELECT UNIT_AMT FROM EH020MS WHERE LOCKER_NO = '302'"), QString("150000"));
        // Down past the last block is Add: the new row takes the search box's season too
        g->setCurrentCell(0, TfrmEHI010::cLocation);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->cell(1, TfrmEHI010::cSeasonYear), QString("2026"));
    }

    // The sale: the fee found once from the complete registration number, Save storing it.
    void saleWithTheFeeLookup_data() { testing::addBackendColumn(); }
    void saleWithTheFeeLookup()
    {
        QFETCH(int, backend);
        auto *s = open<TfrmEHI020>(backend, "EHI020", lockerFixture());
        QVERIFY(s);
        QVERIFY(s->panSale->isHidden());
        s->edt_SeasonYear->setText("2026");
        s->bbtSearchClick();
        QCOMPARE(column(s->rgrGrid, TfrmEHI020::cLockerNo), (QStringList{"1", "2", "10", "12", "15", "123", "124", "130"}));
        QCOMPARE(s->wcbLocation->count(), 3);   // "전체" and the locations marked ITEM3 = 'Y'
        QCOMPARE(s->rgrGrid->cell(rowOf(s, "15"), TfrmEHI020::cMIdno), QString("9001011******"));
        for (QWidget *input : s->saleInputs())
            QVERIFY(!input->isEnabled());
        s->bbtSaleArea->click();
        QVERIFY(s->panSale->isVisible());

        s->rgrGrid->setCurrentRow(0);
        s->bbtSaleRegistClick();
        QCOMPARE(rec->texts(), QStringList{"고객정보와 판매정보를 등록하신 후 Save 버튼을 누르세요"});
        QVERIFY(s->wmeMIdno->isEnabled() && !s->wneSaleAmt->isEnabled());
        QCOMPARE(QApplication::focusWidget(), s->edtMId);
        QCOMPARE(s->rgrGrid->cell(0, TfrmEHI020::cSaleDate), QDate::currentDate().toString("yyyyMMdd"));
        testing::typeInto(s->edtMName, "새손님");
        s->wmeMIdno->setFocus();
        QTest::keyClicks(s->wmeMIdno, "800101123456");
        QCOMPARE(s->wneSaleAmt->value(), 0);   // 12 digits: no lookup
        QTest::keyClicks(s->wmeMIdno, "7");
        QCOMPARE(s->wneSaleAmt->value(), 100000);   // a member: the member fee
        s->wmeMIdno->setValue("9901011234567");      // another number later: no second lookup
        QCOMPARE(s->wneSaleAmt->value(), 100000);
        s->wcbPayCode->setCurrentIndex(1);
        QCOMPARE(s->wcbPayCode->count(), 2);   // the empty entry and the kinds with ITEM1 = 'Y'
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"저장 하시겠습니까?"});
        QCOMPARE(stored("1", "M_NAME || ':' || M_IDNO || ':' || SALE_AMT || ':' || PAY_CODE || ':' || U_IP"),
                 QString("새손님:9901011234567:100000:01:10.0.0.7"));
        QCOMPARE(s->rgrGrid->cell(0, TfrmEHI020::cMIdno), QString("9901011******"));   // read again, masked
        // no locker is added by hand: Down on the last row adds no row that no save could store
        const int rows = s->rgrGrid->rowCount();
        s->rgrGrid->setCurrentCell(rows - 1, TfrmEHI020::cLockerNo);
        s->rgrGrid->setFocus();
        QTest::keyClick(s->rgrGrid, Qt::Key_Down);
        QCOMPARE(s->rgrGrid->rowCount(), rows);

    }

    // The sale by keys alone, wherever the focus is: F5 opens the sale area, F6 registers the sale with
    // the focus on the customer's first input and Tab in the order of the work (customer, payment); on a
    // sold locker F6 shows the notice, where F9 cancels the sale; F7 is the key. The counts go to the
    // README.
    void saleByKeys_data() { testing::addBackendColumn(); }
    void saleByKeys()
    {
        QFETCH(int, backend);
        auto *s = open<TfrmEHI020>(backend, "EHI020", lockerFixture());
        QVERIFY(s);
        int presses = 0, texts = 0;
        auto press = [&](int key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            ++presses;
        };
        auto type = [&](const QString &text) {
            QWidget *w = QApplication::focusWidget();
            text.front().unicode() < 128 ? QTest::keyClicks(w, text) : testing::typeInto(w, text);
            ++texts;
        };
        QVERIFY(s->edt_SeasonYear->hasFocus());
        type("2026");
        press(Qt::Key_F3);
        QCOMPARE(s->rgrGrid->currentRow(), 0);
        press(Qt::Key_F5);
        QVERIFY(s->panSale->isVisible());
        press(Qt::Key_F6);
        ++presses;   // Enter on "고객정보와 판매정보를 등록하신 후 Save 버튼을 누르세요"
        QCOMPARE(QApplication::focusWidget(), s->edtMId);
        QList<QWidget *> order;
        for (const QString &text : {"", "새손님", "8001011234567", "010-1", "현금", "100000"}) {
            if (!text.isEmpty())
                type(text);
            order << QApplication::focusWidget();
            if (text != QLatin1String("100000"))
                press(Qt::Key_Tab);
        }
        QCOMPARE(order, (QList<QWidget *>{s->edtMId, s->edtMName, s->wmeMIdno, s->edtMTophone, s->wcbPayCode, s->wneIpgumAmt}));
        QCOMPARE(s->wneSaleAmt->value(), 100000);   // the fee of the member
        press(Qt::Key_F2);
        ++presses;   // Enter on "저장 하시겠습니까?"
        QCOMPARE(stored("1", "M_NAME || ':' || SALE_AMT || ':' || IPGUM_AMT || ':' || PAY_CODE"), QString("새손님:100000:100000:01"));
        QVERIFY2(presses <= 12, qPrintable(QString::number(presses)));
        qInfo("a locker sale: %d key presses, %d typed texts", presses, texts);

        s->rgrGrid->setCurrentRow(rowOf(s, "15"));
        s->rgrGrid->setFocus();
        QTest::keyClick(s->rgrGrid, Qt::Key_F7);
        QCOMPARE(s->wneAssuranceAmt->value(), 30000);
        QCOMPARE(QApplication::focusWidget(), s->wneAssuranceAmt);
        QTest::keyClick(s->wneAssuranceAmt, Qt::Key_F6);
        QVERIFY(s->panNotice->isVisible());
        rec->clear();
        QTest::keyClick(s->wneAssuranceAmt, Qt::Key_F9);
        QCOMPARE(rec->texts(), (QStringList{"판매를 취소하시겠습니까?", "판매가 취소되었습니다."}));
        QVERIFY(stored("15", "SALE_DATE").isEmpty());
        QTest::keyClick(s->rgrGrid, Qt::Key_F5);
        QVERIFY(s->panSale->isHidden());
        for (QPushButton *b : {s->bbtSaleArea, s->bbtSaleRegist, s->bbtLockerKey, s->bbtSaleCancel, s->bbtChange})
            QVERIFY2(QRegularExpression("\\(F[0-9]+\\)$").match(b->text()).hasMatch(), qPrintable(b->text()));
    }

    // The key deposit, the cancellation with its penalty (Save after it must not bring the sale back),
    // and the change onto a free locker of the same key.
    void keyCancellationAndChange_data() { testing::addBackendColumn(); }
    void keyCancellationAndChange()
    {
        QFETCH(int, backend);
        auto *s = onLocker15(backend);
        QVERIFY(s);
        QCOMPARE(s->wneAssuranceAmt->value(), 20000);
        s->bbtLockerKeyClick();
        QCOMPARE(s->wneAssuranceAmt->value(), 30000);   // always proposed
        QVERIFY(s->wcbUseYn->isEnabled() && !s->edtMName->isEnabled());
        QCOMPARE(s->rgrGrid->cell(rowOf(s, "15"), TfrmEHI020::cAssuranceAmt), QString("30000"));

        s->bbtSaleRegistClick();   // sold: the notice box instead
        QVERIFY(!s->panNotice->isHidden());
        QCOMPARE(s->wlbCurrentLocker->text(), QString("15"));
        rec->answer(false);
        s->bbtSaleCancelClick();
        QCOMPARE(stored("15", "M_NAME"), QString("판매됨"));
        rec->clear();
        s->bbtSaleCancelClick();
        QCOMPARE(rec->texts(), (QStringList{"판매를 취소하시겠습니까?", "판매가 취소되었습니다."}));
        QCOMPARE(stored("15", "NVL(SALE_DATE, '-') || NVL(M_NAME, '-') || USE_YN"), QString("--C"));
        QCOMPARE(t->scalar("SELECT LOCKER_NO || ':' || M_NAME || ':' || PENALTY_AMT || ':' || RETURN_AMT FROM EH030MS"),
                 QString("15:판매됨:15000:135000"));
        QCOMPARE(s->rgrGrid->cell(rowOf(s, "15"), TfrmEHI020::cMName), QString());
        rec->clear();
        s->bbtSaveClick();   // the key entry buffered before the cancellation is gone with the sale
        QCOMPARE(rec->texts(), QStringList{"변경된 데이타가 존재하지 않습니다."});
        QCOMPARE(stored("15", "NVL(SALE_DATE, '-')"), QString("-"));
        // the change: sell locker 1 first
        QVERIFY(t->run("UPDATE EH020MS SET SALE_DATE = '20261201', M_NAME = '이동손님', SALE_AMT = 100000 WHERE LOCKER_NO = '1';\n"
                       + locker("M/A/1", "125", "'20261121', '먼저산손님', NULL, NULL, 100000, 0, NULL, 'Y'")));
        s->bbtCancelClick();
        s->wcbMname->setText("이동손님");
        s->bbtSearchClick();
        QCOMPARE(s->rgrGrid->rowCount(), 1);
        s->bbtSaleRegistClick();
        for (const auto &[target, message] :
             {std::pair{"12", "변경 락카번호 입력을 확인하세요."},                              // too short, though it exists
              {"999", "변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"},   // no such locker
              {"124", "변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"},   // another location
              {"130", "변경 락카번호의 락카형이 달라서 변경할수 없습니다.확인하세요"},   // another type
              {"125", "이미 판매된 락카번호로는 변경이 불가합니다."}}) {
            rec->clear();
            s->edtChangeLocker->setText(target);
            s->bbtChangeClick();
            QCOMPARE(rec->texts(), QStringList{QString::fromUtf8(message)});
        }
        rec->clear();
        s->edtChangeLocker->setText("123");
        s->bbtChangeClick();
        QCOMPARE(rec->texts(), (QStringList{"락카를 변경하시겠습니까?", "락카가 변경되었습니다."}));
        QCOMPARE(stored("123", "M_NAME || ':' || SALE_AMT"), QString("이동손님:100000"));
        QCOMPARE(stored("1", "NVL(M_NAME, '-')"), QString("-"));
        QCOMPARE(s->wcbMname->text(), QString());   // reset and searched again
        QVERIFY(!s->isSearchMode());
        QCOMPARE(s->rgrGrid->cell(rowOf(s, "123"), TfrmEHI020::cMName), QString("이동손님"));
    }

    // The buyer's masked number, however it came to be changed in part, is refused before anything is
    // sent; sent back as it was read it keeps the stored number, and the after-save hook shows the row
    // read again with its inputs locked.
    void maskedBuyerNumber_data() { testing::addBackendColumn(); }
    void maskedBuyerNumber()
    {
        QFETCH(int, backend);
        auto *s = onLocker15(backend);
        QVERIFY(s);
        QCOMPARE(s->wmeMIdno->value(), QString("9001011******"));
        s->bbtLockerKeyClick();
        s->wmeMIdno->setValue("9001012******");
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"고객주민번호을(를) 정확히 입력하십시오.\r가려진(*) 번호는 일부만 고칠 수 없습니다. "
                                           "번호 전체를 다시 입력하십시오."});
        QCOMPARE(stored("15", "M_IDNO || ':' || ASSURANCE_AMT"), QString("9001011234567:20000"));
        s->wmeMIdno->setValue("9001011******");
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"저장 하시겠습니까?"});
        QCOMPARE(stored("15", "M_IDNO || ':' || ASSURANCE_AMT || ':' || U_EMP_NO"), QString("9001011234567:30000:E7"));
        QCOMPARE(s->wneAssuranceAmt->value(), 30000);
        QCOMPARE(s->rgrGrid->cell(s->rgrGrid->currentRow(), TfrmEHI020::cLockerNo), QString("15"));
        for (QWidget *input : s->saleInputs())
            QVERIFY(!input->isEnabled());
    }

    // Counter A keeps locker 15 open while counter B sells it anew: A's key entry and A's cancellation
    // of the sale it read are refused, nothing of them stored, and A's entry stays pending.
    void staleLockerRefused_data() { testing::addBackendColumn(); }
    void staleLockerRefused()
    {
        QFETCH(int, backend);
        auto *s = onLocker15(backend);
        QVERIFY(s);
        s->bbtLockerKeyClick();
        QVERIFY(t->run("UPDATE EH020MS SET M_NAME = '새손님', M_IDNO = '7001011234567', ROW_VERSION = ROW_VERSION + 2 "
                       "WHERE LOCKER_NO = '15';\n"));
        const QString stale = "다른 작업장에서 자료가 변경되었거나 삭제되었습니다.\r다시 조회한 후 작업하십시오.";
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), (QStringList{"저장 하시겠습니까?", "자료를 저장하지 못했습니다.\r\r에러내용:\r" + stale}));
        QVERIFY(s->isModified());
        rec->clear();
        s->bbtSaleRegistClick();
        s->bbtSaleCancelClick();
        QCOMPARE(rec->texts(), (QStringList{"판매를 취소하시겠습니까?", "판매취소 오류" + stale}));
        QCOMPARE(stored("15", "M_NAME || ':' || M_IDNO || ':' || ASSURANCE_AMT || ':' || USE_YN"),
                 QString("새손님:7001011234567:20000:Y"));
        QCOMPARE(t->count("EH030MS"), 0);
    }

    // A locker sold again after a cancellation: the sale refused without its buyer's name or amount,
    // then stored with nothing of the holder before (deposit, key dates, cancellation flag); the penalty
    // withheld from the refund is paid at the cancellation.
    void resaleAfterCancellation_data() { testing::addBackendColumn(); }
    void resaleAfterCancellation()
    {
        QFETCH(int, backend);
        auto *s = open<TfrmEHI020>(backend, "EHI020", lockerFixture()
                                                        + "UPDATE EH020MS SET KEY_RECEIPT_DATE = '20261120' WHERE LOCKER_NO = '15';\n");
        QVERIFY(s);
        s->edt_SeasonYear->setText("2026");
        s->bbtSearchClick();
        s->bbtSaleArea->click();
        s->rgrGrid->setCurrentRow(rowOf(s, "15"));
        s->bbtSaleRegistClick();
        rec->answer(true);
        s->bbtSaleCancelClick();
        QCOMPARE(t->scalar("SELECT PENALTY_AMT || ':' || IPGUM_AMT || ':' || PENALTY_YN || ':' || IPGUM_DATE || ':' || RETURN_AMT "
                           "FROM EH030MS"),
                 "15000:15000:Y:" + QDate::currentDate().toString("yyyyMMdd") + ":135000");
        QCOMPARE(stored("15", "ASSURANCE_AMT || ':' || USE_YN"), QString("20000:C"));   // the key is not back yet

        rec->clear();
        s->bbtSaleRegistClick();
        QCOMPARE(s->wneAssuranceAmt->text(), QString());
        rec->clear();
        s->bbtSaveClick();   // nobody's name, no amount
        QCOMPARE(rec->texts(), QStringList{"고객      성명을(를) 먼저 입력하십시오."});
        QCOMPARE(QApplication::focusWidget(), s->edtMName);
        testing::typeInto(s->edtMName, "다음손님");
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"판 매  금 액을(를) 먼저 입력하십시오."});
        QCOMPARE(QApplication::focusWidget(), s->wmeMIdno);
        QCOMPARE(stored("15", "NVL(SALE_DATE, '-')"), QString("-"));
        QTest::keyClicks(s->wmeMIdno, "9901011234567");
        QCOMPARE(s->wneSaleAmt->value(), 150000);
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"저장 하시겠습니까?"});
        QCOMPARE(stored("15", "M_NAME || ':' || SALE_AMT || ':' || NVL(CAST(ASSURANCE_AMT AS VARCHAR(12)), '-') || ':' "
                              "|| NVL(KEY_RECEIPT_DATE, '-') || ':' || USE_YN"),
                 QString("다음손님:150000:-:-:Y"));
    }

    void penaltyDates_data() { testing::addBackendColumn(); }
    void penaltyDates()
    {
        QFETCH(int, backend);
        const QString row = "INSERT INTO EH030MS (SEASON_YEAR, SEQ_NO, CANCEL_DATE, LOCKER_NO, M_NAME, PENALTY_AMT, PENALTY_YN, "
                            "IPGUM_AMT, RETURN_AMT) VALUES ('%1', %2, '20261201', '101', '취소', 15000, 'N', 5000, 0);\n";
        auto *s = open<TfrmEHI040>(backend, "EHI040", row.arg("2026").arg(1) + row.arg("2026").arg(2) + row.arg("2025").arg(1));
        QVERIFY(s);
        QVERIFY(s->bbtAdd->isHidden() && s->bbtDelete->isHidden());
        s->edt_SeasonYear->setText("2026");
        s->bbtSearchClick();
        QCOMPARE(s->rgrGrid->rowCount(), 2);
        for (int c = 0; c < TfrmEHI040::cReturnAmt + 1; ++c) {
            const bool editable = s->rgrGrid->model()->flags(s->rgrGrid->model()->index(0, c)) & Qt::ItemIsEditable;
            QCOMPARE(editable, c == TfrmEHI040::cIpgumDate || c == TfrmEHI040::cReturnDate);
        }
        s->rgrGrid->setCurrentCell(1, TfrmEHI040::cIpgumDate);
        s->rgrGrid->setFocus();
        QTest::keyClick(s->rgrGrid, Qt::Key_Down);   // no row is added where Add is hidden
        QCOMPARE(s->rgrGrid->rowCount(), 2);
        QVERIFY(s->rgrGrid->editCell(0, TfrmEHI040::cIpgumDate, "2026-12-05"));
        QVERIFY(s->rgrGrid->editCell(0, TfrmEHI040::cReturnDate, "2026-12-06"));
        s->bbtSaveClick();
        QCOMPARE(t->scalar("SELECT IPGUM_DATE || RETURN_DATE || PENALTY_YN || IPGUM_AMT FROM EH030MS WHERE SEASON_YEAR = '2026' "
                           "AND SEQ_NO = 1"),
                 QString("2026120520261206Y15000"));
        QVERIFY(!s->isSearchMode());   // reset and searched again
        QCOMPARE(s->rgrGrid->cell(0, TfrmEHI040::cPenaltyYn), QString("Y"));
        QCOMPARE(s->rgrGrid->cell(0, s->rowIdColumn()), QString("1"));
        // the 5,000 withheld counted, the rest paid on the date; clearing the date of a paid penalty is refused
        QCOMPARE(t->scalar("SELECT IPGUM_AMT FROM EH030MS WHERE SEASON_YEAR = '2026' AND SEQ_NO = 2"), QString("5000"));
        QVERIFY(s->rgrGrid->editCell(0, TfrmEHI040::cIpgumDate, ""));
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->last(), QString("자료를 저장하지 못했습니다.\r\r에러내용:\r입금된 위약금입니다. 위약금 입금일자를 지울 수 없습니다."));
        QCOMPARE(t->scalar("SELECT IPGUM_DATE || PENALTY_YN || IPGUM_AMT FROM EH030MS WHERE SEASON_YEAR = '2026' AND SEQ_NO = 1"),
                 QString("20261205Y15000"));
    }

    // EHS030's filters against a direct count, the masked registration number, the number order and
    // the landscape print of its columns.
    void lockerList_data() { testing::addBackendColumn(); }
    void lockerList()
    {
        QFETCH(int, backend);
        auto *s = open<TfrmEHS030>(backend, "EHS030", lockerFixture() + "UPDATE EH020MS SET USE_YN = 'C' WHERE LOCKER_NO = '12';\n");
        QVERIFY(s);
        QCOMPARE(s->edt_SeasonYear->text(), QString("2010"));
        s->edt_SeasonYear->setText("2026");
        struct Case { int location, zone, type, sale; const char *where; };
        const Case cases[] = {{0, 0, 0, 0, "1 = 1"},
                              {1, 0, 0, 0, "LOCATION = 'M'"},
                              {2, 1, 1, 0, "LOCATION = 'S' AND AREA_ZONE = 'A' AND LOCKER_TYPE = '1'"},
                              {0, 0, 2, 0, "LOCKER_TYPE = '2'"},
                              {0, 0, 0, 1, "USE_YN = 'Y'"},
                              {1, 0, 1, 3, "LOCATION = 'M' AND LOCKER_TYPE = '1' AND USE_YN = 'C'"}};
        for (const Case &c : cases) {
            s->wcbLocation->setCurrentIndex(c.location);
            s->wcbAreaZone->setCurrentIndex(c.zone);
            s->wcbLockerType->setCurrentIndex(c.type);
            s->wcb_SaleYN->setCurrentIndex(c.sale);
            s->bbtSearchClick();
            QCOMPARE(s->cdsQuery->rowCount(), t->count("EH020MS", QString("SEASON_YEAR = '2026' AND ") + c.where));
        }
        for (TCodeCombo *combo : {s->wcbLocation, s->wcbAreaZone, s->wcbLockerType, s->wcb_SaleYN})
            combo->setCurrentIndex(0);
        s->bbtSearchClick();
        const int no = s->rgrGrid->columnByField("LOCKER_NO"), id = s->rgrGrid->columnByField("M_IDNO");
        QStringList numbers;
        for (int r = 0; r < s->cdsQuery->rowCount(); ++r)
            numbers << s->cdsQuery->text(r, no);
        QCOMPARE(numbers, (QStringList{"1", "2", "10", "12", "15", "123", "124", "130"}));
        QCOMPARE(s->cdsQuery->text(4, id), QString("9001011******"));

        struct Exposed : TfrmEHS030 {
            TfrmZZP010 *layout() { return createLayout(); }
        };
        Exposed e;
        std::unique_ptr<TfrmZZP010> layout(e.layout());
        QCOMPARE(layout->qrpReport.orientation(), QPageLayout::Landscape);
        QCOMPARE(layout->programId(), QString("EHP030"));

        // the preview prints the rows searched, personal data as listed
        QTemporaryDir dir;
        const QString printed = testing::previewText(*s, dir.filePath("ehs030.pdf"));
        QVERIFY2(printed.contains("판매됨") && printed.contains("9001011******") && printed.contains("시즌락카 판매 현황"),
                 qPrintable(printed));
    }

    // On the demo database every screen lists rows of the current season.
    void demoSeason_data() { testing::addBackendColumn(); }
    void demoSeason()
    {
        QFETCH(int, backend);
        const QString year = QString::number(QDate::currentDate().year());
        auto *blocks = open<TfrmEHI010>(backend, "EHI010", {}, true);
        QVERIFY(blocks);
        blocks->bbtSearchClick();
        QCOMPARE(column(blocks->rgrGrid, TfrmEHI010::cBatch), (QStringList{"Y", "Y", "Y", ""}));
        auto *sale = open<TfrmEHI020>(backend, "EHI020", {}, true);
        QVERIFY(sale);
        sale->bbtSearchClick();
        QCOMPARE(sale->rgrGrid->rowCount(), t->count("EH020MS", "SEASON_YEAR = '" + year + "'"));
        QVERIFY(t->count("EH020MS", "SEASON_YEAR = '" + year + "' AND SALE_DATE IS NOT NULL") >= 3);
        auto *penalties = open<TfrmEHI040>(backend, "EHI040", {}, true);
        QVERIFY(penalties);
        penalties->bbtSearchClick();
        QCOMPARE(penalties->rgrGrid->rowCount(), 2);
        auto *list = open<TfrmEHS030>(backend, "EHS030", {}, true);
        QVERIFY(list);
        list->edt_SeasonYear->setText(QString::number(QDate::currentDate().year() - 1));
        list->bbtSearchClick();
        QCOMPARE(list->cdsQuery->rowCount(), 23);
        // EHS040: the sales summary of a period against a direct count of the sold lockers.
        Settings().reportFolder = qEnvironmentVariable("SPORTS_SOURCE_DIR") + "/reports/";
        auto *summary = open<TfrmEHS040>(backend, "EHS040", {}, true);
        QVERIFY(summary);
        QVERIFY(!summary->bbtPrint->isVisibleTo(summary) && !summary->bbtExcel->isVisibleTo(summary));
        summary->dtpFromDate->setDateText("20000101");
        summary->bbtSearchClick();
        TReportViewer *v = summary->viewer;
        QVERIFY2(v->errorText().isEmpty(), qPrintable(v->errorText()));
        QCOMPARE(v->openedValues(), (QStringList{"20000101", QDate::currentDate().toString("yyyyMMdd")}));
        int sold = 0;
        qlonglong penaltySum = 0, withheld = 0, refunds = 0;
        QVERIFY(v->report()->dataSource()->reset());
        while (v->report()->dataSource()->next()) {
            auto *src = v->report()->dataSource();
            sold += src->value("SALE_CNT").toInt();
            penaltySum += src->value("PENALTY_AMT").toLongLong();
            withheld += src->value("PENALTY_PAID").toLongLong() + src->value("PENALTY_OPEN").toLongLong();
            refunds += src->value("RETURN_AMT").toLongLong();
        }
        // the cancellations of the period with their penaltySum: withheld and open add up to the penalty
        QCOMPARE(QString::number(penaltySum), t->scalar("SELECT SUM(PENALTY_AMT) FROM EH030MS WHERE CANCEL_DATE >= '20000101'"));
        QCOMPARE(withheld, penaltySum);
        QCOMPARE(QString::number(refunds), t->scalar("SELECT SUM(RETURN_AMT) FROM EH030MS WHERE CANCEL_DATE >= '20000101'"));
        QCOMPARE(sold, t->count("EH020MS", "SALE_DATE BETWEEN '20000101' AND '" + QDate::currentDate().toString("yyyyMMdd") + "'"));
        QVERIFY(sold > 0);
    }
};

int main(int argc, char **argv)
{
    testing::prepareTestEnvironment();
    QApplication app(argc, argv);
    TestLockerScreens t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_locker_screens.moc"
