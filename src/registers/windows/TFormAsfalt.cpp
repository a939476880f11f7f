#include "registers/windows/TFormAsfalt.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

namespace {

const char *const kAsfaltItems[15] = {
    "針入度[25℃](1/10mm)", "軟化点(℃)",          "伸度[15℃](cm)",       "蒸発後の針入度比(%)",
    "薄膜加熱 変化率(%)",    "薄膜加熱 針入(%)",      "可溶分(%)",            "引火点(℃)",
    "密度[15℃](g/cm3)",     "粘度(SFS) 混合温度(℃)", "粘度(SFS) 締固温度(℃)", "タフネス (N・m)",
    "テナシティ (N・m)",     "設計針入度",            "フラース脆化点",
};

} // namespace

TFormAsfalt::TFormAsfalt(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormAsfalt"), QStringLiteral("アスファルトの登録"), 508, 630, parent)
{
    setTextBoxesImeOn();
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(5);
    Ad1->setRowCount(16);
    const int widths[5] = {150, 80, 80, 80, 80};
    for (int c = 0; c < 5; ++c)
        Ad1->setColWidths(c, widths[c]);
    Ad1->setGeometry(8, kContentTop + 24, 492, 16 * 24 + 4);
    UseEntryGridModes(Ad1);
    // The test values of the new asphalt and after mixing are numbers, but for the ductility ("100+" is a result)
    // and the two temperatures, which are ranges as the Marshall test takes them over; the 規格 columns
    // hold ranges and texts such as "報告".
    UseValueCells(
        Ad1, [](int col, int row) { return (col == 1 || col == 2) && row != 3 && row != 10 && row != 11; },
        [](int col, int row) { return (col == 1 || col == 2) && (row == 10 || row == 11); }, {},
        [](int, int row) { return AsphaltPropertyRule(row); },
        // The others, the 規格 and the ductility, are texts of their record fields.
        [](int col, int) { return col >= 1 ? platform::TextBytes<decltype(Asfalt().IAs.IAsKikaku.Kikakuti)> : 0; });
    addClipboardMenu(Ad1);

    QCheckBox **boxes[4] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
    int x = 8 + 150;
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = new QCheckBox(this);
        (*boxes[i])->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        (*boxes[i])->setChecked(true);
        (*boxes[i])->setGeometry(x + 32, kContentTop + 2, 20, 20);
        x += 80;
    }
    FormClear();
}

void TFormAsfalt::SetTitle()
{
    const char *const heads[4] = {"新アス", "混合後", "規格値", "混合後規格値"};
    for (int c = 0; c < 4; ++c)
        Ad1->setCells(c + 1, 0, QString::fromUtf8(heads[c]));
    for (int r = 0; r < 15; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(kAsfaltItems[r]));
}

void TFormAsfalt::CopyToForm()
{
    const auto &rec = Asfalt().IAs;
    ComboBox1->setEditText(rec.IAsKikaku.AsfaltName);
    Edit1->setText(rec.IAsKikaku.PrintName);
    Edit2->setText(rec.IAsKikaku.Santi);
    Edit3->setText(rec.IAsKikaku.Nonyusya);
    ComboBox2->setEditText(MaterialDateText(rec.IAsData.Hiduke));
    for (int r = 0; r < 15; ++r) {
        Ad1->setCells(1, r + 1, rec.IAsData.Sikenti[0][r]);
        Ad1->setCells(2, r + 1, rec.IAsData.Sikenti[1][r]);
        Ad1->setCells(3, r + 1, rec.IAsKikaku.Kikakuti[0][r]);
        Ad1->setCells(4, r + 1, rec.IAsKikaku.Kikakuti[1][r]);
    }
    DispYoubi();
}

void TFormAsfalt::CopyFromForm()
{
    auto &rec = Asfalt().IAs;
    rec.IAsKikaku.AsfaltName = nameForStore();
    rec.IAsKikaku.PrintName = platform::Trim(Edit1->text());
    rec.IAsKikaku.Santi = platform::Trim(Edit2->text());
    rec.IAsKikaku.Nonyusya = platform::Trim(Edit3->text());
    rec.IAsData.Hiduke = StrToDateOrZero(dateText());
    for (int r = 0; r < 15; ++r) {
        rec.IAsData.Sikenti[0][r] = platform::Trim(Ad1->cells(1, r + 1));
        rec.IAsData.Sikenti[1][r] = platform::Trim(Ad1->cells(2, r + 1));
        rec.IAsKikaku.Kikakuti[0][r] = platform::Trim(Ad1->cells(3, r + 1));
        rec.IAsKikaku.Kikakuti[1][r] = platform::Trim(Ad1->cells(4, r + 1));
    }
}

void TFormAsfalt::registerClear() { Asfalt().Clear(); }
void TFormAsfalt::registerGetData(const QString &name, const QString &date) { Asfalt().GetData(name, date); }
void TFormAsfalt::registerPutData(const QString &name, const QString &date) { Asfalt().PutData(name, date); }
void TFormAsfalt::registerXMLPutData(const QString &name) { Asfalt().XMLPutData(platform::Trim(name)); }

QStringList TFormAsfalt::registerNameList()
{
    QStringList list;
    Asfalt().MakeZList(list);
    return list;
}

QStringList TFormAsfalt::registerDateList(const QString &name)
{
    QStringList list;
    Asfalt().MakeDList(name, list);
    return list;
}

bool TFormAsfalt::registerDeleteMaterial(const QString &name) { return Asfalt().DeleteAllData(name); }
bool TFormAsfalt::registerDeleteTest(const QString &name, const QString &date) { return Asfalt().DeleteOneData(name, date); }

void TFormAsfalt::NewClick()
{
    FormClear();
    Asfalt().Clear();
}

QString TFormAsfalt::dateForStore() const { return platform::Trim(dateText()); }

void TFormAsfalt::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hiduke = date;
}
