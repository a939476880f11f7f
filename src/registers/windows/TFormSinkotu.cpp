#include "registers/windows/TFormSinkotu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSinkotuzai.h"
#include "registers/records/KikakuRecords.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/SinkotuItiranPrint.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TFormSelectSikensya.h"
#include "registers/windows/WindowSupport.h"

namespace {

constexpr int kSinkotuSieves = GradationRows::kSieveCount;
// Ad2 rows 1 to 6 are items 0 to 5 of the first data set, row 7 item 0 of the second.
constexpr int kSinkotuItems = 6;
constexpr int kFlatRow = 7;

platform::Grid *makeGrid(QWidget *parent, const char *name, int rows, std::initializer_list<int> widths)
{
    auto *g = new platform::Grid(parent);
    g->setObjectName(QLatin1String(name));
    g->setColCount(int(widths.size()));
    g->setRowCount(rows);
    g->setDefaultRowHeight(20);
    int c = 0;
    for (int w : widths)
        g->setColWidths(c++, w);
    UseEntryGridModes(g);
    return g;
}

} // namespace

TFormSinkotu::TFormSinkotu(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormSinkotu"), QStringLiteral("新骨材の登録"), 610, 614, parent)
{
    setTextBoxesImeOn();

    KikakuMenu = MainMenu1->addMenu(QStringLiteral("規格"));
    KikakuMenu->setObjectName(QStringLiteral("KikakuMenu"));
    N7 = KikakuMenu->addAction(QStringLiteral("粒度規格登録"));
    N7->setObjectName(QStringLiteral("N7"));

    // The kind and the 規格 stand beside the material boxes, so that the gradation rows of a 規格 with every
    // sieve start right below those boxes and the window, buttons included, fits a screen 720 pixels high.
    constexpr int sideLeft = 352, sideWidth = 246;
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("区分"),
                                  {QStringLiteral("粗骨材"), QStringLiteral("細骨材")}, 2, this);
    RadioGroup1->setGeometry(sideLeft, 30, sideWidth, 58);
    // The kind picks the series shown with the name and the date.
    setRecordKeys({ComboBox1, ComboBox2, RadioGroup1});

    Label7 = new QLabel(QStringLiteral("粒度規格名"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->move(sideLeft, 100);
    Label7->adjustSize(); // as large as its caption, clear of the box below it
    ComboBox3 = new TDropDownComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setGeometry(sideLeft, 118, sideWidth, 22);

    const int gridTop = kContentTop;
    Ad1 = makeGrid(this, "Ad1", 18, {70, 80, 80});
    Ad1->setGeometry(8, gridTop, 240, clientHeight() - 44 - gridTop);
    // The bands come from the 規格 and are stored from it, never from the grid.
    Ad1->setColEditable(2, false);
    rows_ = std::make_unique<GradationRows>(Ad1, 1, 2);
    Ad2 = makeGrid(this, "Ad2", 8, {130, 70});
    Ad2->setGeometry(256, gridTop, 206, 8 * 20 + 4);
    Ad3 = makeGrid(this, "Ad3", 3, {130, 70});
    Ad3->setGeometry(256, gridTop + 8 * 20 + 12, 206, 3 * 20 + 4);
    // The passings, the properties and the clay lumps and soft particles are numbers, none less than zero; the
    // passings percentages of at most 100, the three densities (rows 1 to 3 of the properties) densities.
    UseValueCells(Ad1, [](int col, int) { return col == 1; }, {}, {}, KindRule(EntryKind::Percent));
    UseValueCells(Ad3, [](int col, int) { return col == 1; }, {}, {}, KindRule(EntryKind::Percent));
    UseValueCells(Ad2, [](int col, int) { return col == 1; }, {}, {},
                  [](int, int row) { 
                      return row <= 3 ? KindRule(EntryKind::Density)
                               : KindRule(EntryKind::Decimal, platform::kNonNegative);
                  });

    BitBtn2 = new QPushButton(QStringLiteral("印刷"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(12, clientHeight() - 36, 90, 28);

    platform::OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList names;
            RKikaku().MakeList(names);
            ComboBox3->setItemsKeepingText(names);
        });
    });
    platform::OnCommand(ComboBox3, &TDropDownComboBox::chosen, this, [this] { ComboBox3Click(); });
    platform::OnCommand(ComboBox3->lineEdit(), &QLineEdit::textEdited, this, [this] { RunCommand([this] { MakeAd(); }); });
    platform::OnCommand(N7, &QAction::triggered, this, [this] { N7Click(); });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    SetTitle();
    centreOnScreen();
}

TFormSinkotu::~TFormSinkotu() = default;

TRyudokikaku &TFormSinkotu::RKikaku()
{
    // Made at the first use: its table checks need the data location, which may be set after start-up.
    if (!kikaku_)
        kikaku_ = std::make_unique<TRyudokikaku>();
    return *kikaku_;
}

int TFormSinkotu::kind() const { return RadioGroup1->itemIndex() == 1 ? 1 : 0; }

void TFormSinkotu::FormClear()
{
    Ad1->setRowCount(18);
    TMaterialWindow::FormClear();
    ComboBox3->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
    RadioGroup1->setItemIndex(0);
    rows_->ClearValues();
    // A fresh window shows the sieves of the default 規格.
    RunCommand([this] { MakeAd(); });
}

void TFormSinkotu::SetTitle()
{
    Ad1->setCells(0, 0, QStringLiteral("項目"));
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));

    Ad2->setCells(0, 0, QStringLiteral("項目"));
    Ad2->setCells(1, 0, QStringLiteral("性状値"));
    // Plants that design with the oven-dry density show it in the second row; the third row then has no title.
    const bool ovenDryFirst = ReadSettingString(QStringLiteral("PMA_SaiyoMitudo")) == QLatin1String("true");
    const QString titles[7] = {QStringLiteral("見掛密度"),
                               ovenDryFirst ? QStringLiteral("絶乾密度") : QStringLiteral("表乾密度"),
                               ovenDryFirst ? QStringLiteral("-") : QStringLiteral("絶乾密度"),
                               QStringLiteral("吸水率"),
                               QStringLiteral("安定性損失量"),
                               QStringLiteral("ロス減量"),
                               QStringLiteral("細長扁平含有率(1:3)")};
    for (int r = 0; r < 7; ++r)
        Ad2->setCells(0, r + 1, titles[r]);

    Ad3->setCells(0, 0, QStringLiteral("項目"));
    Ad3->setCells(1, 0, QStringLiteral("性状値"));
    Ad3->setCells(0, 1, QStringLiteral("粘土塊量"));
    Ad3->setCells(0, 2, QStringLiteral("軟石量"));
}

GradationRows::SieveTexts TFormSinkotu::shownBands()
{
    GradationRows::SieveTexts bands;
    for (int k = 0; k < kSinkotuSieves; ++k)
        bands[k] = platform::Trim(RKikaku().RK.kikakuti[k].str());
    return bands;
}

void TFormSinkotu::MakeAd()
{
    RKikaku().GetData(ComboBox3->currentText());
    rows_->SetSpec(RKikaku().RK);
}

void TFormSinkotu::CopyToForm()
{
    const auto &rec = Sinkotuzai().TAll;
    const auto &k = rec.ISinkotuKikaku;
    ComboBox1->setEditText(k.SinkotuName.str());
    Edit1->setText(k.PrintName.str());
    Edit2->setText(k.Santi.str());
    Edit3->setText(k.Nonyusya.str());
    RadioGroup1->setItemIndex(k.kubun == 1 ? 1 : 0);
    ComboBox2->setEditText(MaterialDateText(rec.ISinkotuData.Hiduke));
    ComboBox3->setEditText(k.RKName.str());

    // The test is shown against its 規格. When that is no longer registered (deleted, or the test came
    // with a mix file), the bands stored with the test stand in for it, so the values still sit at their sieves.
    TRyudokikaku &spec = RKikaku();
    spec.GetData(k.RKName.str());
    if (!spec.GetDataFlg(k.RKName.str())) {
        spec.RK.RyudoKikakuName = k.RKName.str();
        for (int s = 0; s < kSinkotuSieves; ++s)
            spec.RK.kikakuti[s] = k.Ryudo[s].str();
    }
    rows_->ClearValues();
    rows_->SetSpec(RKikaku().RK);
    GradationRows::SieveTexts values;
    for (int s = 0; s < kSinkotuSieves; ++s)
        values[s] = rec.ISinkotuData.Ryudo[s].str();
    rows_->SetValues(values);

    for (int i = 0; i < kSinkotuItems; ++i)
        Ad2->setCells(1, i + 1, rec.ISinkotuData.Sikenti[i].str());
    Ad2->setCells(1, kFlatRow, rec.ISinkotuData2.Sikenti[0].str());
    Ad3->setCells(1, 1, rec.ISinkotuData2.Nendokai.str());
    Ad3->setCells(1, 2, rec.ISinkotuData2.Nanseki.str());
    DispYoubi();
}

void TFormSinkotu::CopyFromForm()
{
    auto &rec = Sinkotuzai().TAll;
    auto &k = rec.ISinkotuKikaku;
    k.SinkotuName = nameForStore();
    k.PrintName = Edit1->text();
    k.Santi = Edit2->text();
    k.Nonyusya = Edit3->text();
    rec.ISinkotuData.Hiduke = StrToDateOrZero(dateText());
    k.RKName = ComboBox3->currentText();
    k.kubun = kind();

    // The 規格 is read again, and the rows with it, so that the bands stored and the sieves of the values
    // are those of one and the same 規格.
    MakeAd();
    const GradationRows::SieveTexts bands = shownBands();
    const GradationRows::SieveTexts values = rows_->Values();
    for (int s = 0; s < kSinkotuSieves; ++s) {
        k.Ryudo[s] = bands[s];
        if (k.Ryudo[s].isEmpty())
            rec.ISinkotuData.Ryudo[s].clear();
        else
            rec.ISinkotuData.Ryudo[s] = values[s];
    }

    for (int i = 0; i < kSinkotuItems; ++i)
        rec.ISinkotuData.Sikenti[i] = platform::Trim(Ad2->cells(1, i + 1));
    rec.ISinkotuData2.Sikenti[0] = platform::Trim(Ad2->cells(1, kFlatRow));
    rec.ISinkotuData2.Nendokai = platform::Trim(Ad3->cells(1, 1));
    rec.ISinkotuData2.Nanseki = platform::Trim(Ad3->cells(1, 2));
}

void TFormSinkotu::FormShow()
{
    FormClear();
    RadioGroup1->setItemIndex(ZKubun == 1 ? 1 : 0);
    RunCommand([this] { registerClear(); });
}

void TFormSinkotu::NewClick()
{
    FormClear();
    RunCommand([this] { registerClear(); });
}

void TFormSinkotu::ComboBox3Click()
{
    RunCommand([this] {
        for (auto &cell : Sinkotuzai().TAll.ISinkotuData.Ryudo)
            cell.clear();
        MakeAd();
    });
}

void TFormSinkotu::N7Click()
{
    TFormEditRyudoKikaku window(this);
    window.ComboBox1->setEditText(ComboBox3->currentText());
    if (window.showModal() == platform::mrOk)
        ComboBox3->setEditText(window.GetSelectKikakuName());
    // The 規格 shown may have been edited there.
    RunCommand([this] { MakeAd(); });
}

void TFormSinkotu::BitBtn2Click()
{
    TFormSelectSikensya picker(this);
    const QString tester = picker.showModal() == platform::mrOk ? picker.SelectedName() : QString();
    CopyFromForm();
    RunItiranPrint(this, ItiranSheetValuesOf(Sinkotuzai().TAll, tester));
}

void TFormSinkotu::afterSave()
{
    registerSampleName([](const QString &name) { return Sinkotuzai().HinkanZairyouCheck(name); },
                       QString::number(kind()), QStringLiteral("新骨材"));
    DispYoubi();
}

bool TFormSinkotu::deleteTestChosen()
{
    CopyFromForm();
    return registerDeleteTest(nameText(), dateText());
}

void TFormSinkotu::registerClear() { Sinkotuzai().Clear(); }
void TFormSinkotu::registerGetData(const QString &name, const QString &date)
{
    Sinkotuzai().GetData(name, date, kind());
}
void TFormSinkotu::registerPutData(const QString &name, const QString &date)
{
    Sinkotuzai().PutData(name, date, kind());
}
void TFormSinkotu::registerXMLPutData(const QString &name) { Sinkotuzai().XMLPutData(platform::Trim(name)); }

QStringList TFormSinkotu::registerNameList()
{
    QStringList list;
    Sinkotuzai().MakeZList(list, kind());
    return list;
}

QStringList TFormSinkotu::registerDateList(const QString &name)
{
    QStringList list;
    Sinkotuzai().MakeDList(name, list, kind());
    return list;
}

// The names are stored without the blanks around them, and so are looked for.
bool TFormSinkotu::registerDeleteMaterial(const QString &name) { return Sinkotuzai().DelZairyo(name, kind()); }
bool TFormSinkotu::registerDeleteTest(const QString &name, const QString &date)
{
    return Sinkotuzai().DeleteOneData(name, date, kind());
}

QString TFormSinkotu::dateForStore() const { return platform::Trim(dateText()); }

void TFormSinkotu::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hiduke = date;
    Rslt.Syurui = kind();
}
