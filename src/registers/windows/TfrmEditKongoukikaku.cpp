/*
 * Edits one mixture standard held in the global Kongoukikaku register: three grids show its
 * limits, and 登録 stores it as a row and a file. Showing the window or choosing a name runs
 * ChooseName, which loads the record, copies it to the grids and marks the entries saved.
 * Button1Click goes the other way, checking the name, copying the grids back and storing before it
 * closes with OK. CopyToForm and CopyFromForm mirror each other cell by cell, so a change to one
 * needs the same change to the other.
 */
#include "core/StoredName.h"
#include "registers/windows/TfrmEditKongoukikaku.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/TKongoukikaku.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

namespace {

platform::Grid *editKongoukikakuMakeGrid(QWidget *parent, const char *name, int cols, int rows)
{
    auto *g = new platform::Grid(parent);
    g->setObjectName(QLatin1String(name));
    g->setColCount(cols);
    g->setRowCount(rows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidths(0, 130);
    for (int c = 1; c < cols; ++c)
        g->setColWidths(c, 90);
    g->setShowAllCells(true);
    UseEntryGridModes(g);
    return g;
}

} // namespace

TfrmEditKongoukikaku::TfrmEditKongoukikaku(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmEditKongoukikaku"));
    setWindowTitle(QStringLiteral("混合物の規格"));

    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル"));
    N1 = file->addAction(QStringLiteral("削除"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = file->addAction(QStringLiteral("閉じる"));
    N2->setObjectName(QStringLiteral("N2"));
    QMenu *options = menu->addMenu(QStringLiteral("オプション(&O)"));
    N3 = options->addAction(QStringLiteral("デフォルトの混合規格を再登録する。"));
    N3->setObjectName(QStringLiteral("N3"));
    N4 = options->addAction(QStringLiteral("混合規格を再構築する。"));
    N4->setObjectName(QStringLiteral("N4"));

    auto *label1 = new QLabel(QStringLiteral("規格名"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(260);
    auto *label2 = new QLabel(QStringLiteral("骨材の規格"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto *label3 = new QLabel(QStringLiteral("マーシャル試験の規格"), this);
    label3->setObjectName(QStringLiteral("Label3"));

    Ad1 = editKongoukikakuMakeGrid(this, "Ad1", 3, 8);
    Ad3 = editKongoukikakuMakeGrid(this, "Ad3", 3, 3);
    Ad2 = editKongoukikakuMakeGrid(this, "Ad2", 2, 8);
    Ad1->setCells(1, 0, QStringLiteral("細骨材"));
    Ad1->setCells(2, 0, QStringLiteral("粗骨材"));
    // The order is that of the record: title r stands in row r + 1, beside element r of Kikakuti1,
    // so moving a title alone would mislabel the values.
    const char *aggregateRows[7] = {"見掛密度", "表乾密度", "かさ密度", "吸水率", "安定性損失", "ロス減量", "細長扁平石含有量"};
    for (int r = 0; r < 7; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(aggregateRows[r]));
    Ad3->setCells(1, 0, QStringLiteral("細骨材"));
    Ad3->setCells(2, 0, QStringLiteral("粗骨材"));
    Ad3->setCells(0, 1, QStringLiteral("粘土塊量"));
    Ad3->setCells(0, 2, QStringLiteral("軟石量"));
    Ad2->setCells(1, 0, QStringLiteral("規格値"));
    const char *marshallRows[7] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "S/F", "残留安定度"};
    for (int r = 0; r < 7; ++r)
        Ad2->setCells(0, r + 1, QString::fromUtf8(marshallRows[r]));
    // Every cell of the three grids is a range ('2.50_', '_12', '3-6' kept as "3_6") or "-" for not applicable.
    for (platform::Grid *g : {Ad1, Ad2, Ad3}) {
        // Done once the titles are in, since the widths depend on them.
        g->widenColsToTitles();
        UseValueCells(g, {}, [](int col, int) { return col >= 1; });
    }

    Button1 = new QPushButton(QStringLiteral("登録"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(ComboBox1, 0, 1, 1, 2);
    layout->addWidget(label2, 1, 0);
    layout->addWidget(Ad1, 2, 0, 1, 2);
    layout->addWidget(Ad3, 3, 0, 1, 2);
    layout->addWidget(label3, 1, 2);
    layout->addWidget(Ad2, 2, 2);
    layout->addWidget(Button1, 4, 2, Qt::AlignRight);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this,
            [this] { ComboBox1->setItemsKeepingText(Kongoukikaku().MakeListXML()); });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ChooseName(name);
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfrmEditKongoukikaku::Button1Click);
    platform::OnCommand(N1, &QAction::triggered, this, &TfrmEditKongoukikaku::N1Click);
    platform::OnCommand(N2, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the registration of "登録" (which closes the window with OK).
    setSaveOnClosing([this] { Button1Click(); });
    // Neither this command nor the next reloads the grids; they keep showing the entries as they
    // are.
    platform::OnCommand(N3, &QAction::triggered, this, [] { RunCommand([] { Kongoukikaku().CheckDataFile(); }); });
    platform::OnCommand(N4, &QAction::triggered, this, [] { RunCommand([] { Kongoukikaku().AllXMLData(); }); });
    centreOnScreen();
}

// The name comes from the register, not the box; typed text reaches it only through CopyFromForm.
QString TfrmEditKongoukikaku::GetKikakuName() const { return Kongoukikaku().kikaku.KikakuName.str(); }

void TfrmEditKongoukikaku::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Two separate commands, so that a failure of the check still lets the record be loaded below.
    RunCommand([] {
        if (Kongoukikaku().CheckDataKongou())
            Kongoukikaku().CheckDataFile();
    });
    RunCommand([this] {
        // A name put into the box before showing is kept; the standard name only fills an empty
        // box.
        if (ComboBox1->currentText().isEmpty())
            ComboBox1->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
        ChooseName(ComboBox1->currentText());
    });
}

// CopyToForm replaces the box's text with the name in the record, and loadedName_ is taken after
// it, so the name compared on a later save is the record's, not the argument. The entries are
// marked saved once the grids are filled, otherwise the load itself would count as a change.
void TfrmEditKongoukikaku::ChooseName(const QString &name)
{
    RunCommand([&] { Kongoukikaku().XmlGetData(name); });
    CopyToForm();
    loadedName_ = RegisterName(ComboBox1->currentText());
    markEntriesSaved();
    RunCommand([this] { NoteRefusedEntriesOfRecord(this, QStringLiteral("混合物の規格「%1」").arg(ComboBox1->currentText())); });
}

void TfrmEditKongoukikaku::CopyToForm()
{
    const TIKongoukikaku &k = Kongoukikaku().kikaku;
    ComboBox1->setEditText(k.KikakuName.str());
    for (int c = 0; c < 2; ++c) {
        // Grid indexes are one higher than array indexes because of the titles: Kikakuti1[1][3]
        // goes to column 2, row 4, the 吸水率 of 粗骨材.
        for (int r = 0; r < 7; ++r)
            Ad1->setCells(c + 1, r + 1, k.Kikakuti1[c][r].str());
        for (int r = 0; r < 2; ++r)
            Ad3->setCells(c + 1, r + 1, k.KIkakuti3[c][r].str());
    }
    for (int r = 0; r < 7; ++r)
        Ad2->setCells(1, r + 1, k.Kikakuti2[r].str());
}

// Overwrites the shared record without checks of its own; Button1Click has tested the name and the
// cells before calling it.
void TfrmEditKongoukikaku::CopyFromForm()
{
    TIKongoukikaku &k = Kongoukikaku().kikaku;
    k.KikakuName = RegisterName(ComboBox1->currentText());
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 7; ++r)
            k.Kikakuti1[c][r] = Ad1->cells(c + 1, r + 1);
        for (int r = 0; r < 2; ++r)
            k.KIkakuti3[c][r] = Ad3->cells(c + 1, r + 1);
    }
    for (int r = 0; r < 7; ++r)
        k.Kikakuti2[r] = Ad2->cells(1, r + 1);
}

QString TfrmEditKongoukikaku::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TfrmEditKongoukikaku::Button1Click()
{
    if (!checkEntries())
        return;
    // One form for the row and the file: "[2]…(13) " is the 規格 "[2]…(13)" and its one file.
    const QString name = RegisterName(ComboBox1->currentText());
    // An empty name skips this test and the question below, and goes on to PutData, whose result
    // decides.
    if (!name.isEmpty() && !CheckFileNameShown(name))
        return;
    if (!CheckStoredName(QStringLiteral("混合物規格名"), name, decltype(TIKongoukikaku::KikakuName)::capacity))
        return;
    bool stored = false;
    const bool ran = RunCommand([&] {
        // Returning here leaves stored false while RunCommand still succeeds, so a declined
        // question keeps the window open.
        if (!name.isEmpty() &&
            !MayStoreOverOther(name, loadedName_, Kongoukikaku().HasFile(name)))
            return;
        CopyFromForm();
        // The file is written only for a row that was stored. If writing it throws, stored is
        // already true but ran is false, and the window stays open.
        stored = Kongoukikaku().PutData(Kongoukikaku().kikaku.KikakuName.str());
        if (stored)
            Kongoukikaku().XMLPutData(name);
    });
    // An empty name or a failed save keeps the window open: OK means registered.
    if (ran && stored) {
        ShowStoredName(ComboBox1, name);
        setModalResult(platform::mrOk);
    }
}

void TfrmEditKongoukikaku::N1Click()
{
    const QString name = ComboBox1->currentText();
    // The standard set is kept: the window falls back on it when the box is empty on showing.
    if (name.isEmpty() || name == QString::fromUtf8(kHyoujyunKikakuName))
        return;
    // DeleteAllDataXML runs only after a yes, and the message appears only when it then returns
    // false; a no ends without a word.
    if (platform::Dialogs::yesNo(QStringLiteral("データを削除しますか？")) && !Kongoukikaku().DeleteAllDataXML(name))
        platform::Dialogs::information(QStringLiteral("混合物規格「%1」のファイルはないため、削除しませんでした。").arg(StoredNameOf(name)));
}
