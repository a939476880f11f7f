#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "record/DesignStamps.h"
#include "record/TIPData.h"

// The one mix design object: it owns the mix design record PData, clears it to a new mix design, and writes,
// reads, tests for and lists the mix files (".XGoz") of the mix data folder.
//
// Mix file operations show no messages: errors of the XML facility and of the file system pass to the caller as
// platform::XmlError, a mix name that cannot be a file name in the data folder as MixFileError (PutDataXML) or as
// "no such file" (the readers and tests).
class TPrintHaigoritu : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and its table HAIGOUDATA exist. PData starts zero-filled; call DataClear
    // before first use.
    explicit TPrintHaigoritu(QObject *owner = nullptr);
    ~TPrintHaigoritu() override;

    TIPData PData{};
    // The stamps of the inputs each step's results in PData were computed from; cleared with the record, written
    // and read with the mix file.
    TDesignStamps Stamps;

    // Resets PData to a new mix design: the standard plant, the "[0]標準" gradation and 混合物規格
    // (registered first when missing), empty material slots, the company information of the settings and the
    // defaults of every design block. A few blocks keep what the previous mix left (the LEAB records and
    // simulations, ISinnyudoKikaku, ...): they are not part of a new design.
    void DataClear();
    // The design and test blocks and the company information; called by DataClear.
    void HaigoClear();

    // The 0-based row of a sieve display label ("106.0" … "1.18", "600μ" … "75μ", "受皿"); 0 for any other text.
    static int RyudoMojiToRow(const QString &S);

    // Writes PData as the mix file of GName, replacing an existing one (atomically).
    void PutDataXML(const QString &GName);
    // Reads the mix file of GName into PData, section by section; nothing happens when GName is empty or the file
    // does not exist. Callers clear the record first. The stamps become the file's; steps it has results but no
    // stamps of (a file of a program that keeps none) take the inputs as read.
    void GetDataXML(const QString &GName);
    // Whether the mix file of GName exists; False for an empty GName.
    bool FlgGetDataXML(const QString &GName);

    // The LEAB files beside the mix file, each in the data folder under the name given: the LEAB Marshall file
    // (GName + ".XGol", PData.IMrsLEAB), the second LEAB file (GName + ".XGL2", PData.IMrsLEAB2 without the
    // overview texts) and the overview file (overview name + ".LEGA", the overview texts of PData.IMrsLEAB2).
    // Writers replace an existing file (atomically); a name that cannot be a file name raises MixFileError.
    // Readers copy the file into the record in place, clearing nothing first; they do nothing when the name is
    // empty or not a file name or when the file is missing. A file that cannot be read or is not a file of that
    // kind raises platform::XmlError naming it, the record then unchanged.
    void PutDataXMLLEAB(const QString &GName);
    void GetDataXMLLEAB(const QString &GName);
    void PutDataXMLLEAB2(const QString &GName);
    void GetDataXMLLEAB2(const QString &GName);
    void PutDataXMLLEAB2Gaiyo(const QString &GName);
    void GetDataXMLLEAB2Gaiyo(const QString &GName);

    // SL := the mix names of all mix files of the data folder.
    void MakeXMLList(QStringList &SL);
    // SL := the mix names of the mix files whose plant is PlName. Files that cannot be read are left out.
    void MakeXMLListPlantBetsu(const QString &PlName, QStringList &SL);
    // Whether the mix file of GName2 exists and names PlName (exactly) as its plant.
    bool XMLPlantCheck(const QString &GName2, const QString &PlName);
    // SL := the names of the LEAB overview files (".LEGA") of the data folder.
    void GaiyoList(QStringList &SL);

    // --- storing a loaded mix's 規格, plant and material tests in the registers (MixMaterialStore.cpp) ---
    // Stores in the registers every 規格, plant and material test of PData that they lack; what is registered
    // stays as it is. Each goes through the check its register's window makes of a name (TypedNameRefusal, a
    // file name where the register writes a file): one refused, or whose store fails, is left out and the others
    // are stored; then one MixFileError names the mix and, for each left out, its slot, name and
    // reason. PData is not changed.
    void CheckAnyFile();
    // Each stores one material of PData (DStr its test date "yyyy/mm/dd", No its slot, Mode the new aggregate's
    // kind) when its table has no test of that name and day (and kind); nothing for an empty name.
    void AsCheckAndSave(const QString &AsName, const QString &DStr);
    void KaishitsuCheckAndSave(const QString &KaiName, const QString &DStr, int No);
    void SaiseiTenkaCheckAndSave(const QString &SaitenName, const QString &DStr);
    void TenkaZairyouCheckAndSave(const QString &TenkaName, const QString &DStr, int No);
    void ShinkotsuCheckAndSave(const QString &KotsuName, const QString &DStr, int Mode, int No);
    void SaikotsuCheckAndSave(const QString &SaikotsuName, const QString &DStr, int No);
    void IshikoCheckAndSave(const QString &IShikoName, const QString &DStr, int No);
    void GanryoCheckAndSave(const QString &GanryoName, const QString &DStr, int No);

    // --- the record table HAIGOUDATA of the mix-design database (MixRecordTable.cpp) ---
    // Each opens its own connection; database errors pass to the caller as platform::DatabaseError.
    // Stores the image of PData as the row K (K cut to 128 bytes; the image carries K as its name), inserting or
    // replacing it. An empty K shows "混合物名を選択してください。" and stores nothing; false then.
    bool PutData(const QString &K);
    // Loads the row K into PData. Without a row only the name becomes K; a blob that is not a whole record of
    // this layout is refused with a message and PData stays as it was (false then). Nothing for an empty K.
    bool GetData(const QString &K);
    // TS := the distinct non-empty names of the table.
    void MakeZList(QStringList &TS);
    // Deletes the rows named K; nothing for an empty K.
    void DelData(const QString &K);
    // The write-only GName: loads the row of that name.
    void setGName(const QString &value) { GetData(value); }
};

// The global mix design object, created at the first call. The main window owns its lifetime: it calls
// FreePrintHaigoritu when it closes (tests call it to start afresh).
TPrintHaigoritu &PrintHaigoritu();
// The mix design data of the global object.
inline TIPData &PrintMixData() { return PrintHaigoritu().PData; }
void FreePrintHaigoritu();
