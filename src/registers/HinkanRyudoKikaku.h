#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/ShortStr.h"

// The quality-control register of 粒度規格 (table RYUDOKIKAKU of the quality-control database), apart from the
// mix-design register TRyudokikaku: a name and the bands of the 19 sieves as one text, each band followed by a
// tab (106.0 first, the pan last). The aggregate sieve tests and the mixture products name their 規格 from here,
// and saving a mix copies the mix's 粒度規格 into it.
//
// Every operation opens its own connection on the quality-control database; database errors pass to the caller
// as platform::DatabaseError.
class TRyudoKikaku : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the tables RYUDOKIKAKU and RYUDORANGE exist.
    explicit TRyudoKikaku(QObject *owner = nullptr);

    platform::ShortStr<32> RyudokikakuName;
    QString kikakuti; // the band text
    int ID() const { return id_; }

    // Empties the name and the band text (the identifier stays).
    void Clear();
    // Loads the row named S; without one the record is cleared. True when the row was there.
    bool GetData2(const QString &S);
    // Stores kikakuti under the name S: an existing row keeps its identifier, a new one takes the largest plus one.
    // A name the code page or the record cannot hold raises StoredNameError (RequireStoredName), nothing stored.
    void PutData2(const QString &S);
    // True when a row named S exists.
    bool Exists(const QString &S);
    // Deletes the row of the name S (by its key, without the blanks at its ends, as every operation here takes a
    // name); false when there is none.
    bool DeleteData(const QString &S);
    // The names, those beginning with a bracketed integer first in increasing number ("[0]標準" first), the
    // others after them in name order.
    void KikakuList(QStringList &SL);
    // Writes every default 規格 whose name is not in Present; the record then holds the last default.
    void SetDefaultdata(const QStringList &Present);
    // True when "[0]標準" is not in Present.
    static bool CheckDefaultdata(const QStringList &Present);

    // The band text of 19 fields, each followed by a tab.
    static QString JoinBands(const QStringList &bands);

private:
    int id_ = 0;
};

// The one quality-control 粒度規格 register; created at the first call, ended by FreeHinkanRyudoKikaku.
TRyudoKikaku &HinkanRyudoKikaku();
void FreeHinkanRyudoKikaku();

// The default 規格: name and band text, in the order they are written.
struct TRyudoKikakuDefault {
    QString name;
    QString bands;
};
const QList<TRyudoKikakuDefault> &RyudoKikakuDefaults();

// The sorting of KikakuList applied to a name list in query order.
QStringList SortKikakuNames(const QStringList &names);
