#include "registers/windows/TFormTenkazairyo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/KoumokuSets.h"
#include "registers/MaterialRegisters.h"
#include "registers/TTenkaZairyo.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TKoumokuChangeForm.h"
#include "registers/windows/WindowSupport.h"
#include "registers/windows/RadioGroup.h"

namespace {

constexpr int kTenkazairyoItemCount = 5;
const char *const kTenkazairyoItems[kTenkazairyoItemCount] = {"真比重(g/cm3)", "α-ｾﾙﾛｰｽ含有量(%)", "pH", "As計量値に対して(%)", ""};
const QString kTenkazairyoDefaultSet = QStringLiteral("Not");
constexpr int kToMixture = 1;

} // namespace

TFormTenkazairyo::TFormTenkazairyo(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormTenkazairyo"), QStringLiteral("添加材料の登録"), 404, 445, parent)
{
    setTextBoxesImeOn();
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(6);
    const int widths[3] = {130, 100, 100};
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, widths[c]);
    Ad1->setGeometry(8, kContentTop + 64, 340, 6 * 24 + 4);
    UseEntryGridModes(Ad1);
    // The true specific gravity and the dosage are numbers the mix calculations read; the renamable items may
    // hold any result.
    // The specific gravity is more than zero, the dosage on the asphalt a percentage.
    UseValueCells(Ad1, [](int col, int row) { return col == 1 && (row == 1 || row == 4); }, {}, {},
                  [](int, int row) { return row == 1 ? KindRule(EntryKind::Density) : KindRule(EntryKind::Percent); },
                  [](int col, int) {
                      return col == 1 ? platform::TextBytes<decltype(TenkaZairyo().DAll.ITenkaZairyoData.Sikenti)> : col == 2 ? platform::TextBytes<decltype(TenkaZairyo().DAll.ITenkaZairyoKikakuData.Kikakuti)> : 0;
                  });

    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("区分"),
                                  {QStringLiteral("対 アス"), QStringLiteral("対 混合物")}, 2, this);
    RadioGroup1->setGeometry(8, kContentTop + 4, 200, 52);
    platform::OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this](int index) { kubunChanged(index); });
    CheckBox1 = new QCheckBox(QStringLiteral("室内配合で外割りにする"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(216, kContentTop + 22, 180, 22);

    Label7 = new QLabel(kTenkazairyoDefaultSet, this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->hide();

    Button2 = new QPushButton(QStringLiteral("項目変更"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(104, clientHeight() - 36, 90, 28);
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    Button3 = new QPushButton(QStringLiteral("初期項目"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(8, clientHeight() - 36, 90, 28);
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] {
        setDefaultItems();
        Label7->setText(kTenkazairyoDefaultSet);
        TenkaZairyo().DAll.ITenkaZairyoKikakuData.KoumokuName = kTenkazairyoDefaultSet;
    });
}

void TFormTenkazairyo::kubunChanged(int index)
{
    if (index == kToMixture) {
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
    } else {
        CheckBox1->setEnabled(true);
    }
}

void TFormTenkazairyo::FormClear()
{
    TMaterialWindow::FormClear();
    RadioGroup1->setItemIndex(kToMixture);
    kubunChanged(kToMixture);
    Label7->setText(kTenkazairyoDefaultSet);
}

void TFormTenkazairyo::SetTitle()
{
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    setDefaultItems();
}

void TFormTenkazairyo::setDefaultItems()
{
    for (int r = 0; r < kTenkazairyoItemCount; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(kTenkazairyoItems[r]));
}

void TFormTenkazairyo::CopyToForm()
{
    const auto &rec = TenkaZairyo().DAll;
    ComboBox1->setEditText(rec.ITenkaZairyoKikaku.ZairyoName);
    Edit1->setText(rec.ITenkaZairyoKikaku.PrintName);
    Edit2->setText(rec.ITenkaZairyoKikaku.Santi);
    Edit3->setText(rec.ITenkaZairyoKikaku.Nonyusya);
    ComboBox2->setEditText(MaterialDateText(rec.ITenkaZairyoData.Hiduke));
    for (int k = 0; k < kTenkazairyoItemCount; ++k) {
        Ad1->setCells(1, k + 1, rec.ITenkaZairyoData.Sikenti[k]);
        Ad1->setCells(2, k + 1, rec.ITenkaZairyoKikakuData.Kikakuti[k]);
    }
    const int kubun = rec.ITenkaZairyoKikakuData.Kubun == kToMixture ? kToMixture : 0;
    RadioGroup1->setItemIndex(kubun);
    CheckBox1->setEnabled(kubun != kToMixture);
    CheckBox1->setChecked(rec.ITenkaZairyoKikakuData.Shitsunai != 0);
    DispYoubi();
    Label7->setText(rec.ITenkaZairyoKikakuData.KoumokuName);
    if (Label7->text().isEmpty() || Label7->text() == kTenkazairyoDefaultSet)
        SetTitle();
    else
        LoadKoumokuXML();
}

void TFormTenkazairyo::CopyFromForm()
{
    auto &rec = TenkaZairyo().DAll;
    rec.ITenkaZairyoKikaku.ZairyoName = nameForStore();
    rec.ITenkaZairyoKikaku.PrintName = Edit1->text();
    rec.ITenkaZairyoKikaku.Santi = Edit2->text();
    rec.ITenkaZairyoKikaku.Nonyusya = Edit3->text();
    rec.ITenkaZairyoData.Hiduke = StrToDateOrZero(dateText());
    for (int k = 0; k < kTenkazairyoItemCount; ++k) {
        rec.ITenkaZairyoData.Sikenti[k] = Ad1->cells(1, k + 1);
        rec.ITenkaZairyoKikakuData.Kikakuti[k] = Ad1->cells(2, k + 1);
    }
    rec.ITenkaZairyoKikakuData.Kubun = RadioGroup1->itemIndex() == kToMixture ? kToMixture : 0;
    rec.ITenkaZairyoKikakuData.Shitsunai = CheckBox1->isChecked() ? 1 : 0;
    rec.ITenkaZairyoKikakuData.KoumokuName = Label7->text();
}

void TFormTenkazairyo::registerClear() { TenkaZairyo().Clear(); }
void TFormTenkazairyo::registerGetData(const QString &name, const QString &date) { TenkaZairyo().GetData(name, date); }
void TFormTenkazairyo::registerPutData(const QString &name, const QString &date) { TenkaZairyo().PutData(name, date); }

QStringList TFormTenkazairyo::registerNameList()
{
    QStringList list;
    TenkaZairyo().MakeZList(list);
    return list;
}

QStringList TFormTenkazairyo::registerDateList(const QString &name)
{
    QStringList list;
    TenkaZairyo().MakeDList(name, list);
    return list;
}

bool TFormTenkazairyo::registerDeleteMaterial(const QString &name) { return TenkaZairyo().DelZairyo(name); }
bool TFormTenkazairyo::registerDeleteTest(const QString &name, const QString &date)
{
    return TenkaZairyo().DeleteOneData(name, date);
}

void TFormTenkazairyo::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hidule = date;
}

void TFormTenkazairyo::setItemNames(const QStringList &names)
{
    const int rows[] = {2, 3, 5};
    for (int i = 0; i < int(std::size(rows)); ++i)
        Ad1->setCells(0, rows[i], names.value(i));
}

void TFormTenkazairyo::LoadKoumokuXML()
{
    const QStringList names = GetKoumokuNames(KoumokuKind::Tenkazairyou, Label7->text());
    if (!names.isEmpty())
        setItemNames(names);
}

void TFormTenkazairyo::Button2Click()
{
    TfTenkazairyouKoumokuForm form(this);
    if (form.showModal() != platform::mrOk)
        return;
    Label7->setText(form.SelectedSetName());
    setItemNames(form.SelectedNames());
}
