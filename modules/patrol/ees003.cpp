#include "ees003.h"
#include "framework/screenregistry.h"

TfrmEES003::TfrmEES003(QWidget *parent)
    : TfrmAccidentReports("EES003", QStringLiteral("일일 사고 리포트"), true, true, parent) {}

REGISTER_SCREEN("EES003", TfrmEES003)
