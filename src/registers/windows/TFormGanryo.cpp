#include "registers/windows/TFormGanryo.h"

#include <QLineEdit>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/TGanryo.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

namespace {

// Rows 1 to 3: the sieves 0.300, 0.150 and 0.075 mm; rows 4 to 8: the items 0 to 4.
constexpr int kGanryoSieveCount = 3;
constexpr int kGanryoSieves[kGanryoSieveCount] = {15, 16, 17};
constexpr int kGanryoItemCount = 5;
const char *const kGanryoTitles[8] = {"フルイ目300μｍ", "　〃　　150μｍ", "　〃　　75μｍ", "真比重", "かさ比重", "ｐH", "平均粒子径", "水分"};

} // namespace

TFormGanryo::TFormGanryo(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormGanryo"), QStringLiteral("顔料の登録"), 388, 455, parent)
{
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(9);
    const int widths[3] = {110, 95, 98};
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, widths[c]);
    Ad1->setGeometry(8, kContentTop + 8, 300, 9 * 24 + 4);
    UseEntryGridModes(Ad1);
    // Every test value is a number; the specifications hold ranges or texts.
    // The passings, the pH, the particle size and the moisture are no less than zero, the two specific gravities
    // more.
    UseValueCells(Ad1, [](int col, int) { return col == 1; }, {}, {},
                  [](int, int row) {
                      return row <= 3 || row == 8  ? KindRule(EntryKind::Percent)
                             : row == 4 || row == 5 ? KindRule(EntryKind::Density)
                                                    : KindRule(EntryKind::Decimal, platform::kNonNegative);
                  }, [](int col, int row) {
                      return col != 2 ? 0 : row <= kGanryoSieveCount ? platform::TextBytes<decltype(Ganryo().TAll.IGanKikaku.Ryudo)> : platform::TextBytes<decltype(Ganryo().TAll.IGanKikaku.kikakuti)>;
                  });
    FormClear();
}

void TFormGanryo::SetTitle()
{
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    for (int r = 0; r < 8; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(kGanryoTitles[r]));
}

void TFormGanryo::CopyToForm()
{
    const auto &rec = Ganryo().TAll;
    // Texts are shown without the blanks around them.
    auto show = [](const QString &s) { return platform::Trim(s); };
    ComboBox1->setEditText(show(rec.IGanKikaku.GanryoName));
    Edit1->setText(show(rec.IGanKikaku.PrintName));
    Edit2->setText(show(rec.IGanKikaku.Santi));
    Edit3->setText(show(rec.IGanKikaku.Nonyusya));
    ComboBox2->setEditText(MaterialDateText(rec.IGanData.Hiduke));
    for (int i = 0; i < kGanryoSieveCount; ++i) {
        Ad1->setCells(1, i + 1, show(rec.IGanData.Ryudo[kGanryoSieves[i]]));
        Ad1->setCells(2, i + 1, show(rec.IGanKikaku.Ryudo[kGanryoSieves[i]]));
    }
    for (int k = 0; k < kGanryoItemCount; ++k) {
        Ad1->setCells(1, k + 4, show(rec.IGanData.Sikenti[k]));
        Ad1->setCells(2, k + 4, show(rec.IGanKikaku.kikakuti[k]));
    }
}

void TFormGanryo::CopyFromForm()
{
    auto &rec = Ganryo().TAll;
    rec.IGanKikaku.GanryoName = nameForStore();
    rec.IGanKikaku.PrintName = Edit1->text();
    rec.IGanKikaku.Santi = Edit2->text();
    rec.IGanKikaku.Nonyusya = Edit3->text();
    rec.IGanData.Hiduke = StrToDateOrZero(dateText());
    // Values of sieves the window does not show could not be seen or corrected here, yet would travel into every
    // mix design: they are emptied.
    for (int s = 0; s < 19; ++s) {
        rec.IGanData.Ryudo[s].clear();
        rec.IGanKikaku.Ryudo[s].clear();
    }
    for (int i = 0; i < kGanryoSieveCount; ++i) {
        rec.IGanData.Ryudo[kGanryoSieves[i]] = Ad1->cells(1, i + 1);
        rec.IGanKikaku.Ryudo[kGanryoSieves[i]] = Ad1->cells(2, i + 1);
    }
    for (int k = 0; k < kGanryoItemCount; ++k) {
        rec.IGanData.Sikenti[k] = Ad1->cells(1, k + 4);
        rec.IGanKikaku.kikakuti[k] = Ad1->cells(2, k + 4);
    }
}

void TFormGanryo::afterSave()
{
    registerSampleName([](const QString &name) { return Ganryo().HinkanZairyouCheck(name); }, QStringLiteral("-1"),
                       QStringLiteral("顔料"));
    DispYoubi();
}

void TFormGanryo::registerClear() { Ganryo().Clear(); }
void TFormGanryo::registerGetData(const QString &name, const QString &date) { Ganryo().GetData(name, date); }
void TFormGanryo::registerPutData(const QString &name, const QString &date) { Ganryo().PutData(name, date); }
void TFormGanryo::registerXMLPutData(const QString &name) { Ganryo().XMLPutData(name); }

QStringList TFormGanryo::registerNameList()
{
    QStringList list;
    Ganryo().MakeZList(list);
    return list;
}

QStringList TFormGanryo::registerDateList(const QString &name)
{
    QStringList list;
    Ganryo().MakeDList(name, list);
    return list;
}

bool TFormGanryo::registerDeleteMaterial(const QString &name) { return Ganryo().DeleteAllData(name); }
bool TFormGanryo::registerDeleteTest(const QString &name, const QString &date) { return Ganryo().DeleteOneData(name, date); }

void TFormGanryo::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hiduke = date;
}
