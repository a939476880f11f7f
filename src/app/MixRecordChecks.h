#pragma once
#include <QString>
#include <QStringList>

#include "record/MixMaterialChecks.h"

struct TIPData;
class QLineEdit;
class QWidget;

// The checks and queries of the open mix design that the calculation windows, the reports and the commands call
// back. A slot is named when the name of its 規格 record is not empty (blanks count as a name).

// The number of named material slots (0 to 21): asphalt, modifiers 1 and 2, recycling agent, three additive
// materials, two stone dusts, three pigments, seven new and two recycled aggregates.
int KotuzaiCount(const TIPData &d);
// The number of the 19 sieves whose band in the 粒度規格 counts (CheckYukoKikaku).
int GetFuruiCount(const TIPData &d);

// Why the mix name cannot be stored (a character CP932 lacks, longer than the record's name field), "" when it
// can.
QString MixNameStoreRefusal(const QString &mixName);

// The warnings of the data check that save and print run first, in the order they are shown, and its result.
// mixName and sakuseibi are the texts of the mix-name and creation-date boxes.
struct TDataCheckResult {
    bool ok = true;
    QStringList warnings;
};
// printNames are the texts of the boxes 印刷名1 and 印刷名2, checked as print names of their record fields.
TDataCheckResult DataCheckOf(const QString &mixName, const QString &sakuseibi, const TIPData &d,
                             const QStringList &printNames = {});

// A box of the mix's print name NAME (the control called objectName, 印刷名1 or 印刷名2): a print name of the
// record's field, checked where it is typed.
QLineEdit *NewPrintNameBox(QWidget *parent, const char *objectName, const QString &name);

// After a mix was loaded into WINDOW (opened from its file, restored): the values its fields refuse when typed
// (platform::RefusedEntries), said once after the command with the mix's name. A file of another program, or an
// older one of ours, may hold them; they stay shown and kept as the file has them, but nobody computes or prints
// from them unawares.
void NoteRefusedEntriesOfMix(QWidget *window, const QString &mixName);
