// EGI020 as the menu opens it: searched by name and period, members changed in the list and in the
// form saved together, a new member numbered by the database, and the demo members listed.
#include "modules/members/egi020.h"
#include "core/startupvalues.h"
#include "database/datamodule.h"
#include "database/schema.h"
#include "framework/screenregistry.h"
#include "support/messagerecorder.h"
#include "support/testdatabase.h"
#include "support/typing.h"
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QtTest>

namespace {
const char *kMaskedRefusal = "주민번호을(를) 정확히 입력하십시오.\r가려진(*) 번호는 일부만 고칠 수 없습니다. 번호 전체를 다시 입력하십시오.";

QString day(int offset) { return QDate::currentDate().addDays(offset).toString("yyyyMMdd"); }

QString fixture()
{
    return QString(
               "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, ID_NO, SEX_CODE, MOBILE_TEL, HOME_ADDRESS1, USE_DATE_FROM, "
               "USE_DATE_TO, MEMBER_GROUP_CODE, GUEST_TYPE, NATION_CODE) VALUES ('2000000001', '김오늘', '8001011234567', "
               "'1', '010-1111-1111', '서울', '%1', '%2', '11', '100', 'KR');\n"
               "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_FROM, USE_DATE_TO) VALUES "
               "('2000000002', '이어제', 'Z', '%1', '%3');\n"
               "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_FROM, USE_DATE_TO) VALUES "
               "('2000000003', '박김치', '2', '%1', '%4');\n"
               "INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('3000000001', '김다른');\n")
        .arg(day(-30), day(0), day(-1), day(10));
}
} // namespace

class TestEGI020 : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TestDatabase> t;
    std::unique_ptr<TfrmEGI020> s;
    std::unique_ptr<testing::MessageRecorder> rec;

    TfrmEGI020 *open(int backend, bool demo = false)
    {
        t = std::make_unique<testing::TestDatabase>(static_cast<db::Backend>(backend));
        QString error;
        if (!t->ok() || !(demo ? db::loadDemoData(*t->database(), QDate::currentDate(), &error) : t->run(fixture())))
            return nullptr;
        DM()->attach(t->database());
        rec = std::make_unique<testing::MessageRecorder>();
        s.reset(qobject_cast<TfrmEGI020 *>(ScreenRegistry::instance().create("EGI020")));
        if (!s)
            return nullptr;
        s->resize(1100, 700);
        s->show();
        return QTest::qWaitForWindowActive(s.get()) ? s.get() : nullptr;
    }
    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < s->rgrGrid->rowCount(); ++r)
            out << s->rgrGrid->cell(r, TfrmEGI020::cMemberNo);
        return out;
    }
    void search(const QString &name, int condition)
    {
        if (!s->isSearchMode())
            s->bbtCancelClick();
        s->edt_Member_No->setText(name);
        s->cboSearch->setCurrentIndex(condition);
        s->bbtSearchClick();
    }
    QString stored(const QString &no, const QString &column) const
    {
        return t->scalar(QString("SELECT %1 FROM BA040MS WHERE MEMBER_NO = '%2'").arg(column, no));
    }

private slots:
    void initTestCase()
    {
        Startup().employeeNumber = "E5";
        Startup().workstationAddress = "10.0.0.5";
    }
    void cleanup() { s.reset(); rec.reset(); t.reset(); }

    void searchByNameAndPeriod_data() { testing::addBackendColumn(); }
    void searchByNameAndPeriod()
    {
        QFETCH(int, backend);
        QVERIFY(open(backend));
        search("김", 0);   // one syllable anywhere in the name; only numbers beginning with "20"
        QCOMPARE(listed(), (QStringList{"2000000001", "2000000003"}));
        QCOMPARE(s->edtMemberName->text(), QString("김오늘"));   // the first member in the form
        QCOMPARE(s->wlbMemberNo->text(), QString("2000000001"));
        QCOMPARE(s->edtIdNo->text(), QString("8001011******"));
        search("", 1);     // the last day of use today is still current
        QCOMPARE(listed(), (QStringList{"2000000001", "2000000003"}));
        search("", 2);
        QCOMPARE(listed(), QStringList{"2000000002"});
        QCOMPARE(s->cboSex->currentText(), QString("구분없슴"));
        search("", 0);
        QCOMPARE(listed().size(), 3);
        QVERIFY(s->bbtDelete->isHidden());
    }

    // An edit in the list and one in the form are saved together, without a question; the fixed codes
    // are rewritten and the masked registration number keeps the stored one.
    void listAndFormEditsSavedOnce_data() { testing::addBackendColumn(); }
    void listAndFormEditsSavedOnce()
    {
        QFETCH(int, backend);
        QVERIFY(open(backend));
        search("", 0);
        s->rgrGrid->editCell(0, TfrmEGI020::cMobileTel, "010-9999-0000");
        QCOMPARE(s->edtMobileTel->text(), QString("010-9999-0000"));   // the form follows the list
        s->rgrGrid->setCurrentRow(1);
        QCOMPARE(s->edtMemberName->text(), QString("이어제"));
        testing::typeInto(s->edtHomeAddress1, "강원 평창");
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"자료를 정상적으로 저장했습니다."});
        QCOMPARE(stored("2000000001", "MOBILE_TEL"), QString("010-9999-0000"));
        QCOMPARE(stored("2000000001", "ID_NO"), QString("8001011234567"));
        QCOMPARE(stored("2000000001", "NATION_CODE"), QString("KR"));   // carried fields unchanged
        QCOMPARE(stored("2000000001", "MEMBER_GROUP_CODE || GUEST_TYPE || GOLF_CODE || USE_ROOM_TYPE"),
                 QString("202509999"));
        QCOMPARE(stored("2000000002", "HOME_ADDRESS1"), QString("강원 평창"));
        QCOMPARE(stored("2000000002", "SEX_CODE"), QString("Z"));
        QCOMPARE(stored("2000000002", "U_EMP_NO || '@' || U_IP"), QString("E5@10.0.0.5"));
        QCOMPARE(s->rgrGrid->currentRow(), 1);   // read again, the saved member chosen again
        QCOMPARE(s->edtHomeAddress1->text(), QString("강원 평창"));
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"변경된 자료가 없습니다."});

        // a sex chosen in the form is saved as its code
        s->cboSex->setCurrentText("여");
        s->bbtSaveClick();
        QCOMPARE(stored("2000000002", "SEX_CODE"), QString("2"));
    }

    // Add asks before discarding changes; the new member gets the next "20" number, is chosen in the
    // list read again, and a second save changes it instead of adding it twice.
    void newMemberNumberedOnce_data() { testing::addBackendColumn(); }
    void newMemberNumberedOnce()
    {
        QFETCH(int, backend);
        QVERIFY(open(backend));
        search("", 0);
        s->rgrGrid->editCell(0, TfrmEGI020::cHomeTel, "02-000-0000");
        rec->answer(false);
        s->bbtAddClick();
        QCOMPARE(rec->texts(), QStringList{"변경된 자료가 있습니다. 자료를 취소하시겠습니까?"});
        QCOMPARE(s->rgrGrid->rowCount(), 3);   // kept
        s->bbtAddClick();
        QCOMPARE(s->rgrGrid->rowCount(), 1);
        QCOMPARE(s->wlbMemberNo->text(), QString());
        QCOMPARE(s->cboSex->currentText(), QString("남"));
        QCOMPARE(s->wmeUseDateFrom->value(), day(0));
        QCOMPARE(QApplication::focusWidget(), s->edtMemberName);

        // no name: the server's text, and the member stays pending
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"자료를 저장하지 못했습니다.\r\r에러내용:\r회원명을 입력하십시오."});
        QVERIFY(s->isModified());
        testing::typeInto(s->edtMemberName, "최신입");
        testing::typeInto(s->edtIdNo, "9001011******");   // a masked text is no number to store
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{QString(kMaskedRefusal)});
        QCOMPARE(t->count("BA040MS"), 4);
        testing::typeInto(s->edtIdNo, "9001011234567");
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"자료를 정상적으로 저장했습니다."});
        QCOMPARE(t->count("BA040MS", "MEMBER_NAME = '최신입'"), 1);
        QCOMPARE(stored("2000000004", "MEMBER_NAME || SEX_CODE || USE_DATE_FROM || USE_DATE_TO"),
                 "최신입1" + day(0) + day(0));
        QCOMPARE(stored("2000000004", "ID_NO"), QString("9001011234567"));
        QCOMPARE(s->wlbMemberNo->text(), QString("2000000004"));
        QCOMPARE(s->rgrGrid->cell(s->rgrGrid->currentRow(), TfrmEGI020::cMemberNo), QString("2000000004"));

        testing::typeInto(s->edtMobileTel, "010-5555-5555");
        s->bbtSaveClick();
        QCOMPARE(t->count("BA040MS"), 5);
        QCOMPARE(stored("2000000004", "MOBILE_TEL"), QString("010-5555-5555"));
        QCOMPARE(stored("2000000001", "HOME_TEL"), QString());   // the change discarded by Add

        // Cancel empties the condition list and goes to the name box
        s->bbtCancelClick();
        QCOMPARE(s->cboSearch->currentText(), QString());
        QCOMPARE(QApplication::focusWidget(), s->edt_Member_No);
    }

    // A clerk corrects one digit of the masked registration number: the save is refused at the number,
    // nothing is stored; the number typed in whole is stored.
    void partlyEditedMaskedNumber_data() { testing::addBackendColumn(); }
    void partlyEditedMaskedNumber()
    {
        QFETCH(int, backend);
        QVERIFY(open(backend));
        search("김오늘", 0);
        QCOMPARE(s->edtIdNo->text(), QString("8001011******"));
        s->edtIdNo->setFocus();
        s->edtIdNo->setCursorPosition(7);
        QTest::keyClick(s->edtIdNo, Qt::Key_Backspace);
        QTest::keyClicks(s->edtIdNo, "2");
        QCOMPARE(s->edtIdNo->text(), QString("8001012******"));
        testing::typeInto(s->edtMobileTel, "010-2222-3333");
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{QString(kMaskedRefusal)});
        QCOMPARE(QApplication::focusWidget(), s->edtIdNo);
        QCOMPARE(stored("2000000001", "ID_NO || ':' || MOBILE_TEL"), QString("8001011234567:010-1111-1111"));
        QVERIFY(s->isModified());

        testing::typeInto(s->edtIdNo, "8001021234567");
        rec->clear();
        s->bbtSaveClick();
        QCOMPARE(rec->texts(), QStringList{"자료를 정상적으로 저장했습니다."});
        QCOMPARE(stored("2000000001", "ID_NO || ':' || MOBILE_TEL"), QString("8001021234567:010-2222-3333"));
        QCOMPARE(s->edtIdNo->text(), QString("8001021******"));   // read again, masked
    }

    void demoMembersListed_data() { testing::addBackendColumn(); }
    void demoMembersListed()
    {
        QFETCH(int, backend);
        QVERIFY(open(backend, true));
        search("김", 0);
        QVERIFY2(s->rgrGrid->rowCount() >= 2, qPrintable(rec->texts().join('|') + s->statusMessage()));
        search("", 2);
        QVERIFY(s->rgrGrid->rowCount() >= 1);
        QVERIFY(rec->texts().isEmpty());
    }
};

int main(int argc, char **argv)
{
    testing::prepareTestEnvironment();
    QApplication app(argc, argv);
    TestEGI020 t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_egi020.moc"
