#include "registers/windows/TFormTenkazai.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/TTenkazai.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

namespace {

// Rows 1 to 5: the items 0 to 4; rows 6 to 9: the composition analysis.
constexpr int kTenkazaiItemCount = 5;
constexpr int kCompositionCount = 4;
const char *const kTenkazaiTitles[9] = {"密度",           "動粘度[60℃]", "引火点",   "薄膜加熱 変化率", "薄膜加熱 粘性比",
                                "アスファルテン", "飽和分",       "芳香族分", "レジン"};

} // namespace

TFormTenkazai::TFormTenkazai(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormTenkazai"), QStringLiteral("再生添加剤の登録"), 384, 496, parent)
{
    setTextBoxesImeOn();
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(10);
    const int widths[3] = {90, 95, 96};
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, widths[c]);
    Ad1->setGeometry(8, kContentTop + 8, 290, 10 * 24 + 4);
    UseEntryGridModes(Ad1);
    // Every test value is a number; the specifications hold ranges and texts such as "報告".
    // The density, the viscosity and the viscosity ratio are more than zero, the fractions percentages; the flash
    // point is a temperature and the mass change on heating may be a loss.
    UseValueCells(Ad1, [](int col, int) { return col == 1; }, {}, {}, [](int, int row) {
        return row == 3 || row == 4 ? KindRule(EntryKind::Decimal)
               : row == 1           ? KindRule(EntryKind::Density)
               : row <= 5           ? KindRule(EntryKind::Decimal, platform::kPositive)
                                    : KindRule(EntryKind::Percent);
    }, [](int col, int row) {
        // The 規格 of an item, of the composition; the density's whole (its first 16 bytes are Kikakuti[0]).
        return col != 2 ? 0
               : row == 1 ? platform::TextBytes<decltype(Tenkazai().TAll.Kikaku2Moji)>
               : row <= kTenkazaiItemCount ? platform::TextBytes<decltype(Tenkazai().TAll.ITenKikaku.Kikakuti)>
                                           : platform::TextBytes<decltype(Tenkazai().TAll.ItenData.SoseiBunseki)>;
    });

    Button2 = new QPushButton(QStringLiteral("組成分析の規格を報告にする"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(8, kContentTop + 16 + 10 * 24, 220, 26);
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] {
        // The 規格値 of the composition rows typed since the test was shown or stored go only when the user says so.
        QList<platform::UnsavedEntries::Replaced> replaced;
        for (int r = 6; r < Ad1->rowCount(); ++r)
            replaced.append({Ad1, Ad1->cellName(2, r), QStringLiteral("報告"), 2, r});
        if (!mayReplaceTyped(replaced, QStringLiteral("「報告」")))
            return;
        for (int r = 6; r < Ad1->rowCount(); ++r)
            Ad1->setCells(2, r, QStringLiteral("報告"));
    });
    SetTitle();
}

void TFormTenkazai::SetTitle()
{
    Ad1->setCells(0, 0, QStringLiteral("項目"));
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    for (int r = 0; r < 9; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(kTenkazaiTitles[r]));
}

void TFormTenkazai::CopyToForm()
{
    const auto &rec = Tenkazai().TAll;
    Edit1->setText(rec.ITenKikaku.PrintName);
    Edit2->setText(rec.ITenKikaku.Santi);
    Edit3->setText(rec.ITenKikaku.Nonyusya);
    ComboBox2->setEditText(MaterialDateText(rec.ItenData.Hiduke));
    for (int k = 0; k < kTenkazaiItemCount; ++k) {
        Ad1->setCells(1, k + 1, rec.ItenData.Sikenti[k]);
        Ad1->setCells(2, k + 1, rec.ITenKikaku.Kikakuti[k]);
    }
    for (int k = 0; k < kCompositionCount; ++k) {
        Ad1->setCells(1, k + 6, rec.ItenData.SoseiBunseki[0][k]);
        Ad1->setCells(2, k + 6, rec.ItenData.SoseiBunseki[1][k]);
    }
    // The density 規格 may be longer than its 16-byte cell: the whole text is kept apart.
    if (!rec.Kikaku2Moji.isEmpty())
        Ad1->setCells(2, 1, rec.Kikaku2Moji);
    DispYoubi();
}

void TFormTenkazai::CopyFromForm()
{
    auto &rec = Tenkazai().TAll;
    rec.ITenKikaku.TenkaName = nameForStore();
    rec.ITenKikaku.PrintName = platform::Trim(Edit1->text());
    rec.ITenKikaku.Santi = platform::Trim(Edit2->text());
    rec.ITenKikaku.Nonyusya = platform::Trim(Edit3->text());
    rec.ItenData.Hiduke = StrToDateOrZero(dateText());
    for (int k = 0; k < kTenkazaiItemCount; ++k) {
        rec.ItenData.Sikenti[k] = platform::Trim(Ad1->cells(1, k + 1));
        if (k > 0)
            rec.ITenKikaku.Kikakuti[k] = platform::Trim(Ad1->cells(2, k + 1));
    }
    // The density 規格 is kept whole in Kikaku2Moji; Kikakuti[0], 16 bytes, holds its first bytes for the readers of
    // the record's older layout.
    rec.Kikaku2Moji = platform::Trim(Ad1->cells(2, 1));
    rec.ITenKikaku.Kikakuti[0].setBytes(rec.Kikaku2Moji.bytes());
    for (int k = 0; k < kCompositionCount; ++k) {
        rec.ItenData.SoseiBunseki[0][k] = Ad1->cells(1, k + 6);
        rec.ItenData.SoseiBunseki[1][k] = Ad1->cells(2, k + 6);
    }
}


void TFormTenkazai::afterSave() { DispYoubi(); }

void TFormTenkazai::registerClear() { Tenkazai().Clear(); }
void TFormTenkazai::registerGetData(const QString &name, const QString &date) { Tenkazai().GetData(name, date); }
void TFormTenkazai::registerPutData(const QString &name, const QString &date) { Tenkazai().PutData(name, date); }
void TFormTenkazai::registerXMLPutData(const QString &name) { Tenkazai().XMLPutData(platform::Trim(name)); }

QStringList TFormTenkazai::registerNameList()
{
    QStringList list;
    Tenkazai().MakeZList(list);
    return list;
}

QStringList TFormTenkazai::registerDateList(const QString &name)
{
    QStringList list;
    Tenkazai().MakeDList(name, list);
    return list;
}

bool TFormTenkazai::registerDeleteMaterial(const QString &name) { return Tenkazai().DelZairyo(name); }
bool TFormTenkazai::registerDeleteTest(const QString &name, const QString &date) { return Tenkazai().DeleteOneData(name, date); }

void TFormTenkazai::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hiduke = date;
}
