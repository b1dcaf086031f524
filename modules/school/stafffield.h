#pragma once
// The staff member of a staff reservation by number ("사번"), the name beside it: a code field of the
// staff members (GetStaffName) whose lookup is the employee dialog "사원", moving on to next. Every
// change of the number, the program's too, empties the name; a name that cannot be read stays empty and
// the screen's status line says why.
//
//   staff = new TStaffField(this, edtEmpNo, bbtEmpNo, wlbEmpName, wneLectureCnt);
//   connect(staff, &TStaffField::staffChanged, reservations, &TStaffReservationsPanel::open);
#include "framework/fieldlookups.h"

class TfrmZZI000;

class TStaffField : public TCodeField {
    Q_OBJECT
public:
    TStaffField(TfrmZZI000 *screen, QLineEdit *edit, QAbstractButton *button, QLabel *name, QWidget *next);

signals:
    // The staff member whose reservations are listed: the number left or chosen; empty once it changes.
    void staffChanged(const QString &empNo);
};
