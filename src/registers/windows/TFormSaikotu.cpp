#include "registers/windows/TFormSaikotu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/WindowSupport.h"

namespace {

constexpr int kSaikotuItemCount = 4; // Ad2 rows 1 to 4

QString trimmed(const QString &s) { return platform::Trim(s); }

// The rows of a test whose 規格 is not (or no longer) registered: the bands the test brought along and a
// row without limit ("-") for every other sieve it has a value of, so that every stored value is seen and is kept
// when the test is saved again.
TIRyudoKikaku unregisteredSpec(const UnitSaikotu::TAllData &rec)
{
    TIRyudoKikaku spec{};
    spec.RyudoKikakuName = rec.ISaikotuKikaku.RKName.str();
    for (int s = 0; s < GradationRows::kSieveCount; ++s) {
        if (!rec.ISaikotuKikaku.Ryudo[s].isEmpty())
            spec.kikakuti[s] = rec.ISaikotuKikaku.Ryudo[s].str();
        else if (!trimmed(rec.ISaikotuData.Ryudo[s]).isEmpty())
            spec.kikakuti[s] = QStringLiteral("-");
    }
    return spec;
}

} // namespace

TFormSaikotu::TFormSaikotu(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormSaikotu"), QStringLiteral("再生骨材の登録"), 504, 605, parent),
      Ad1(new platform::Grid(this)), RKikaku(new TRyudokikaku(this)), rows_(Ad1, 1, 2)
{
    setTextBoxesImeOn();

    KikakuMenu = MainMenu1->addMenu(QStringLiteral("規格"));
    KikakuMenu->setObjectName(QStringLiteral("KikakuMenu"));
    N7 = KikakuMenu->addAction(QStringLiteral("粒度規格登録"));
    N7->setObjectName(QStringLiteral("N7"));

    Label7 = new QLabel(QStringLiteral("粒度規格名"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->move(12, kContentTop + 4);
    Label7->adjustSize(); // as large as its caption, clear of the box beside it and the grid below
    ComboBox3 = new TDropDownComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setGeometry(92, kContentTop, 248, 22);

    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(GradationRows::kSieveCount);
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, 75);
    Ad1->setGeometry(8, kContentTop + 32, 250, clientHeight() - kContentTop - 32 - 44);
    UseEntryGridModes(Ad1);
    // The passings are percentages; the bands come from the 規格 and take no entry (nothing typed there is stored).
    UseValueCells(Ad1, [](int col, int) { return col == 1; }, {}, {}, KindRule(EntryKind::Percent));
    Ad1->setColEditable(2, false);

    Ad2 = new platform::Grid(this);
    Ad2->setObjectName(QStringLiteral("Ad2"));
    Ad2->setColCount(3);
    Ad2->setRowCount(kSaikotuItemCount + 1);
    const int widths[3] = {64, 80, 78};
    for (int c = 0; c < 3; ++c)
        Ad2->setColWidths(c, widths[c]);
    Ad2->setGeometry(266, kContentTop + 32, 230, 5 * 24 + 6);
    UseEntryGridModes(Ad2);
    // The quality values are numbers; their specifications are ranges ("3.8_", "_1.70", "-").
    // The old asphalt content, the penetration or coefficient and the washing loss are no less than zero, the
    // density more.
    UseValueCells(Ad2, [](int col, int) { return col == 1; }, [](int col, int) { return col == 2; }, {},
                  [](int, int row) { 
                      return row == 3 ? KindRule(EntryKind::Density)
                               : KindRule(EntryKind::Decimal, platform::kNonNegative);
                  });

    CheckBox1 = new QCheckBox(QStringLiteral("圧裂係数を使用する"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(266, kContentTop + 168, 230, 22);
    Button2 = new QPushButton(QStringLiteral("標準の規格値にする"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(266, kContentTop + 198, 160, 28);

    platform::OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList names;
            RKikaku->MakeList(names);
            ComboBox3->setItemsKeepingText(names);
        });
    });
    platform::OnCommand(ComboBox3, &TDropDownComboBox::chosen, this, [this] { ComboBox3Click(); });
    // Typing a 規格 name rebuilds the rows as the name becomes one that is registered.
    platform::OnCommand(ComboBox3->lineEdit(), &QLineEdit::textEdited, this, [this] { MakeAd(); });
    platform::OnCommand(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(N7, &QAction::triggered, this, [this] { N7Click(); });

    FormClear();
}

TFormSaikotu::~TFormSaikotu() = default;

void TFormSaikotu::FormClear()
{
    TMaterialWindow::FormClear();
    presetShown_ = {};
    ComboBox3->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
    MakeAd();
}

QString TFormSaikotu::itemTitle() const
{
    return CheckBox1->isChecked() ? QStringLiteral("圧裂係数") : QStringLiteral("旧アス針入度");
}

void TFormSaikotu::SetTitle()
{
    const QString heads[3] = {QStringLiteral("項目"), QStringLiteral("品質"), QStringLiteral("規格値")};
    for (int c = 0; c < 3; ++c) {
        Ad1->setCells(c, 0, heads[c]);
        Ad2->setCells(c, 0, heads[c]);
    }
    Ad2->setCells(0, 1, QStringLiteral("旧アス含有量"));
    Ad2->setCells(0, 2, itemTitle());
    Ad2->setCells(0, 3, QStringLiteral("密度"));
    Ad2->setCells(0, 4, QStringLiteral("洗い損失量"));
    for (int r = 1; r <= kSaikotuItemCount; ++r)
        Ad2->setCells(2, r, QString());
}

void TFormSaikotu::MakeAd()
{
    RunCommand([this] { rows_.ShowSpec(*RKikaku, ComboBox3->currentText()); });
}

void TFormSaikotu::CopyToForm()
{
    const TSaiseikotuzai &reg = Saiseikotuzai();
    const auto &rec = reg.TAll;
    ComboBox1->setEditText(rec.ISaikotuKikaku.SaikotuName);
    Edit1->setText(rec.ISaikotuKikaku.PrintName);
    Edit2->setText(rec.ISaikotuKikaku.Santi);
    Edit3->setText(rec.ISaikotuKikaku.Nonyusya);
    ComboBox2->setEditText(MaterialDateText(rec.ISaikotuData.Hiduke));
    ComboBox3->setEditText(rec.ISaikotuKikaku.RKName);

    // The rows are those of the test's 規格, each showing the test value of its own sieve.
    const QString specName = ComboBox3->currentText();
    RKikaku->GetData(specName);
    if (!specName.isEmpty() && RKikaku->RK.RyudoKikakuName.str() == specName)
        rows_.SetSpec(RKikaku->RK);
    else
        rows_.SetSpec(unregisteredSpec(rec));
    GradationRows::SieveTexts values;
    for (int s = 0; s < GradationRows::kSieveCount; ++s)
        values[s] = rec.ISaikotuData.Ryudo[s];
    rows_.SetValues(values);
    // Other windows read the shared register as the 規格 last named here.
    HaigoRyudoKikaku().GetData(ComboBox3->currentText());

    for (int k = 0; k < kSaikotuItemCount; ++k) {
        Ad2->setCells(1, k + 1, rec.ISaikotuData.Sikenti[k]);
        Ad2->setCells(2, k + 1, reg.IKikakuti[k]);
    }
    CheckBox1->setChecked(rec.IAtsuCheck != 0);
    presetShown_ = {};
    DispYoubi();
}

void TFormSaikotu::CopyFromForm()
{
    TSaiseikotuzai &reg = Saiseikotuzai();
    auto &rec = reg.TAll;
    rec.ISaikotuKikaku.SaikotuName = nameForStore();
    rec.ISaikotuKikaku.PrintName = trimmed(Edit1->text());
    rec.ISaikotuKikaku.Santi = trimmed(Edit2->text());
    rec.ISaikotuKikaku.Nonyusya = trimmed(Edit3->text());
    rec.ISaikotuData.Hiduke = StrToDateOrZero(trimmed(dateText()));
    rec.ISaikotuKikaku.RKName = trimmed(ComboBox3->currentText());
    HaigoRyudoKikaku().GetData(trimmed(ComboBox3->currentText()));

    for (int k = 0; k < kSaikotuItemCount; ++k) {
        rec.ISaikotuData.Sikenti[k] = trimmed(Ad2->cells(1, k + 1));
        reg.IKikakuti[k] = trimmed(Ad2->cells(2, k + 1));
    }
    // Each value goes to the sieve its row shows; sieves without a row are emptied.
    const GradationRows::SieveTexts values = rows_.Values();
    for (int s = 0; s < GradationRows::kSieveCount; ++s)
        rec.ISaikotuData.Ryudo[s] = values[s];
    rec.IAtsuCheck = CheckBox1->isChecked() ? 1 : 0;
}

void TFormSaikotu::ComboBox3Click()
{
    RunCommand([this] {
        rows_.ShowSpec(*RKikaku, ComboBox3->currentText());
        // A test's gradation belongs to the 規格 it was measured against: choosing another one for a
        // material starts its gradation afresh.
        if (nameText().isEmpty())
            return;
        for (auto &cell : Saiseikotuzai().TAll.ISaikotuData.Ryudo)
            cell.clear();
        rows_.ClearValues();
    });
}

void TFormSaikotu::CheckBox1Click() { Ad2->setCells(0, 2, itemTitle()); }

void TFormSaikotu::Button2Click()
{
    const std::array<QString, 4> standard = {QStringLiteral("3.8_"),
                                             CheckBox1->isChecked() ? QStringLiteral("_1.70") : QStringLiteral("20.0_"),
                                             QStringLiteral("-"), QStringLiteral("_5.0")};
    // The 規格値 typed since the test was shown or stored go only when the user says so; one still showing what
    // this command put there before is none.
    QList<platform::UnsavedEntries::Replaced> replaced;
    for (int k = 0; k < 4; ++k)
        if (Ad2->cells(2, k + 1) != presetShown_[size_t(k)])
            replaced.append({Ad2, Ad2->cellName(2, k + 1), standard[size_t(k)], 2, k + 1});
    if (!mayReplaceTyped(replaced, QStringLiteral("標準の規格値")))
        return;
    for (int k = 0; k < 4; ++k)
        Ad2->setCells(2, k + 1, standard[size_t(k)]);
    presetShown_ = standard;
}

void TFormSaikotu::N7Click()
{
    if (!ryudoKikakuWindow_)
        ryudoKikakuWindow_ = new TFormEditRyudoKikaku(this);
    const bool chosen = ryudoKikakuWindow_->showModal() == platform::mrOk;
    const QString name = chosen ? ryudoKikakuWindow_->GetSelectKikakuName() : ComboBox3->currentText();
    // The 規格 chosen, or the one shown, may have been edited in that window: the rows follow it as it is stored now
    // (a name not registered leaves the reader as it was, as MakeAd does). Where no band changes, the rows stay as
    // they are. Where one does, a value of a sieve the 規格 no longer has leaves the rows (and the test at its next
    // save): that goes only when the user says so.
    RKikaku->GetData(name);
    const TIRyudoKikaku &spec = RKikaku->RK;
    bool sameBands = true;
    for (int s = 0; s < GradationRows::kSieveCount; ++s)
        sameBands = sameBands && spec.kikakuti[s].str() == rows_.Spec().kikakuti[s].str();
    if (!sameBands) {
        QStringList dropped;
        for (int r = 1; r <= rows_.Count(); ++r)
            if (spec.kikakuti[rows_.SieveAt(r)].str().trimmed().isEmpty() && !Ad1->cells(1, r).trimmed().isEmpty())
                dropped << Ad1->cellName(1, r);
        if (isVisible() && !platform::Dialogs::isEnding() &&
            !platform::UnsavedEntries::ConfirmReplace(dropped, QStringLiteral("「%1」の規格値").arg(name), windowTitle()))
            return;
    }
    if (chosen)
        ComboBox3->setEditText(name);
    if (!sameBands)
        rows_.SetSpec(spec);
}

void TFormSaikotu::afterSave()
{
    registerSampleName([](const QString &name) { return Saiseikotuzai().HinkanZairyouCheck(name); },
                       QStringLiteral("-1"), QStringLiteral("再生骨材"));
    DispYoubi();
}

bool TFormSaikotu::deleteTestChosen()
{
    CopyFromForm();
    return registerDeleteTest(nameForStore(), dateForStore());
}

void TFormSaikotu::NewClick()
{
    FormClear();
    Saiseikotuzai().Clear();
}

QString TFormSaikotu::dateForStore() const { return trimmed(dateText()); }

void TFormSaikotu::registerClear() { Saiseikotuzai().Clear(); }
void TFormSaikotu::registerGetData(const QString &name, const QString &date) { Saiseikotuzai().GetData(name, date); }
void TFormSaikotu::registerPutData(const QString &name, const QString &date) { Saiseikotuzai().PutData(name, date); }

QStringList TFormSaikotu::registerNameList()
{
    QStringList list;
    Saiseikotuzai().MakeZList(list);
    return list;
}

QStringList TFormSaikotu::registerDateList(const QString &name)
{
    QStringList list;
    Saiseikotuzai().MakeDList(name, list);
    return list;
}

// Names are stored without the blanks around them, so they are deleted so too.
bool TFormSaikotu::registerDeleteMaterial(const QString &name) { return Saiseikotuzai().DelZairyo(name); }

bool TFormSaikotu::registerDeleteTest(const QString &name, const QString &date)
{
    return Saiseikotuzai().DeleteOneData(name, date);
}

void TFormSaikotu::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hiduke = date;
}
