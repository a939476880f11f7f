#pragma once
#include <QString>
#include <QStringList>

#include "core/Sieves.h"

// The small checks and queries of the open mix design that the main window offers the whole system. They read
// and change nothing but what their comment says.

// CheckYukoKikaku and Value1Setting live with the sieves in core.

// The part of source before the first sepStr; "" when sepStr does not occur.
QString GetStrF(const QString &source, const QString &sepStr);
// The part of source after the first character of the first sepStr; the whole source when it does not occur.
QString GetStrB(const QString &source, const QString &sepStr);

// SL := the names of the indirect-tensile back-data files (".AtsD") of the mix data folder, which becomes the
// current directory of the process; empty when the folder is missing.
void MakeAtsuXMLList(QStringList &SL);

// The layer kind of a mixture product as a number: "表層基層(中間層)" 2, "安定処理" 0, "歩道舗装" 1, else -1
// (the printed acceptance values show no tolerance formula for it).
int DefNoOfKosyu(const QString &kosyu);

