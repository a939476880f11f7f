/*
 * Shows seven tabs: the first chooses the year and plant folder to work with, the others edit
 * stored settings. The build functions make the pages, and option() registers the simple check
 * boxes in options_ so that loading and storing can walk them in a loop. At each showing the lists
 * are filled and CopyToForm loads the settings into the controls. Button3 checks the entries and
 * the folder, stores the selection and its share of the settings, and closes with OK; BitBtn1
 * stores a further share first and then does the same. The list handlers and the buttons share the
 * chosen folders through selection_.
 */
#include "core/windows/TfSetEnvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "core/DataFolders.h"
#include "core/EntryKinds.h"
#include "core/KankyoSettei.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/OptionSettings.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TabPages.h"
#include "core/windows/TfSelectHandOverPlant.h"
#include "core/windows/TfSetName.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"
#include "platform/Controls.h"

using platform::Dialogs;

namespace {

const QString kCaution = QStringLiteral("注意");
// Fallback colours handed to IntSetting: yellow for the three range colours of the print page,
// black for the three line colours of the quality page.
constexpr int kYellow = 65535;
constexpr int kBlack = 0;

// Setting names are plain char literals widened as Latin-1, so a name passed to these two helpers
// must not hold Japanese text.
QString setting(const char *name) { return ReadSettingString(QString::fromLatin1(name)); }
void store(const char *name, const QString &value) { WriteSettingString(QString::fromLatin1(name), value); }

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The box is read-only because it stands for a colour and not for typed text: SetBoxColour fills
// it when the settings are loaded, and BoxColour reads it back when they are stored.
QLineEdit *colourBox(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFixedWidth(60);
    return e;
}

} // namespace

TfSetEnvironment::TfSetEnvironment(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSetEnvironment"));
    // Where the databases' place is chosen: it opens when a database refuses what it shows, to mend that.
    opensWhenTheDatabaseFails();
    setWindowTitle(QStringLiteral("データ選択"));
    setClientSize(640, 520);

    auto *v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1);

    auto *dataPage = new QWidget;
    dataPage->setObjectName(QStringLiteral("TabSheet1"));
    buildDataPage(dataPage);
    PageControl1->addTab(dataPage, QStringLiteral("データ選択"));
    PageControl1->addTab(buildCalc1(), QStringLiteral("計算1"));
    PageControl1->addTab(buildCalc2(), QStringLiteral("計算2"));
    PageControl1->addTab(buildPrint1(), QStringLiteral("印刷1"));
    PageControl1->addTab(buildPrint2(), QStringLiteral("印刷2"));
    PageControl1->addTab(buildOther(), QStringLiteral("その他"));
    PageControl1->addTab(buildQuality(), QStringLiteral("品質管理"));

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    Button3 = button("Button3", QStringLiteral("設定"), this);
    BitBtn1 = button("BitBtn1", QStringLiteral("保存"), this);
    Button4 = button("Button4", QStringLiteral("閉じる"), this);
    bottom->addWidget(Button3);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(Button4);
    v->addLayout(bottom);
    setDefaultButton(Button3);
    // Only the closing button gets a modal result. Button3 and BitBtn1 may refuse what was
    // entered, so Button3Click sets mrOk itself once everything is stored.
    setButtonModalResult(Button4, platform::mrCancel);

    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // Called after the last addTab, since the pages are what it sizes.
    sizePages();
    EnsureDataRootFolder();
    // A first text only: ShowItemList and Button3Click later replace the data root with the full
    // plant folder.
    Label2->setText(GetDataRootFolder());
}

void TfSetEnvironment::sizePages() { SizeTabPages(this, PageControl1); }

// Two lists side by side, the right one depending on the left: selecting a year makes
// ListBox1Click fill ListBox2 with that year's plants. Each list has its own context menu, whose
// actions work on the row selected at that moment.
void TfSetEnvironment::buildDataPage(QWidget *page)
{
    auto *v = new QVBoxLayout(page);
    Label1 = platform::Named(new QLabel(QStringLiteral("ベストロアデータディレクトリ"), page), "Label1");
    Label2 = platform::Named(new platform::PathLabel(page), "Label2");
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(Label1);
    v->addWidget(Label2);

    auto *lists = new QHBoxLayout;
    auto *years = new QVBoxLayout;
    years->addWidget(new QLabel(QStringLiteral("登録年度一覧"), page));
    ListBox1 = new QListWidget(page);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("右クリックで削除ができます"));
    // Without this policy Qt does not emit customContextMenuRequested, and the menu connected
    // further down would not open.
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    years->addWidget(ListBox1);
    Button1 = button("Button1", QStringLiteral("年度作成"), page);
    years->addWidget(Button1);
    auto *plants = new QVBoxLayout;
    plants->addWidget(new QLabel(QStringLiteral("プラント一覧"), page));
    ListBox2 = new QListWidget(page);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setToolTip(QStringLiteral("右クリックで削除・取り込みができます"));
    ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    plants->addWidget(ListBox2);
    Button2 = button("Button2", QStringLiteral("プラント作成"), page);
    plants->addWidget(Button2);
    lists->addLayout(years);
    lists->addLayout(plants);
    v->addLayout(lists);
    Button5 = button("Button5", QStringLiteral("現在の状態"), page);
    v->addWidget(Button5, 0, Qt::AlignLeft);

    // popup() returns before the user has picked anything, so the menus must outlive the handler
    // that opens them; the form owns them.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("年度削除"));
    N1->setObjectName(QStringLiteral("N1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N2 = PopupMenu2->addAction(QStringLiteral("プラント削除"));
    N2->setObjectName(QStringLiteral("N2"));
    PopupMenu2->addSeparator();
    N3 = PopupMenu2->addAction(QStringLiteral("プラント情報の引き継ぎ"));
    N3->setObjectName(QStringLiteral("N3"));

    // For a scrolling widget such as a list, Qt gives the position relative to the viewport, so
    // the viewport has to do the mapping to the screen.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(p)); });
    connect(ListBox2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(ListBox2->viewport()->mapToGlobal(p)); });
    // A year counts once it is selected: a mouse click makes the item current before it selects it, and the item
    // made current on focus is not selected at all, so the selection, not the current row, says which year it is.
    platform::OnCommand(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    // The plant list goes by the current row instead. ListBox2Click copes with a change to no row
    // at all by returning when there is no current item.
    platform::OnCommand(ListBox2, &QListWidget::currentRowChanged, this, [this] { ListBox2Click(); });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(Button5, &QPushButton::clicked, this, [this] { ShowItemList(); });
    platform::OnCommand(N1, &QAction::triggered, this, [this] { N1Click(); });
    platform::OnCommand(N2, &QAction::triggered, this, [this] { N2Click(); });
    platform::OnCommand(N3, &QAction::triggered, this, [this] { N3Click(); });
}

// Makes a check box for a setting that has just two texts and registers it, so that CopyToForm and
// StoreOptions handle it without further code. Letter case matters: some settings use "true",
// others "True" or "TRUE", and loading compares exactly. The box has no parent yet; the caller
// must add it to a layout of its page, which then takes it over.
QCheckBox *TfSetEnvironment::option(const char *name, const QString &caption, const char *setting, const char *on,
                                    const char *off, StoredBy storedBy)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    options_.push_back({box, setting, on, off, storedBy});
    return box;
}

QWidget *TfSetEnvironment::buildCalc1()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *group = new QGroupBox(QStringLiteral("粒度規格"), page);
    auto *gv = new QVBoxLayout(group);
    CheckBox1 = option("CheckBox1", QStringLiteral("粒度規格の無効なフルイ目(-)を有効にする"), "value1", "true", "false",
                       StoredBy::Set);
    gv->addWidget(CheckBox1);
    v->addWidget(group);
    CheckBox2 = option("CheckBox2", QStringLiteral("改質とアスの配合率を小数第三位まで計算する"), "KaisituKetaCheck",
                       "true", "false", StoredBy::Set);
    CheckBox16 = option("CheckBox16", QStringLiteral("ゴムの水分を加算する"), "KaishituGomKeisan", "true", "false",
                        StoredBy::Set);
    CheckBox3 = option("CheckBox3", QStringLiteral("新材の配合率を小数点第一位まで計算する"), "Prn_HaigoVKetaFloat1",
                       "true", "false", StoredBy::Set);
    CheckBox23 = option("CheckBox23", QStringLiteral("F/Aを設定時に配合率を再調整する"), "HaigouFASaiKeisan", "True",
                        "False", StoredBy::Set);
    for (QCheckBox *b : {CheckBox2, CheckBox16, CheckBox3, CheckBox23})
        v->addWidget(b);

    auto *digits = new QHBoxLayout;
    digits->addWidget(new QLabel(QStringLiteral("合成粒度の計算は小数点第"), page));
    Edit10 = new QLineEdit(page);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    Edit10->setFixedWidth(40);
    platform::SetNumberField(Edit10, QStringLiteral("合成粒度の計算の小数点以下の桁数"),
                             KindRule(EntryKind::WholeNumber, platform::kDecimalCount));
    UpDown1 = new QSpinBox(page);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The arrows step between 0 and 1 only, which is narrower than what may stand in Edit10;
    // CopyToForm has to allow for that.
    UpDown1->setRange(0, 1);
    UpDown1->setFixedWidth(20);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    digits->addWidget(Edit10);
    digits->addWidget(UpDown1);
    digits->addWidget(new QLabel(QStringLiteral("位迄使用"), page));
    digits->addStretch();
    v->addLayout(digits);
    // The up-down steps the box's number; the box itself may be typed into.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int n) { Edit10->setText(QString::number(n)); });

    // The position of a caption is its item index, which CopyToForm derives from the stored
    // setting. Reordering the captions would therefore change what settings already stored mean.
    RadioGroup7 = new TRadioGroup(QStringLiteral("RadioGroup7"), QStringLiteral("再骨密度補正計算方法"),
                                  {QStringLiteral("再生ＡＳ密度を使用する"), QStringLiteral("1.旧ＡＳ密度1.04を使用する"),
                                   QStringLiteral("2.旧ＡＳ密度1.04を使用する")},
                                  1, page);
    v->addWidget(RadioGroup7);
    v->addStretch();
    return page;
}

QWidget *TfSetEnvironment::buildCalc2()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    CheckBox4 = option("CheckBox4", QStringLiteral("マーシャルグラフを二次曲線で描画する"), "MrsLineIsRag", "true",
                       "false", StoredBy::Set);
    CheckBox5 = option("CheckBox5", QStringLiteral("マーシャルグラフを三次曲線で描画する"), "MrsLineIsRag2", "true",
                       "false", StoredBy::Set);
    CheckBox6 = option("CheckBox6", QStringLiteral("共通範囲の小数第２位は５刻みで表示する"), "MrsKyotsuhaniketa",
                       "true", "false", StoredBy::Set);
    CheckBox7 = option("CheckBox7", QStringLiteral("共通範囲の端部が条件を満たす場合限界値を明記しない"),
                       "MrsKyotsuhaniHyouji", "true", "false", StoredBy::Set);
    // Unlike its neighbours this box is stored by StoredBy::Save: pressing Button3 alone leaves
    // the setting as it was, and only BitBtn1 writes it.
    CheckBox26 = option("CheckBox26", QStringLiteral("マーシャル(図表)に上限下限の文字を描画する"), "MrsCutLineString",
                        "True", "False", StoredBy::Save);
    CheckBox8 = option("CheckBox8",
                       QStringLiteral("数値が偶数倍になるように丸める規則に従う(例: 12.25→12.2, 12.35→12.4)"),
                       "RoundON", "TRUE", "FALSE", StoredBy::Set);
    for (QCheckBox *b : {CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox26, CheckBox8})
        v->addWidget(b);
    v->addStretch();
    return page;
}

QWidget *TfSetEnvironment::buildPrint1()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    // Pointers to the members, so that the loop can create each button and box and assign them in
    // place. The four arrays are read with the same index, so entry i of each must describe the
    // same row.
    const std::pair<QPushButton **, QLineEdit **> rows[] = {{&Button8, &Edit11}, {&Button9, &Edit12},
                                                            {&Button10, &Edit13}};
    const char *buttonNames[] = {"Button8", "Button9", "Button10"};
    const char *boxNames[] = {"Edit11", "Edit12", "Edit13"};
    const QString captions[] = {QStringLiteral("粒度規格範囲"), QStringLiteral("マーシャル規格範囲"),
                                QStringLiteral("マーシャルの共通範囲")};
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        *rows[i].first = button(buttonNames[i], captions[i], page);
        *rows[i].second = colourBox(boxNames[i], page);
        (*rows[i].first)->setFixedWidth(160);
        row->addWidget(*rows[i].first);
        row->addWidget(*rows[i].second);
        row->addStretch();
        v->addLayout(row);
        // The click handler keeps this pointer by value; rows and i no longer exist when the
        // button is clicked.
        QLineEdit *box = *rows[i].second;
        platform::OnCommand(*rows[i].first, &QPushButton::clicked, this, [this, box] { ChooseBoxColour(this, box); });
    }
    v->addStretch();
    return page;
}

QWidget *TfSetEnvironment::buildPrint2()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    CheckBox11 = option("CheckBox11", QStringLiteral("S/Fを表示しない"), "Prn_SbyFGrphHide", "true", "false",
                        StoredBy::Set);
    CheckBox12 = option("CheckBox12", QStringLiteral("バージョンナンバーを印字する"), "VerSionVisible", "true",
                        "false", StoredBy::Set);
    CheckBox13 = option("CheckBox13", QStringLiteral("密度の表記を表乾密度→絶乾密度とする"), "PMA_SaiyoMitudo",
                        "true", "false", StoredBy::Set);
    // AtOnce keeps this box out of both passes of StoreOptions, while its entry in options_ still
    // lets CopyToForm load it. CheckBox17Click does the writing.
    CheckBox17 = option("CheckBox17", QStringLiteral("現場配合表に計量順を描画しない"), "GenbaHaigoKeiryoMake",
                        "True", "False", StoredBy::AtOnce);
    CheckBox22 = option("CheckBox22", QStringLiteral("鑑の文字を配合設定書にする"), "HaigouSetteisyo", "True",
                        "False", StoredBy::Set);
    // This box and the next are not made by option(), because together they stand for one setting
    // with three texts, KagamiMonthHide. CopyToForm and StoreOptions translate between the two
    // ticks and the text.
    CheckBox9 = new QCheckBox(QStringLiteral("作成月を表示しない(平成○年のみ表示)"), page);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    CheckBox10 = new QCheckBox(QStringLiteral("作成日付までを表示する"), page);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    for (QCheckBox *b : {CheckBox11, CheckBox12, CheckBox13, CheckBox17, CheckBox22, CheckBox9, CheckBox10})
        v->addWidget(b);
    RadioGroup3 = new TRadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("総括表の日付印刷設定"),
                                  {QStringLiteral("総括表は平成○年のみ表示する"),
                                   QStringLiteral("総括表は作成日付まで表示する"),
                                   QStringLiteral("総括表には作成日を表示しない")},
                                  1, page);
    RadioGroup6 = new TRadioGroup(QStringLiteral("RadioGroup6"), QStringLiteral("試験日の描画"),
                                  {QStringLiteral("年号表示"), QStringLiteral("西暦表示"), QStringLiteral("年号+西暦表示")},
                                  3, page);
    v->addWidget(RadioGroup3);
    v->addWidget(RadioGroup6);
    v->addStretch();
    // clicked comes only from the user, not from setChecked, so loading the settings in CopyToForm
    // does not write this one back.
    platform::OnCommand(CheckBox17, &QCheckBox::clicked, this, [this] { CheckBox17Click(); });
    // Stored the moment it is ticked.
    platform::UnsavedEntries::NotAnEntry(CheckBox17);
    return page;
}

QWidget *TfSetEnvironment::buildOther()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    CheckBox14 = option("CheckBox14", QStringLiteral("起動時に骨材の選択フォームを表示させる"), "FormKotuSentakuShow",
                        "true", "false", StoredBy::Set);
    CheckBox15 = option("CheckBox15", QStringLiteral("品質データの目標粒度はホットビン配合の目標粒度とする"),
                        "HinkanDataMRyudoIsHaigoPlantMRyudo", "true", "false", StoredBy::Set);
    CheckBox27 = option("CheckBox27", QStringLiteral("保存時にホットビン粒度を範囲で保存する"),
                        "TOHINKANKAKUBINRYUDOAUTO", "True", "False", StoredBy::Save);
    v->addWidget(CheckBox14);
    v->addWidget(CheckBox15);
    v->addWidget(new QLabel(QStringLiteral("（チェックなし→ホットビン配合の合成粒度を使用する）"), page));
    v->addWidget(CheckBox27);
    const QStringList always = {QStringLiteral("常に更新する"), QStringLiteral("常に更新しない"),
                                QStringLiteral("その都度選択する")};
    RadioGroup2 = new TRadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("品質管理の合材データの更新"), always,
                                  3, page);
    // The captions keep the order of the group above: always, never, ask each time. Both groups
    // are loaded through ShowUpdatePolicy, so the order has to stay the same in both.
    RadioGroup4 = new TRadioGroup(QStringLiteral("RadioGroup4"),
                                  QStringLiteral("共通範囲中央値がマーシャル試験済みアス量だった場合"),
                                  {QStringLiteral("常にマーシャル試験データを複写する"),
                                   QStringLiteral("常にマーシャル試験データを複写しない"),
                                   QStringLiteral("その都度選択する")},
                                  1, page);
    v->addWidget(RadioGroup2);
    v->addWidget(RadioGroup4);

    auto *picture = new QHBoxLayout;
    picture->addWidget(new QLabel(QStringLiteral("オープニング画面"), page));
    Edit3 = new QLineEdit(page);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    platform::MakePathBox(Edit3);
    picture->addWidget(Edit3);
    Button7 = button("Button7", QStringLiteral("参照"), page);
    picture->addWidget(Button7);
    v->addLayout(picture);

    auto *file = new QHBoxLayout;
    Button14 = button("Button14", QStringLiteral("環境設定ファイルの書き出し"), page);
    Button13 = button("Button13", QStringLiteral("環境設定ファイルの読み込み"), page);
    file->addWidget(Button14);
    file->addWidget(Button13);
    file->addStretch();
    v->addLayout(file);
    v->addStretch();
    platform::OnCommand(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    platform::OnCommand(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    platform::OnCommand(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    return page;
}

// The page mixes both ways of storing: CheckBox18 to CheckBox21 are written only by BitBtn1, while
// the colours, the radio group, CheckBox24 and CheckBox25 are written by Button3 as well.
QWidget *TfSetEnvironment::buildQuality()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    CheckBox18 = option("CheckBox18", QStringLiteral("プラントデータは「標準のプラント」を常に利用する"),
                        "PlantDataAlwaysDefaultUse", "True", "False", StoredBy::Save);
    CheckBox19 = option("CheckBox19", QStringLiteral("社印を使用しない"), "UnUseInkan", "True", "False", StoredBy::Save);
    CheckBox20 = option("CheckBox20", QStringLiteral("50%80%ラインを使用する"), "80percent", "True", "False",
                        StoredBy::Save);
    CheckBox21 = option("CheckBox21", QStringLiteral("仮想規格線"), "SichoKasouLine", "True", "False", StoredBy::Save);
    CheckBox24 = option("CheckBox24", QStringLiteral("表示データを削除した時に入力値を残す"), "DataDeleteFormClear",
                        "True", "False", StoredBy::Set);
    CheckBox25 = option("CheckBox25", QStringLiteral("材料選択時必要なデータのみ表示する（再生骨材）"), "DataSetAlone",
                        "True", "False", StoredBy::Set);
    for (QCheckBox *b : {CheckBox18, CheckBox19, CheckBox20, CheckBox21})
        v->addWidget(b);

    auto *panel = new QGroupBox(QStringLiteral("線の色"), page);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(panel);
    Label80 = platform::Named(new QLabel(QStringLiteral("80%"), panel), "Label80");
    Edit1 = colourBox("Edit1", panel);
    Label50 = platform::Named(new QLabel(QStringLiteral("50%"), panel), "Label50");
    Edit2 = colourBox("Edit2", panel);
    LabelAvg = platform::Named(new QLabel(QStringLiteral("平均値"), panel), "LabelAvg");
    Edit4 = colourBox("Edit4", panel);
    // The element type is spelled out because the list mixes labels and line edits, from which no
    // common type can be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{Label80, Edit1, Label50, Edit2, LabelAvg, Edit4})
        row->addWidget(w);
    row->addStretch();
    v->addWidget(panel);
    // These boxes have no button beside them as on the first print page; a double click is caught
    // by eventFilter instead.
    for (QLineEdit *box : {Edit1, Edit2, Edit4})
        box->installEventFilter(this);

    RadioGroup5 = new TRadioGroup(QStringLiteral("RadioGroup5"), QStringLiteral("合格判定値の計算方法"),
                                  {QStringLiteral("プラント再生舗装技術指針"), QStringLiteral("舗装再生便覧(R06)")}, 2,
                                  page);
    v->addWidget(RadioGroup5);
    v->addWidget(CheckBox24);
    v->addWidget(CheckBox25);
    v->addStretch();
    // Reacts to the user's click only. After loading, CopyToForm has to call per80set itself.
    platform::OnCommand(CheckBox20, &QCheckBox::clicked, this, [this] { per80set(); });
    return page;
}

// Returning true ends the handling of a double click on one of the three line colour boxes, so the
// box does not see it as well. Every other event goes on to the base class.
bool TfSetEnvironment::eventFilter(QObject *watched, QEvent *event)
{
    if (ColourBoxDoubleClicked(this, watched, event, {Edit1, Edit2, Edit4}))
        return true;
    return platform::Form::eventFilter(watched, event);
}

// Runs at each showing, so a window that is opened again starts from the stored settings.
// CopyToForm comes last so that the controls show the settings as KankyouDataCheck leaves them.
// When ShowItemList gives up early for want of a year or plant, the options are loaded all the
// same.
void TfSetEnvironment::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        ShowItemList();
        KankyouDataCheck();
        CopyToForm();
    });
}

// --- the data folders -----------------------------------------------------------------------------------------

void TfSetEnvironment::ShowItemList()
{
    const TSelectionRestore r = RestoreSelection(selection_);
    {
        // Without the blocker setCurrentRow would run ListBox1Click, which refills the plants and
        // rewrites selection_.yearFolder in the middle of the restore. The inner scope ends the
        // blocking before a message opens.
        const QSignalBlocker b1(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(r.years);
        // A negative index means that there is no row to select; the plants below follow the same
        // rule.
        if (r.year >= 0)
            ListBox1->setCurrentRow(r.year);
    }
    if (r.outcome == TSelectionRestore::NoYear) {
        Dialogs::error(QStringLiteral("年度データが未登録です"), kCaution);
        return;
    }
    {
        const QSignalBlocker b2(ListBox2);
        ListBox2->clear();
        ListBox2->addItems(r.plants);
        if (r.plant >= 0)
            ListBox2->setCurrentRow(r.plant);
    }
    if (r.outcome == TSelectionRestore::NoPlant) {
        Dialogs::error(QStringLiteral("プラントデータが未登録です"), kCaution);
        return;
    }
    Label2->setText(selection_.plantFolder);
}

// Refills the plant list without selecting a plant. Signals are blocked so that ListBox2Click does
// not run on rows that come and go during the refill.
void TfSetEnvironment::listPlants(const QString &yearFolder)
{
    const QSignalBlocker block(ListBox2);
    ListBox2->clear();
    ListBox2->addItems(SortedSubFolders(yearFolder));
}

// Returns an empty text when no year is current or the current one is not selected. Callers must
// test for that before they build a path, since the data root plus a separator plus nothing would
// name the data root itself.
QString TfSetEnvironment::selectedYear() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Takes the year into selection_ only, for example "2024" as the data root followed by "2024";
// nothing is stored until Button3Click. Losing the selection changes nothing, so the last year
// taken stays in force.
void TfSetEnvironment::ListBox1Click()
{
    const QString year = selectedYear();
    if (year.isEmpty())
        return;
    selection_.yearFolder = GetDataRootFolder() + QDir::separator() + year;
    listPlants(selection_.yearFolder);
}

// The plant path is built on the year folder, so a year has to be in selection_ first. Like the
// year, the result stays in memory until Button3Click stores it.
void TfSetEnvironment::ListBox2Click()
{
    const QListWidgetItem *item = ListBox2->currentItem();
    if (!item || selection_.yearFolder.isEmpty())
        return;
    selection_.plantFolder = selection_.yearFolder + QDir::separator() + item->text();
}

// Cancelling and confirming an empty name both return an empty text, so callers need just one test
// to see that there is nothing to create.
QString TfSetEnvironment::askName(const QString &label)
{
    // The form is the parent, yet the pointer deletes the dialog on return. Otherwise each
    // question would leave a dialog behind until the form itself is destroyed; Qt takes a deleted
    // child off its parent, so it is not deleted twice.
    const std::unique_ptr<TfSetName> dialog = std::make_unique<TfSetName>(this);
    dialog->Label1->setText(label);
    dialog->Edit1->clear();
    if (dialog->showModal() != platform::mrOk)
        return QString();
    return dialog->Edit1->text();
}

void TfSetEnvironment::Button1Click()
{
    const QString name = askName(QStringLiteral("年度名"));
    if (name.isEmpty())
        return;
    QString error;
    if (!CreateNamedFolder(GetDataRootFolder(), name, &error))
        Dialogs::error(error);
    // The list is read again even when creating the folder failed. The refill drops the selected
    // row, but with signals blocked selection_ and the plant list stay as they were; N2Click
    // relies on that when it looks for the year.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(SortedSubFolders(GetDataRootFolder()));
}

void TfSetEnvironment::Button2Click()
{
    const QString name = askName(QStringLiteral("プラント名"));
    if (name.isEmpty() || selection_.yearFolder.isEmpty())
        return;
    QString error;
    if (!CreateNamedFolder(selection_.yearFolder, name, &error))
        Dialogs::error(error);
    // The new plant appears in the list but is not selected; it counts only once the user picks it
    // and ListBox2Click runs.
    listPlants(selection_.yearFolder);
}

// All checks come before the first write, so a refusal leaves the stored selection and the options
// of StoredBy::Set untouched. Each early return leaves the modal result unset, which keeps the
// window open for another try. mrOk is set last, because the opener then takes up what was stored.
void TfSetEnvironment::Button3Click()
{
    if (!checkEntries())
        return;
    if (selection_.plantFolder.isEmpty()) {
        // Without a plant folder there is no location to switch to: the locations in use stay as they are.
        Dialogs::warning(QStringLiteral("プラントが選択されていません。\nプラントを作成して選択してください。"),
                         kCaution);
        return;
    }
    // A plant folder that cannot hold the databases (a ":" in its path, a path too long ...) is refused with its
    // reason before anything is stored: the locations in use stay, and nothing says that a file will be made there.
    for (const int kind : {dbkQuality, dbkHaigou}) {
        // An empty text means that the folder can hold this kind of database. Both kinds must
        // pass, and the first problem found ends the command.
        if (const QString problem = DatabaseFolderProblem(selection_.plantFolder, kind); !problem.isEmpty()) {
            Dialogs::warning(problem, kCaution);
            return;
        }
    }
    StoreSelection(selection_);
    // Label2 shows the folder just stored, which the opener takes up.
    Label2->setText(selection_.plantFolder);
    StoreOptions(StoredBy::Set);
    setModalResult(platform::mrOk);
}

// Button3Click checks the entries again, but the check is needed here too: without it the options
// of StoredBy::Save would be written before bad entries are noticed. Those options stay stored
// even if Button3Click then refuses the plant folder.
void TfSetEnvironment::BitBtn1Click()
{
    if (!checkEntries())
        return;
    StoreOptions(StoredBy::Save);
    Button3Click();
}

void TfSetEnvironment::N1Click()
{
    const QString year = selectedYear();
    if (year.isEmpty())
        return;
    if (IsYearInUse(year)) {
        Dialogs::error(QStringLiteral("使用中の年度は削除できません"), kCaution);
    } else {
        QString error;
        // A failed removal ends here and leaves the lists alone. A year refused because it is in
        // use goes on to ShowItemList, just as a removed one does.
        if (!RemoveEmptyFolder(GetDataRootFolder() + QDir::separator() + year, &error)) {
            Dialogs::error(error);
            return;
        }
    }
    ShowItemList();
}

void TfSetEnvironment::N2Click()
{
    const QListWidgetItem *item = ListBox2->currentItem();
    // An item can be current without being selected, for instance after the list merely got the
    // focus; deleting takes a plant the user has really selected.
    if (!item || !item->isSelected())
        return;
    const QString plant = item->text();
    QString year = selectedYear();
    // After Button1Click has refilled the years none is selected, though the plants shown still
    // belong to selection_.yearFolder. The last part of that path then gives the year: a folder
    // ending in "/2024" gives "2024".
    if (year.isEmpty())
        year = QFileInfo(selection_.yearFolder).fileName();
    if (year.isEmpty())
        return;
    const QString yearFolder = GetDataRootFolder() + QDir::separator() + year;
    if (IsPlantInUse(year, plant)) {
        Dialogs::error(QStringLiteral("使用中のプラントは削除できません"), kCaution);
    } else {
        QString error;
        if (!RemoveEmptyFolder(yearFolder + QDir::separator() + plant, &error)) {
            Dialogs::error(error);
            return;
        }
    }
    listPlants(yearFolder);
}

// Copies plants of another year into the year selected in ListBox1. The dialog supplies only the
// source year and the plant names; HandOverPlants does the work and reports through its last four
// arguments.
void TfSetEnvironment::N3Click()
{
    const std::unique_ptr<TfSelectHandOverPlant> dialog = std::make_unique<TfSelectHandOverPlant>(this);
    const int result = dialog->showModal();
    const QString year = selectedYear();
    if (result == platform::mrOk && !year.isEmpty()) {
        // Passed to HandOverPlants as its question about overwriting. With three names in
        // replaced, the message speaks of three files of the same name in that plant, and the
        // user's yes or no is the return value.
        const auto confirm = [](const QString &plant, const QStringList &replaced) {
            return Dialogs::yesNo(
                QStringLiteral("プラント「%1」には同じ名前のファイルが%2個あります。\n上書きしますか？")
                    .arg(plant)
                    .arg(replaced.size()),
                kCaution);
        };
        QString error;
        QStringList skipped;
        int copied = 0;
        bool stopped = false;
        const bool done = HandOverPlants(dialog->handOverYear(), year, dialog->selectedPlants(), confirm, &error,
                                         &skipped, &copied, &stopped);
        // Skipped entries are listed whether or not the run succeeded, and before the closing
        // message, so a run that ends in an error still tells what was left out.
        if (!skipped.isEmpty())
            Dialogs::listBox(platform::Shown::Warning, HandOverSkippedHeading(copied), skipped);
        if (!done)
            Dialogs::error(error);
        else
            Dialogs::information(HandOverDoneMessage(year, copied, stopped));
    }
    // The plants are listed again even after an error, since some may have been copied before it.
    if (!year.isEmpty())
        listPlants(GetDataRootFolder() + QDir::separator() + year);
}

// --- options --------------------------------------------------------------------------------------------------

void TfSetEnvironment::CopyToForm()
{
    // Only the exact "on" text ticks a box. For value1, "true" ticks it, while "True", "false" and
    // an empty text all leave it unticked.
    for (const OptionBox &o : options_)
        o.box->setChecked(setting(o.setting) == QLatin1String(o.on));

    // The decimals every reader of the setting uses, whatever text an older version stored.
    Edit10->setText(QString::number(BlendDecimalsSetting()));
    {
        // The spin box cannot go above 1. With a setting of 2 it would settle on 1, and without
        // the blocker that change would write 1 into Edit10 over the 2 just shown.
        const QSignalBlocker block(UpDown1);
        UpDown1->setValue(StrToIntOrZero(Edit10->text()));
    }
    RadioGroup7->setItemIndex(ThreeWayIndex(setting("SaikotsuMitsuHoseiSelect")));

    SetBoxColour(Edit11, IntSetting("GraphColor", kYellow));
    SetBoxColour(Edit12, IntSetting("GraphColorMrs", kYellow));
    SetBoxColour(Edit13, IntSetting("GraphColorMrsRange", kYellow));

    // One setting feeds two boxes: "true" ticks CheckBox9, "FULLDATE" ticks CheckBox10, and any
    // other text ticks neither. After loading at most one of them is ticked.
    const QString month = setting("KagamiMonthHide");
    CheckBox9->setChecked(month == QLatin1String("true"));
    CheckBox10->setChecked(month == QLatin1String("FULLDATE"));
    RadioGroup3->setItemIndex(IntSetting("BrevantoHidukeSet", 0));
    RadioGroup6->setItemIndex(ThreeWayIndex(setting("SeirekiHyouki")));

    ShowUpdatePolicy(RadioGroup2, setting("GozaiDefUpdateSelect"));
    ShowUpdatePolicy(RadioGroup4, setting("MrsDataUpdateSelect"));
    Edit3->setText(setting("OpeningScreenPath"));

    // Only a stored "0" selects the first method; a missing or different text selects the second.
    RadioGroup5->setItemIndex(setting("GoukakuHanteiKeisan") == QLatin1String("0") ? 0 : 1);
    SetBoxColour(Edit1, IntSetting("Color80", kBlack));
    SetBoxColour(Edit2, IntSetting("Color50", kBlack));
    SetBoxColour(Edit4, IntSetting("ColorAvg", kBlack));
    // setChecked does not emit clicked, so the controls that depend on CheckBox20 have to be
    // brought into line here.
    per80set();
}

// Writes the registered boxes that belong to the given pass. The callers pass only Set and Save,
// so a box marked AtOnce is not written here.
void TfSetEnvironment::StoreOptions(StoredBy storedBy)
{
    for (const OptionBox &o : options_)
        if (o.storedBy == storedBy)
            store(o.setting, QString::fromLatin1(o.box->isChecked() ? o.on : o.off));
    // The controls below belong to the Set pass alone. BitBtn1 reaches them too, through the call
    // of Button3Click that follows its Save pass.
    if (storedBy != StoredBy::Set)
        return;

    store("value2", QString::number(WholeNumberOr(Edit10->text(), 1, 0, 3)));
    StoreItemIndex("SaikotsuMitsuHoseiSelect", RadioGroup7);
    store("GraphColor", QString::number(BoxColour(Edit11)));
    store("GraphColorMrs", QString::number(BoxColour(Edit12)));
    store("GraphColorMrsRange", QString::number(BoxColour(Edit13)));
    // CheckBox10 is asked first and wins when both are ticked: both give "FULLDATE", CheckBox9
    // alone gives "true", neither gives "false". A form stored with both ticked therefore comes
    // back with only CheckBox10 ticked.
    store("KagamiMonthHide", CheckBox10->isChecked()  ? QStringLiteral("FULLDATE")
                             : CheckBox9->isChecked() ? QStringLiteral("true")
                                                      : QStringLiteral("false"));
    StoreItemIndex("BrevantoHidukeSet", RadioGroup3);
    StoreItemIndex("SeirekiHyouki", RadioGroup6);
    StoreItemIndex("GozaiDefUpdateSelect", RadioGroup2);
    StoreItemIndex("MrsDataUpdateSelect", RadioGroup4);
    store("OpeningScreenPath", Edit3->text());
    // Any index other than 0 is stored as "1", matching CopyToForm, which turns everything but "0"
    // into index 1.
    store("GoukakuHanteiKeisan", RadioGroup5->itemIndex() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    store("Color80", QString::number(BoxColour(Edit1)));
    store("Color50", QString::number(BoxColour(Edit2)));
    store("ColorAvg", QString::number(BoxColour(Edit4)));
}

// Only enables or disables. The greyed boxes and CheckBox21 are still written by StoreOptions,
// whatever the state of CheckBox20.
void TfSetEnvironment::per80set()
{
    const bool on = CheckBox20->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, Edit4, Label80, Label50, LabelAvg, CheckBox21})
        w->setEnabled(on);
}

// Writes at once, so closing the window with Button4 does not take the change back. The two texts
// must stay the same as those given to option() for this box, since CopyToForm compares with them.
void TfSetEnvironment::CheckBox17Click()
{
    store("GenbaHaigoKeiryoMake", CheckBox17->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

// Only puts the chosen path into the box; the setting is written when StoreOptions makes its Set
// pass. Cancelling leaves the former path in place.
void TfSetEnvironment::Button7Click()
{
    QString file;
    if (ChooseOpenFile(this, QStringLiteral("OpenPictureDialog1"),
                       QStringLiteral("画像 (*.bmp *.BMP *.jpg *.JPG *.jpeg *.png *.PNG);;すべてのファイル (*)"), file))
        Edit3->setText(file);
}

// Passes on just the file name and no value from the controls, so changes on the pages have to be
// stored first to be part of the export.
void TfSetEnvironment::Button14Click()
{
    QString file;
    if (ChooseSaveFile(this, QStringLiteral("SaveDialog1"), file))
        SaveKankyoSettei(file);
}

void TfSetEnvironment::Button13Click()
{
    // Asked before the file is chosen, because reading replaces the present settings and this
    // window offers no way back.
    if (!Dialogs::yesNo(QStringLiteral("環境設定ファイルを読み込むと現在の設定は上書きされますが\nよろしいですか")))
        return;
    QString file;
    if (ChooseOpenFile(this, QStringLiteral("OpenDialog1"), QString(), file))
        ReadKankyoSettei(file);
    // The settings as they now are.
    CopyToForm();
    // The controls were just filled from the store, so nothing in them is left to save.
    markEntriesSaved();
}

void TfSetEnvironment::SaveKankyoSettei(const QString &_FileName)
{
    QString error;
    // The leading colons are needed: inside the class the plain name finds this member, which
    // takes no error argument, and the call would not compile.
    if (!::SaveKankyoSettei(_FileName, &error))
        Dialogs::error(error);
}

void TfSetEnvironment::ReadKankyoSettei(const QString &_FileName)
{
    QString error;
    // A negative result means failure; zero and above pass without a message.
    if (::ReadKankyoSettei(_FileName, &error) < 0)
        Dialogs::error(error);
}
