#pragma once
#include <QDomElement>
#include <QObject>
#include <QString>
#include <QStringList>

#include "settings/OldMixRecord.h"

// The converter of old mix records: it reads a mix design that an earlier version kept as a row of the table
// HAIGOUDATA (the old record, UPDataXMLConvert::TIPData) and writes it as a mix file (".XGoz") of the mix data
// folder, with the head, the 規格, plant and material sections of today's mix file. Rows are only read.
//
// One conversion: DataClear, GetData(name), PutDataXML(name). Database errors pass to the caller as
// platform::DatabaseError, file errors as platform::XmlError; the caller's run ends there.
class TPrintHaigorituXML : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and its table HAIGOUDATA exist. PData starts zero-filled.
    explicit TPrintHaigorituXML(QObject *owner = nullptr);

    UPDataXMLConvert::TIPData PData{};

    // TS := the distinct non-empty mix names of HAIGOUDATA.
    void MakeZList(QStringList &TS);
    // Puts PData into its cleared state: the standard plant, the "[0]標準" gradation and 混合物規格
    // (registered first when missing), empty materials and texts, then HaigoClear.
    void DataClear();
    // Clears the design blocks and sets the company block from the settings LicName … LicFax.
    void HaigoClear();
    // Loads the row K: its blob fills PData from the first byte (a shorter blob only the leading bytes, a longer
    // one is cut). Without a row only KongoubutuName := K. Nothing for an empty K. True when a row was loaded.
    bool GetData(const QString &K);
    // Stores PData as the row K (inserted, or every row named K updated); "混合物名を選択してください。" and
    // nothing else for an empty K.
    void PutData(const QString &K);
    // Deletes the rows named K.
    void DelData(const QString &K);
    // The 0-based row of a sieve display label ("106.0" … "1.18", "600μ" … "75μ", "受皿"); 0 for any other text.
    static int RyudoMojiToRow(const QString &S);
    // Writes PData as the mix file GName + ".XGoz" of the mix data folder, replacing an existing file. Raises
    // platform::XmlError when no data folder is set, GName cannot be a file name or the file cannot be written.
    void PutDataXML(const QString &GName);
    // Whether the mix data folder holds the mix file GName + ".XGoz".
    bool MixFileExists(const QString &GName) const;
    // Why the mix file of GName cannot be made in the data folder (no folder set, the folder missing, a file, or
    // not writable), as Japanese sentences naming that file; "" when it can. The conversion asks before each name,
    // since clearing the record already writes the standard 規格 files into that folder.
    QString SaveProblem(const QString &GName) const;

    // The section writers, each given its section element.
    void RyudoKikakuSaveToXML(QDomElement ND) const;
    void KongouKikakuSaveToXML(QDomElement ND) const;
    void PlantSaveToXML(QDomElement ND) const;
    void AsfaltSaveToXML(QDomElement ND) const;
    void kaishitsuzaiSaveToXML(QDomElement ND) const;
    void SaiseiTenkazaiSaveToXML(QDomElement ND) const;
    void TenkazairyouSaveToXML(QDomElement ND, int No) const;
    void IshikoSaveToXML(QDomElement ND, int No) const;
    void GanryoSaveToXML(QDomElement ND, int No) const;
    void ShinkotsuzaiSaveToXML(QDomElement ND, int No) const;
    void RecycleSaveToXML(QDomElement ND, int No) const;
    // The section 配合データ from the design blocks (OldMixDataSection.cpp). Sieve lists go either per sieve
    // (every filled cell) or compacted: the sieves whose range in MainRyudo is filled take the array's cells one
    // after the other, over all 19 sieves or over the 18 without the pan (the hot-bin lists).
    void HaigoDataSaveToXML(QDomElement N1) const;
};

// The converter of the program, created at the first call; the main window frees it when it closes.
TPrintHaigorituXML &PrintHaigorituXML();
void FreePrintHaigorituXML();
