#include "keepticket.h"
#include "core/utils.h"
#include "widgets/editgrid.h"

TKeepTicketInfo KeepTicketOf(const TEditGrid &grid, int row, const QString &season)
{
    auto cell = [&](const char *field) { return grid.cell(row, grid.columnByField(QLatin1String(field))); };
    auto label = [&](const char *field) { return grid.cellLabel(row, grid.columnByField(QLatin1String(field))); };
    TKeepTicketInfo t;
    t.KeepNo = season + '-' + cell("KEEP_NO");
    t.KeepName = cell("KEEP_NAME");
    t.EquipName = label("EQUIP_NAME_GUBUN");
    t.NativeNo = '(' + cell("NATIVE_NO") + ')';
    t.KeepKindName = label("KEEP_GUBUN");
    t.KeepInDate = ToSlashDate(cell("IPGO_DATE"));
    t.KeepBoxNo = cell("KEEP_BOX_NO");
    return t;
}
