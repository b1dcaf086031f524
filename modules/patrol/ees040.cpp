#include "ees040.h"
#include "framework/screenregistry.h"

using crosstab::Columns;
using crosstab::Rows;

TfrmEES040::TfrmEES040(QWidget *parent)
    : TAccidentCrossTable({"EES040", QStringLiteral("요일별 부상상태 현황 조회,출력"), QStringLiteral("요일별 부상상태 현황"), {}},
                          {Rows::Injury, Columns::Weekday, {}}, parent)
{
}

REGISTER_SCREEN("EES040", TfrmEES040)
