#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "core/DBConnection.h"
#include "registers/records/GouzaiRecords.h"

// The mixture-product register of the quality-control database: one row per product name in GOUZAITOUROKU
// (name, print name, 粒度規格, layer kind, plant and the whole record TGouzaiD as the DATA blob). The same class
// keeps the list order table GOUZAINARABI and the print offsets of HINKANPRINTOFFSETDATA.
//
// The one instance (GozaiDef()) holds the record in memory that the product window, the quality-control update of
// a saved mix and the acceptance values share; each of them empties or loads it before use.
//
// Every operation opens its own connection on the quality-control database and frees it at its end; database
// errors pass to the caller as platform::DatabaseError, the record keeping what it held.
class TGozaiDef : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the tables GOUZAITOUROKU, GOUZAINARABI and HOTBINHAIGORITU
    // exist with all their columns.
    explicit TGozaiDef(QObject *owner = nullptr);

    TGouzaiD GouzaiData{};

    // Empties every field and sets Ruiseki to "cbUnChecked".
    void DBClear();
    // Empties every field but the name, the six criteria, the plant name and the external additives; Ruiseki
    // becomes "cbUnChecked".
    void OneClear();
    // Loads the product named GozaiName. Without a row the three names stay and the rest is emptied as OneClear.
    // A stored blob shorter than the record fills only its leading part.
    void GetData();
    // The same for the product S; CenterKijyunmitudo and the plant name column are left as they are, and without
    // a row the record keeps its own three names.
    void GetData2(const QString &S);
    // Stores the record as the row of GozaiName. A missing name, print name, 粒度規格 or layer kind is refused with
    // its message; an existing row is replaced only after "品質管理の合材データを上書き保存しますか？" is answered
    // Yes, also one another copy of the program stored after the question was decided (see WriteRowAsked). True
    // when the row was written.
    bool PutData();
    // The same under the product name Name as typed or read (GozaiName := Name), after the name check of the stores
    // (RequireStoredName: a name the code page or the field cannot hold raises StoredNameError, nothing stored).
    bool PutData(const QString &Name);
    // The product names, leaving out those IsInjiMojiName excludes.
    void GetGouzaimei(QStringList &SL);
    // The product names in name order, leaving out those IsInjiMojiName excludes (the chooser's list).
    void MakeList(QStringList &SL);
    // Deletes the row of GozaiName (by its key, without the blanks at its ends); no question. False when there is none.
    bool DeleteData();
    // FKikaku := the bands of the quality-control 粒度規格 RyudoKIkakumei (all empty when it is not registered).
    void GetRyudoKikaku();
    // GOUZAINARABI: name S at position ID (moved when the name is there already).
    void PutData2(const QString &S, int ID);
    // Appends the names of GOUZAINARABI in position order.
    void MakeListNarabi(QStringList &Sl);
    void DeleteGouzaiNarabi();
    // Print offsets of window SName for direction HName ("縦", "横"). Without a row the offsets come from the
    // settings of that direction and the name and direction stay.
    void GetOffset(const QString &SName, const QString &HName);
    void PutOffSet(const QString &SName, const QString &HName);
    QString OffsetName, OffsetHoukou, OffsetX, OffsetY;
};

// Why the hot-bin blend table of g (rows of name, 骨材配合率, 全配合率) cannot be a blend, by the rules of
// VolumetricRules: a ratio below 0 or above 100 %, or total ratios that do not add up to 100 (the rounding of the
// ratios shown aside). A row is named by its name (its number when it has none). Empty when it can be, and for a
// table without any total ratio entered (a product without a site mix). The register refuses to store such a table
// and the acceptance values are not computed from it.
QString HotBinTableImpossible(const TGouzaiD &g);

// The one mixture-product register; created at the first call, ended by FreeGozaiDef (owner at exit, tests).
TGozaiDef &GozaiDef();
void FreeGozaiDef();

// The sieve label of position N of the product's sieve rows ("106.0" … "75μ", N = 0 to 17); Default for any
// other N. FuruimeStrToInt is the inverse, 0 for a label not in the list.
QString FuruimeIntToStr(int N, const QString &Default = QString());
int FuruimeStrToInt(const QString &S);

namespace platform {
class Query;
}

// Where the plant name column PLANTNAME goes when a product row is read: not at all, before the record (so a
// full stored record's own plant name wins) or after it (the column wins).
enum class TGouzaiRowPlant { None, BeforeRecord, AfterRecord };
// Reads the GOUZAITOUROKU row of name in the quality-control database DBFile into g: the name columns, then the
// DATA record over g from its first byte (a shorter one fills only its leading part). False, g untouched, when
// there is no such row.
bool ReadGouzaiRow(const QString &DBFile, const QString &name, TGouzaiD &g, TGouzaiRowPlant plant);
// Binds the parameters :A … :F of a GOUZAITOUROKU insert or update from g (name, print name, 粒度規格, layer
// kind, the record, plant name).
void BindGouzaiRow(platform::Query &q, const TGouzaiD &g);
// Stores g as the GOUZAITOUROKU row of KEY (the product's name by the register's key rule) on connection c, as one
// WriteRowAsked: an existing row of the key, one an older program stored under the name with blanks around it
// included, is replaced only after ask says yes, and stays one row under the key. beforeWrite (may be empty) runs
// once before the first write. False when ask said no. Raises platform::DatabaseError.
bool WriteGouzaiRowAsked(TDBConnection &c, const TGouzaiD &g, const QString &key, const std::function<bool()> &ask,
                         const std::function<void()> &beforeWrite = {});

class TPlant;
// The second plant register instance, that of the product side: the acceptance sheets load the standard plant
// into it. Created at the first call, ended by FreeGozaiDef.
TPlant &GozaiPlant();
