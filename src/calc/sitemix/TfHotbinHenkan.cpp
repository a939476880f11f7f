/*
 * Shows the hot bin simulation and hands its table to the site mix test. The model HotSim does the
 * calculation: ComboBox1Click loads the specification bands and digits into it, SetBinColumns
 * prepares its columns and Button4Click runs it. Each of these ends in ShowAd19, which copies
 * table 19 of the model to the grid. Edits made in the grid do not flow back into the model, so
 * the next ShowAd19 replaces them. ResultTable picks the table to be taken over, and BitBtn1Click
 * closes the dialog only when that table passes the check.
 */
#include "calc/sitemix/TfHotbinHenkan.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "core/DataFolders.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TRyudokikaku.h"

namespace {
// The form constructed last; Instance() returns it until that form is destroyed.
TfHotbinHenkan *hotbinInstance = nullptr;
using platform::kYellow;
} // namespace

TfHotbinHenkan::TfHotbinHenkan(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fHotbinHenkan"));
    setWindowTitle(QStringLiteral("ホットビンシミュレーション"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont f = platform::makeFont(QStringLiteral("Tahoma"), 0);
    f.setPixelSize(11);
    setFont(f);
    setClientSize(714, 500);

    auto *layout = new QVBoxLayout(this);
    Label3 = new QLabel(QStringLiteral("１．シミュレーション"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont lf = Label3->font();
    lf.setPixelSize(15);
    Label3->setFont(lf);
    layout->addWidget(Label3);

    auto *row = new QHBoxLayout;
    Ad19 = new platform::Grid(this);
    Ad19->setObjectName(QStringLiteral("Ad19"));
    Ad19->setFixedSize(416, 395);
    Ad19->setFixedRows(1);
    Ad19->setFixedCols(1);
    Ad19->setFixedFontBold(true);
    Ad19->setEditing(true);
    Ad19->setDefaultColWidth(50);
    UseStepGrid(Ad19);
    // The ratios and the passings of the hot bins, which the site mix test takes over, are percentages of 0 to 100.
    Ad19->setNumberCells([](int, int row) { return row >= 1; }, {}, KindRule(EntryKind::Percent));
    row->addWidget(Ad19);
    BitBtn1 = new QPushButton(QStringLiteral("転　記"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFixedSize(118, 58);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    row->addWidget(BitBtn1, 0, Qt::AlignTop);
    layout->addLayout(row);

    // The working controls stay hidden: only the result is the user's to see.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("1"), QStringLiteral("2")});
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // The choices become HotSim.MassDigits, those of ComboBox2 become HotSim.PercentDigits; both
    // are read as whole numbers in ComboBox1Click.
    for (int i = 4; i <= 10; ++i)
        ComboBox3->addItem(QString::number(i));
    RadioGroup1 = new QRadioButton(QStringLiteral("２．シミュレーション"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Button2 = new QPushButton(QStringLiteral("新規作成"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button4 = new QPushButton(QStringLiteral("計算"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1, ComboBox2, ComboBox3, RadioGroup1, Button2, Button4})
        w->hide();

    platform::OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    hotbinInstance = this;
}

TfHotbinHenkan::~TfHotbinHenkan()
{
    // Leaves the pointer alone when a form constructed later has replaced this one.
    if (hotbinInstance == this)
        hotbinInstance = nullptr;
}

TfHotbinHenkan *TfHotbinHenkan::Instance() { return hotbinInstance; }

QString TfHotbinHenkan::entriesTitle() const
{
    // Names the mixture of the current record when it has a name, so that messages about entries
    // tell which mix they concern.
    const QString mix = PrintHaigoritu().PData.KongoubutuName.str();
    return mix.isEmpty() ? QStringLiteral("ホットビンシミュレーション")
                         : QStringLiteral("%1 のホットビンシミュレーション").arg(mix);
}

// Passes the chosen specification and the digits to the model. The bands are copied into
// HotSim.ARK first, because the list given to SetKikaku is built from there, whether they are new
// or kept from before.
void TfHotbinHenkan::ComboBox1Click()
{
    TRyudokikaku spec;
    spec.GetData(ComboBox1->currentText());
    // A specification that is not registered keeps the bands of the last one loaded.
    if (!spec.RK.RyudoKikakuName.str().isEmpty())
        for (int i = 0; i < 19; ++i)
            HotSim.ARK[size_t(i)] = spec.RK.kikakuti[i].str();
    QStringList bands;
    for (const QString &b : HotSim.ARK)
        bands << b;
    // The digits are taken over on each call, even when the specification is not registered.
    HotSim.PercentDigits = ComboBox2->currentText().toInt();
    HotSim.MassDigits = ComboBox3->currentText().toInt();
    HotSim.SetKikaku(bands);
    ShowAd19();
}

// Fills TS with the names of the K01 files in the mix data folder, sorted by name; without a
// folder the list comes back empty.
void TfHotbinHenkan::MakeList(QStringList &TS)
{
    TS.clear();
    const QString folder = GetMixDataFolder();
    if (folder.isEmpty())
        return;
    // Listed by path: the process's current directory is never changed.
    const QStringList files =
        platform::folderEntries(folder, {QStringLiteral("*.K01")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // Drops the four characters of the extension: "A12.K01" is listed as "A12".
    for (const QString &f : files)
        TS << f.left(f.size() - 4);
}

void TfHotbinHenkan::ComboBox1DropDown()
{
    QStringList names;
    MakeList(names);
    // clear() also empties the text of the editable box, so the text is saved first and put back
    // afterwards. It may be a name that is not in the list.
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(names);
    ComboBox1->setCurrentText(text);
}

void TfHotbinHenkan::SetBinColumns()
{
    HotSim.SetBinColumns();
    ShowAd19();
}

QString TfHotbinHenkan::Button4Click()
{
    // The grid is refreshed whether or not the calculation ran. The caller gets an empty text on
    // success and the model's Problem otherwise.
    const bool ran = HotSim.Calculate();
    ShowAd19();
    return ran ? QString() : HotSim.Problem;
}

void TfHotbinHenkan::BitBtn1Click()
{
    // The table as shown, with the user's edits, is what the site mix test takes over: checked first.
    const QString problem = THotSim::PassingProblem(ResultTable());
    // PassingProblem returns an empty text when it finds nothing. Otherwise the warning is shown
    // and the dialog stays open with the edits intact, so they can be corrected.
    if (!problem.isEmpty()) {
        platform::Dialogs::warning(problem + QStringLiteral("転記できません。"));
        return;
    }
    setModalResult(platform::mrOk);
}

void TfHotbinHenkan::Button2Click()
{
    ComboBox1->setCurrentText(QStringLiteral("[0]標準"));
    // Called directly because QComboBox::activated is emitted for a choice by the user, not for
    // setCurrentText. The bands are loaded before the bin columns are set.
    ComboBox1Click();
    SetBinColumns();
}

void TfHotbinHenkan::ShowAd19()
{
    const THotTable &t = HotSim.Ad[19];
    // The grid has one fixed row and one fixed column, so it is kept at two of each at the least,
    // even when the model's table is smaller.
    Ad19->setColCount(std::max(t.colCount(), 2));
    Ad19->setRowCount(std::max(t.rowCount(), 2));
    Ad19->setColWidths(0, 55);
    for (int c = 0; c < t.colCount(); ++c)
        for (int r = 0; r < t.rowCount(); ++r) {
            Ad19->setCells(c, r, t.cells(c, r));
            // The title row and the label column are left uncoloured. An unmarked cell is given an
            // invalid QColor, so yellow from an earlier display does not remain.
            if (c > 0 && r > 0)
                Ad19->setColors(c, r, t.marked(c, r) ? kYellow : QColor());
        }
}

// Returns the table that is handed over. With RadioGroup1 checked it is the model's table 20,
// which edits in the grid do not reach; otherwise it is a copy of the grid, edits, titles and
// labels included.
THotTable TfHotbinHenkan::ResultTable() const
{
    if (RadioGroup1->isChecked())
        return HotSim.Ad[20];
    // Sized by the grid, not by HotSim.Ad[19], so it has at least two columns and two rows after
    // ShowAd19.
    THotTable t(Ad19->colCount(), Ad19->rowCount());
    for (int c = 0; c < Ad19->colCount(); ++c)
        for (int r = 0; r < Ad19->rowCount(); ++r)
            t.setCells(c, r, Ad19->cells(c, r));
    return t;
}
