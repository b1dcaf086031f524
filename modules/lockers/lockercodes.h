#pragma once
// The code lists of the locker screens: a first entry of empty value ("전체" for a condition), then the
// codes of a group, read by DETAIL_NAME and DETAIL from the common code table; a reading failure is
// shown as "에러내용:\r" followed by the database message.
#include "widgets/inputs.h"

// Locations are the ones with ITEM3 = 'Y'.
bool FillLockerLocations(TCodeCombo *combo);
bool FillLockerCodes(TCodeCombo *combo, const QString &group, const QStringList &filters = {},
                     const QString &first = QStringLiteral("전체"));
// "전체", "Y", "N", "C" with values empty, "Y", "N", "C".
void FillSaleStates(TCodeCombo *combo);
// The four lists of a locker screen's conditions, each at its first entry.
void FillLockerConditions(TCodeCombo *location, TCodeCombo *zone, TCodeCombo *type, TCodeCombo *saleState);
