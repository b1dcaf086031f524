#pragma once
// What the storage ticket of an item shows, from its row of the storage counter's list.
#include "devices/ticketprinter.h"

class TEditGrid;

TKeepTicketInfo KeepTicketOf(const TEditGrid &grid, int row, const QString &season);
