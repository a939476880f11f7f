#pragma once
#include <cstddef>

#include <QString>
#include <QStringList>

#include "core/KeyedFiles.h"
#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"

struct TIPData;

#pragma pack(push, 1)
// Settings of the chart-method Marshall simulation, per Marshall block 0..12: the scatters and ranges of the
// generated specimens and the values read off the property charts. Stored byte for byte as the blob of table
// MRSSIMZUHYO.
struct TISimData2 {
    platform::ShortStr<32> ISimName;
    platform::StoredFlag INogisu;
    platform::StoredFlag ICheck[13];
    platform::ShortStr<16> IAtuSa_R[13];    // thickness scatter ± around 6.35 cm
    platform::ShortStr<16> IKuchu_R[13];    // mass in air range; empty: automatic
    platform::ShortStr<16> IKyusui_R[13];   // SSD mass − mass in air range
    platform::ShortStr<16> IJitumitu_R[13]; // density scatter ±
    platform::ShortStr<16> IAnteido_R[13];  // stability scatter ±
    platform::ShortStr<16> IFllow_R[13];    // flow scatter ±
    platform::ShortStr<16> IChokkei_R[13];  // diameter range (caliper method)
    platform::ShortStr<16> ICount;
    double IG_Jitumitu[13];
    double IG_Kugeki[13];
    double IG_Howado[13];
    double IG_Anteido[13];
    double IG_Fllow[13];
    double IG_SbyF[13];
    double IExt[13];
    platform::ShortStr<16> IETCData[13]; // diameter range of the SSD method's diameter column
    platform::ShortStr<128> ISimName2;
};
#pragma pack(pop)

static_assert(sizeof(TISimData2) == 2689);
static_assert(offsetof(TISimData2, ICheck) == 34 && offsetof(TISimData2, IAtuSa_R) == 47 &&
              offsetof(TISimData2, IKuchu_R) == 268 && offsetof(TISimData2, IChokkei_R) == 1373 &&
              offsetof(TISimData2, ICount) == 1594 && offsetof(TISimData2, IG_Jitumitu) == 1611 &&
              offsetof(TISimData2, IExt) == 2235 && offsetof(TISimData2, IETCData) == 2339 &&
              offsetof(TISimData2, ISimName2) == 2560);

// Value i of one of the record's number lists (IG_Jitumitu … IExt, named by member pointer). The lists lie at odd
// offsets of the packed record, and a value reached through a member pointer is taken as aligned: the value's bytes
// are copied instead.
double SimListValue(const TISimData2 &s, double (TISimData2::*list)[13], int i);
void SetSimListValue(TISimData2 &s, double (TISimData2::*list)[13], int i, double value);

// The chart-method simulation settings MrsSim2 and their stores: ".MSm2" files of the mix data folder (the live
// store) and the older table MRSSIMZUHYO of the mix-design database, moved into files once.
class TSIM2 {
public:
    TISimData2 MrsSim2{};

    // Makes sure the mix-design database and its table MRSSIMZUHYO exist (platform::DatabaseError otherwise).
    TSIM2();

    // For a non-empty S: the first row of S over MrsSim2 (ISimName2 from the row), or, without one, the defaults
    // for the mix d (named after the mix, whatever S was).
    void GetData(const QString &S, const TIPData &d);
    // Stores MrsSim2 as the row of S; an empty S: "シミュレーション名を入力してください。" and false.
    bool PutData(const QString &S);
    void MakeList(QStringList &TS);
    // Deletes the rows named ISimName2.
    void DelData();
    // The defaults of every block for mix d (ISimName, IExt and IETCData keep their values).
    void SetDefaults(const TIPData &d);

    // The ".MSm2" file of Name from MrsSim2 (replacing one atomically); nothing for an empty name. Raises
    // platform::CommandError for a name that cannot be a file or a failed write.
    void PutDataXML(const QString &Name);
    // The ".MSm2" file of Name over MrsSim2: true when read. A missing file or an empty name: false, nothing
    // changes. A file that is not XML, has another root or a chart value that is not a number: false, MrsSim2
    // unchanged, error() says why.
    bool GetDataXML(const QString &Name);
    static QString FileName(const QString &Name);
    // The ".MSm2" files of the data folder, keyed as every register keys its records (KeyedFiles): a file an older
    // program wrote under the name with blanks around it is the file of the name's key, read, listed and deleted by
    // it, and gone once the key's own file is written.
    static KeyedFiles Files();
    static bool FileExists(const QString &Name);
    static QStringList MakeFileList();
    QString error() const { return error_; }

private:
    QString error_;
};

// The one-time move of the MRSSIMZUHYO rows into ".MSm2" files (flag file "comfile2.txt"), as
// MoveMrsSimTableToFiles does for the numeric simulation. MrsSim2 is kept.
QStringList MoveSim2TableToFiles(TSIM2 &sim, const TIPData &d);
