/*
 * Shows the program's settings on tabs of boxes and writes them back to the settings store. The
 * constructor builds the pages and joins the check boxes that exclude each other; each showing
 * runs DataCheck, which fills in missing defaults, and then CopyToForm, which reads the store into
 * the controls. Store goes the other way: it checks the entries, writes them with storeAll, marks
 * them as saved and then makes databases missing at the new places. Some commands store at once,
 * among them the path lists and CheckBox17, so their boxes must not count as unsaved afterwards.
 */
#include "settings/TfKankyousettei.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <tuple>

#include "core/DataFolders.h"
#include "core/DatabaseSetup.h"
#include "core/EntryKinds.h"
#include "core/KankyoSettei.h"
#include "core/NumberText.h"
#include "core/PathSets.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/WholeSettings.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/OptionSettings.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TabPages.h"
#include "core/windows/TfNetpassForm.h"
#include "core/windows/Tfkankyouset.h"
#include "core/windows/TflocalpassForm.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"
#include "platform/ScrollPage.h"
#include "platform/System.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TKongoukikaku.h"
#include "registers/TRyudokikaku.h"
#include "settings/CompanyFile.h"

using platform::Dialogs;
using platform::NewControl;

namespace {

// The colour the three chart boxes fall back to. Red is in the lowest byte: 65535 is 0x00FFFF, so
// red 255, green 255 and blue 0.
constexpr int kYellow = 65535;

// Quality-control tables of the later versions that the full check of a newly made file leaves out.
const QStringList kExtraQualityTables = {QStringLiteral("SIKENNARABI"), QStringLiteral("ENSHINASCYUSYUTUSIKENSIM"),
                                         QStringLiteral("ENSHINASCYUSYUTUSIKEN"),
                                         QStringLiteral("ENSHINASCYUSYUTUSIKENHURUISIM"),
                                         QStringLiteral("GOUZAITOUROKU")};

// The literals of one check box: ticked exactly when its setting equals on.
struct CheckLiterals {
    const char *setting;
    const char *on;
    const char *off;
};

// The comparison minds upper and lower case, and anything but the exact on text, an empty setting
// included, shows as unticked. With kRound, "TRUE" ticks the box while "true" leaves it unticked,
// and the next saveCheck then writes "FALSE".
void showCheck(QCheckBox *box, const CheckLiterals &l) { box->setChecked(ReadSettingString(l.setting) == QLatin1String(l.on)); }
void saveCheck(const QCheckBox *box, const CheckLiterals &l)
{
    WriteSettingString(l.setting, QString::fromLatin1(box->isChecked() ? l.on : l.off));
}

// The case of the literals belongs to the stored value: some settings use true, some True, and
// RoundON uses TRUE. Changing an on text would make a value that is already stored read as
// unticked. CheckBox9 and CheckBox10 have no entry here, since they share the three-valued
// KagamiMonthHide.
const CheckLiterals kValue1{"value1", "true", "false"};
const CheckLiterals kKaisituKeta{"KaisituKetaCheck", "true", "false"};
const CheckLiterals kGomu{"KaishituGomKeisan", "true", "false"};
const CheckLiterals kHaigoVKeta{"Prn_HaigoVKetaFloat1", "true", "false"};
const CheckLiterals kRag{"MrsLineIsRag", "true", "false"};
const CheckLiterals kRag2{"MrsLineIsRag2", "true", "false"};
const CheckLiterals kKyotsuKeta{"MrsKyotsuhaniketa", "true", "false"};
const CheckLiterals kKyotsuHyouji{"MrsKyotsuhaniHyouji", "true", "false"};
const CheckLiterals kCutLine{"MrsCutLineString", "True", "False"};
const CheckLiterals kRound{"RoundON", "TRUE", "FALSE"};
const CheckLiterals kFaSaiKeisan{"HaigouFASaiKeisan", "True", "False"};
const CheckLiterals kSbyF{"Prn_SbyFGrphHide", "true", "false"};
const CheckLiterals kVersion{"VerSionVisible", "true", "false"};
const CheckLiterals kSaiyoMitudo{"PMA_Saiyomitudo", "true", "false"};
const CheckLiterals kKeiryo{"GenbaHaigoKeiryoMake", "True", "False"};
const CheckLiterals kSetteisyo{"HaigouSetteisyo", "True", "False"};
const CheckLiterals kKotuSentaku{"FormKotuSentakuShow", "true", "false"};
const CheckLiterals kHinkanRyudo{"HinkanDataMRyudoIsHaigoPlantMRyudo", "true", "false"};
const CheckLiterals kBinRyudo{"TOHINKANKAKUBINRYUDOAUTO", "True", "False"};

// Both the slash, which Qt accepts on every platform, and the platform's own separator count as an
// ending. On Linux "/data/mix" becomes "/data/mix/", and "/data/mix/" stays as it is. An empty
// folder would become the separator alone.
QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *g = NewControl<QGroupBox>(parent, QString::fromLatin1(name));
    g->setTitle(caption);
    return g;
}

// Name filters can be sensitive to case, depending on the platform, so bmp, jpg and png are listed
// in both cases. The second filter lets any file through, so a chosen file is not sure to be a
// picture.
const QString kPictureFilter =
    QStringLiteral("画像 (*.bmp *.BMP *.jpg *.JPG *.jpeg *.png *.PNG);;すべてのファイル (*)");

} // namespace

// The order matters: the build methods create the buttons and boxes that the connections below
// use, and couple() needs the check boxes of several pages. Connecting before building would pass
// pointers that were not yet set. The window is sized last, once the pages have their content.
TfKankyousettei::TfKankyousettei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKankyousettei"));
    // Where the databases' place is chosen: it opens when a database refuses what it shows, to mend that.
    opensWhenTheDatabaseFails();
    setWindowTitle(QStringLiteral("各種設定"));
    auto *v = new QVBoxLayout(this);
    PageControl1 = NewControl<QTabWidget>(this, QStringLiteral("PageControl1"));
    TabSheet1 = buildLocations();
    TabSheet2 = buildCompany();
    TabSheet3 = buildCalculation();
    TabSheet4 = buildPrint();
    TabSheet5 = buildOther();
    PageControl1->addTab(TabSheet1, QStringLiteral("保存場所"));
    PageControl1->addTab(TabSheet2, QStringLiteral("会社情報"));
    PageControl1->addTab(TabSheet3, QStringLiteral("計算"));
    PageControl1->addTab(TabSheet4, QStringLiteral("印刷"));
    PageControl1->addTab(TabSheet5, QStringLiteral("その他"));
    // The company lines are kept in the company window; this tab stays hidden.
    PageControl1->setTabVisible(1, false);
    // The tabs lie on a page that scrolls on a screen lower than their tallest page; the buttons stay at the foot.
    QScrollArea *scroll = platform::NewScrollPageOf(this, PageControl1, QStringLiteral("ScrollBox1"));
    v->addWidget(scroll, 1);

    auto *bottom = new QHBoxLayout;
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("登録"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    v->addLayout(bottom);
    setButtonModalResult(Button2, platform::mrCancel);
    // Leaving with changed settings offers the store of "登録".
    setSaveOnClosing([this] { Store(); });

    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfKankyousettei::Button1Click);
    platform::OnCommand(Button3, &QPushButton::clicked, this, &TfKankyousettei::Button3Click);
    platform::OnCommand(Button4, &QPushButton::clicked, this, &TfKankyousettei::Button4Click);
    platform::OnCommand(Button5, &QPushButton::clicked, this, &TfKankyousettei::Button5Click);
    platform::OnCommand(Button8, &QPushButton::clicked, this, &TfKankyousettei::Button8Click);
    platform::OnCommand(Button12, &QPushButton::clicked, this, &TfKankyousettei::Button12Click);
    platform::OnCommand(Button13, &QPushButton::clicked, this, &TfKankyousettei::Button13Click);
    platform::OnCommand(Button14, &QPushButton::clicked, this, &TfKankyousettei::Button14Click);
    platform::OnCommand(Button15, &QPushButton::clicked, this, &TfKankyousettei::Button15Click);
    platform::OnCommand(Button16, &QPushButton::clicked, this, &TfKankyousettei::Button16Click);
    platform::OnCommand(Button9, &QPushButton::clicked, this, [this] { ChooseBoxColour(this, Edit11); });
    platform::OnCommand(Button10, &QPushButton::clicked, this, [this] { ChooseBoxColour(this, Edit12); });
    platform::OnCommand(Button11, &QPushButton::clicked, this, [this] { ChooseBoxColour(this, Edit13); });
    couple();
    platform::ResizeToShowPage(this, scroll, QSize(600, 560));
    SizeTabPages(this, PageControl1);
}

QWidget *TfKankyousettei::buildLocations()
{
    auto *page = NewControl<QWidget>(this, QStringLiteral("TabSheet1"));
    auto *v = new QVBoxLayout(page);
    QGroupBox *data = groupBox(page, "GroupBox1", QStringLiteral("データの保存先"));
    auto *g = new QGridLayout(data);
    Edit1 = NewControl<QLineEdit>(data, QStringLiteral("Edit1"));
    Button3 = NewControl<QPushButton>(data, QStringLiteral("Button3"), QStringLiteral("参照"));
    Edit2 = NewControl<QLineEdit>(data, QStringLiteral("Edit2"));
    Button4 = NewControl<QPushButton>(data, QStringLiteral("Button4"), QStringLiteral("参照"));
    Label17 = NewControl<QLabel>(data, QStringLiteral("Label17"), QStringLiteral("dide09ﾃﾞｰﾀﾍﾞｰｽ保存先"));
    Edit15 = NewControl<QLineEdit>(data, QStringLiteral("Edit15"));
    g->addWidget(NewControl<QLabel>(data, QStringLiteral("Label1"), QStringLiteral("ベストロアデータの保存先")), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(Button3, 0, 2);
    g->addWidget(NewControl<QLabel>(data, QStringLiteral("Label2"), QStringLiteral("品質管理データの保存先")), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(Button4, 1, 2);
    g->addWidget(Label17, 2, 0);
    g->addWidget(Edit15, 2, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(data);

    // The account of a database server, read where a database folder names one ("host:folder"). The password is
    // stored as every setting is, in the settings file that is its owner's alone, and shown masked.
    QGroupBox *server = groupBox(page, "GroupBoxServer", QStringLiteral("データベースのサーバー"));
    auto *account = new QFormLayout(server);
    EditDBUserName = NewControl<QLineEdit>(server, QStringLiteral("EditDBUserName"));
    // A placeholder is drawn only while the box is empty. text() stays empty then, and storeAll
    // writes that empty text, not the name shown in the box.
    EditDBUserName->setPlaceholderText(QStringLiteral("SYSDBA"));
    EditDBPassword = NewControl<QLineEdit>(server, QStringLiteral("EditDBPassword"));
    EditDBPassword->setEchoMode(QLineEdit::Password);
    account->addRow(QStringLiteral("ユーザー名"), EditDBUserName);
    account->addRow(QStringLiteral("パスワード"), EditDBPassword);
    v->addWidget(server);

    RadioGroup5 = new TRadioGroup(QStringLiteral("RadioGroup5"), QStringLiteral("ネットワーク接続方法"),
                                  {QStringLiteral("接続方法1"), QStringLiteral("接続方法2")}, 2, page);
    v->addWidget(RadioGroup5);

    auto *picture = new QHBoxLayout;
    Label3 = NewControl<QLabel>(page, QStringLiteral("Label3"), QStringLiteral("オープニング画面"));
    Edit3 = NewControl<QLineEdit>(page, QStringLiteral("Edit3"));
    Button5 = NewControl<QPushButton>(page, QStringLiteral("Button5"), QStringLiteral("参照"));
    picture->addWidget(Label3);
    picture->addWidget(Edit3, 1);
    picture->addWidget(Button5);
    v->addLayout(picture);

    auto *lists = new QHBoxLayout;
    Button15 = NewControl<QPushButton>(page, QStringLiteral("Button15"), QStringLiteral("保存リスト"));
    Button16 = NewControl<QPushButton>(page, QStringLiteral("Button16"), QStringLiteral("保存リスト"));
    lists->addStretch();
    lists->addWidget(Button15);
    lists->addWidget(Button16);
    v->addLayout(lists);
    v->addStretch();
    for (QLineEdit *path : {Edit1, Edit2, Edit15, Edit3})
        platform::MakePathBox(path);
    return page;
}

// The page is built and filled although its tab is hidden: CopyToForm loads the six lines and
// storeAll writes them back, so the stored company lines survive a store. Without the boxes both
// methods would use unset pointers.
QWidget *TfKankyousettei::buildCompany()
{
    auto *page = NewControl<QWidget>(this, QStringLiteral("TabSheet2"));
    auto *form = new QFormLayout(page);
    form->addRow(NewControl<QLabel>(page, QStringLiteral("Label10"), QStringLiteral("鑑の会社名で使用されます")));
    // Addresses of the members, so that the loop can set them: i = 0 makes Edit4 with the first
    // caption, i = 5 makes Edit9 with the last. The setting names in CopyToForm and storeAll
    // follow the same order; change all three together.
    QLineEdit **edits[6] = {&Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9};
    const char *const captions[6] = {"会社名", "事業所", "住所1", "住所2", "電話番号", "FAX番号"};
    for (int i = 0; i < 6; ++i) {
        *edits[i] = NewControl<QLineEdit>(page, QStringLiteral("Edit%1").arg(i + 4));
        form->addRow(QString::fromUtf8(captions[i]), *edits[i]);
    }
    Button8 = NewControl<QPushButton>(page, QStringLiteral("Button8"), QStringLiteral("更新"));
    form->addRow(Button8);
    return page;
}

QWidget *TfKankyousettei::buildCalculation()
{
    auto *page = NewControl<QWidget>(this, QStringLiteral("TabSheet3"));
    auto *v = new QVBoxLayout(page);
    // Makes the check boxes that the addWidget calls below assign to their members in passing. A
    // member left out would stay an unset pointer, which CopyToForm and storeAll would then use.
    const auto box = [](QWidget *parent, const char *name, const QString &caption) {
        return NewControl<QCheckBox>(parent, QString::fromLatin1(name), caption);
    };

    QGroupBox *spec = groupBox(page, "GroupBox2", QStringLiteral("粒度規格"));
    (new QVBoxLayout(spec))->addWidget(CheckBox1 = box(spec, "CheckBox1", QStringLiteral("粒度規格の無効なフルイ目（-）を有効にする")));
    v->addWidget(spec);

    QGroupBox *blend = groupBox(page, "GroupBox3", QStringLiteral("合成粒度の計算"));
    auto *digits = new QHBoxLayout(blend);
    Edit10 = NewControl<QLineEdit>(blend, QStringLiteral("Edit10"));
    Edit10->setMaximumWidth(40);
    // Left empty, the setting is written as 1.
    platform::SetNumberField(Edit10, QStringLiteral("合成粒度の計算の小数点以下の桁数"),
                             KindRule(EntryKind::WholeNumber, platform::kDecimalCount));
    UpDown1 = NewControl<QSpinBox>(blend, QStringLiteral("UpDown1"));
    // The arrows reach just 0 and 1, while the edit beside them also takes a typed number;
    // storeAll reads the edit, so the edit is what counts.
    UpDown1->setRange(0, 1);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setMaximumWidth(40);
    digits->addWidget(new QLabel(QStringLiteral("合成粒度の計算は小数点第"), blend));
    digits->addWidget(Edit10);
    digits->addWidget(UpDown1);
    digits->addWidget(new QLabel(QStringLiteral("位迄使用"), blend));
    digits->addStretch();
    v->addWidget(blend);

    QGroupBox *modifier = groupBox(page, "GroupBox4", QStringLiteral("改質材使用時"));
    auto *m = new QVBoxLayout(modifier);
    m->addWidget(CheckBox2 = box(modifier, "CheckBox2", QStringLiteral("改質とアスの配合率を小数第三位まで計算する")));
    m->addWidget(CheckBox16 = box(modifier, "CheckBox16", QStringLiteral("ゴムの水分を加算する")));
    v->addWidget(modifier);

    QGroupBox *theory = groupBox(page, "GroupBox5", QStringLiteral("理論最大密度の計算"));
    (new QVBoxLayout(theory))->addWidget(CheckBox3 = box(theory, "CheckBox3", QStringLiteral("新材の配合率を小数点第一位まで計算する")));
    v->addWidget(theory);

    QGroupBox *chart = groupBox(page, "GroupBox6", QStringLiteral("マーシャル試験グラフ"));
    auto *c = new QVBoxLayout(chart);
    c->addWidget(CheckBox4 = box(chart, "CheckBox4", QStringLiteral("マーシャルグラフを二次曲線で描画する")));
    c->addWidget(CheckBox5 = box(chart, "CheckBox5", QStringLiteral("マーシャルグラフを三次曲線で描画する")));
    c->addWidget(CheckBox6 = box(chart, "CheckBox6", QStringLiteral("共通範囲の小数第２位は５刻みで表示する")));
    c->addWidget(CheckBox7 = box(chart, "CheckBox7", QStringLiteral("共通範囲の端部が条件を満たす場合限界値を明記しない")));
    c->addWidget(CheckBox20 = box(chart, "CheckBox20", QStringLiteral("マーシャル(図表)に上限下限の文字を描画する")));
    v->addWidget(chart);

    QGroupBox *rounding = groupBox(page, "GroupBox7", QStringLiteral("計算数値の丸め方"));
    auto *r = new QVBoxLayout(rounding);
    r->addWidget(CheckBox8 = box(rounding, "CheckBox8",
                                 QStringLiteral("数値が偶数倍になるように丸める規則に従う(例: 12.25→12.2, 12.35→12.4)")));
    r->addWidget(CheckBox19 = box(rounding, "CheckBox19", QStringLiteral("F/Aを設定時に配合率を再調整する")));
    v->addWidget(rounding);

    RadioGroup4 = new TRadioGroup(QStringLiteral("RadioGroup4"), QStringLiteral("再骨密度補正計算方法"),
                                  {QStringLiteral("再生ＡＳ密度を使用する"), QStringLiteral("1.旧ＡＳ密度1.04を使用する"),
                                   QStringLiteral("2.旧ＡＳ密度1.04を使用する")},
                                  1, page);
    v->addWidget(RadioGroup4);
    v->addStretch();

    // The edit shows the position of its up-down; what is typed in the edit is stored as typed.
    platform::OnCommand(UpDown1, &QSpinBox::valueChanged, this,
                        [this](int value) { Edit10->setText(QString::number(value)); });
    return page;
}

QWidget *TfKankyousettei::buildPrint()
{
    auto *page = NewControl<QWidget>(this, QStringLiteral("TabSheet4"));
    auto *v = new QVBoxLayout(page);
    const auto box = [](QWidget *parent, const char *name, const QString &caption) {
        return NewControl<QCheckBox>(parent, QString::fromLatin1(name), caption);
    };

    QGroupBox *colours = groupBox(page, "GroupBox8", QStringLiteral("グラフの色"));
    auto *g = new QGridLayout(colours);
    // Each row names its members by address. The number gives the object names, and that of the
    // box is two above that of the button: 9 makes Button9 and Edit11, 11 makes Button11 and
    // Edit13.
    const struct {
        QPushButton **button;
        QLineEdit **edit;
        int number;
        const char *caption;
    } rows[] = {{&Button9, &Edit11, 9, "粒度規格範囲"},
                {&Button10, &Edit12, 10, "マーシャル規格範囲"},
                {&Button11, &Edit13, 11, "マーシャルの共通範囲"}};
    int row = 0;
    for (const auto &c : rows) {
        *c.button = NewControl<QPushButton>(colours, QStringLiteral("Button%1").arg(c.number), QString::fromUtf8(c.caption));
        *c.edit = NewControl<QLineEdit>(colours, QStringLiteral("Edit%1").arg(c.number + 2));
        (*c.edit)->setReadOnly(true);
        (*c.edit)->setFixedWidth(60);
        g->addWidget(*c.button, row, 0);
        g->addWidget(*c.edit, row++, 1);
    }
    g->setColumnStretch(2, 1);
    v->addWidget(colours);

    QGroupBox *printing = groupBox(page, "GroupBox9", QStringLiteral("印字設定"));
    auto *p = new QVBoxLayout(printing);
    p->addWidget(CheckBox9 = box(printing, "CheckBox9", QStringLiteral("作成月を表示しない(平成○年のみ表示)")));
    p->addWidget(CheckBox10 = box(printing, "CheckBox10", QStringLiteral("作成日付までを表示する")));
    p->addWidget(CheckBox11 = box(printing, "CheckBox11", QStringLiteral("S/Fを表示しない")));
    p->addWidget(CheckBox12 = box(printing, "CheckBox12", QStringLiteral("バージョンナンバーを印字する")));
    p->addWidget(CheckBox13 = box(printing, "CheckBox13", QStringLiteral("密度の表記を表乾密度→絶乾密度とする")));
    v->addWidget(printing);

    auto *logo = new QHBoxLayout;
    Edit14 = NewControl<QLineEdit>(page, QStringLiteral("Edit14"));
    Button12 = NewControl<QPushButton>(page, QStringLiteral("Button12"), QStringLiteral("参照"));
    logo->addWidget(NewControl<QLabel>(page, QStringLiteral("Label14"), QStringLiteral("鑑で使用されるロゴ")));
    logo->addWidget(Edit14, 1);
    logo->addWidget(Button12);
    v->addLayout(logo);

    RadioGroup3 = new TRadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("総括表の日付印刷設定"),
                                  {QStringLiteral("総括表は平成○年のみ表示する"), QStringLiteral("総括表は作成日付まで表示する"),
                                   QStringLiteral("総括表には作成日を表示しない")},
                                  1, page);
    v->addWidget(RadioGroup3);
    v->addWidget(CheckBox17 = box(page, "CheckBox17", QStringLiteral("現場配合表に計量順を描画しない")));
    v->addWidget(CheckBox18 = box(page, "CheckBox18", QStringLiteral("鑑の文字を配合設定書にする")));
    RadioGroup6 = new TRadioGroup(QStringLiteral("RadioGroup6"), QStringLiteral("作成年の描画"),
                                  {QStringLiteral("年号表示"), QStringLiteral("西暦表示"), QStringLiteral("年号+西暦表示")},
                                  3, page);
    v->addWidget(RadioGroup6);
    v->addWidget(NewControl<QLabel>(page, QStringLiteral("Label16"), QStringLiteral("※年号+西暦表示のみ有効")));
    v->addStretch();
    return page;
}

QWidget *TfKankyousettei::buildOther()
{
    auto *page = NewControl<QWidget>(this, QStringLiteral("TabSheet5"));
    auto *v = new QVBoxLayout(page);
    CheckBox14 = NewControl<QCheckBox>(page, QStringLiteral("CheckBox14"),
                                       QStringLiteral("起動時に骨材の選択フォームを表示させる"));
    CheckBox15 = NewControl<QCheckBox>(page, QStringLiteral("CheckBox15"),
                                       QStringLiteral("品質データの目標粒度はホットビン配合の目標粒度とする"));
    v->addWidget(CheckBox14);
    v->addWidget(CheckBox15);
    v->addWidget(NewControl<QLabel>(page, QStringLiteral("Label15"),
                                    QStringLiteral("（チェックなし→ホットビン配合の合成粒度を使用する）")));
    // The position of a text is its item index, which storeAll hands to the settings; putting the
    // texts in another order would change the meaning of choices already stored.
    const QStringList policy = {QStringLiteral("常に更新する"), QStringLiteral("常に更新しない"),
                                QStringLiteral("その都度選択する")};
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("品質管理の合材データの更新"), policy, 1,
                                  page);
    RadioGroup2 = new TRadioGroup(
        QStringLiteral("RadioGroup2"), QStringLiteral("共通範囲中央値がマーシャル試験済みアス量だった場合"),
        {QStringLiteral("常にマーシャル試験データを複写する"), QStringLiteral("常にマーシャル試験データを複写しない"),
         QStringLiteral("その都度選択する")},
        1, page);
    v->addWidget(RadioGroup1);
    v->addWidget(RadioGroup2);
    CheckBox21 = NewControl<QCheckBox>(page, QStringLiteral("CheckBox21"),
                                       QStringLiteral("保存時にホットビン粒度を範囲で保存する"));
    v->addWidget(CheckBox21);
    // The settings file's import and export, kept for support work: not shown.
    Button13 = NewControl<QPushButton>(page, QStringLiteral("Button13"), QStringLiteral("環境設定ファイルの読み込み"));
    Button14 = NewControl<QPushButton>(page, QStringLiteral("Button14"), QStringLiteral("環境設定ファイルの書き出し"));
    Button13->setVisible(false);
    Button14->setVisible(false);
    v->addWidget(Button13);
    v->addWidget(Button14);
    v->addStretch();
    return page;
}

// The couplings act on every change of state, also while CopyToForm fills the window.
void TfKankyousettei::couple()
{
    // Ticking one curve unticks the other, while unticking does nothing more, so both may be off.
    // With CheckBox4 on, ticking CheckBox5 unticks CheckBox4; that second signal carries false,
    // and the chain ends there.
    platform::OnCommand(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox5->setChecked(false);
    });
    platform::OnCommand(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox4->setChecked(false);
    });
    // Ticking CheckBox9 while CheckBox10 is on unticks CheckBox10, whose own signal then sets
    // CheckBox9 to ticked; it already is, so no further signal follows.
    platform::OnCommand(CheckBox9, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox10->setChecked(false);
    });
    // Acts in both directions, unlike the curves: ticking CheckBox10 unticks CheckBox9, and
    // unticking it ticks CheckBox9. Both off is reached by unticking CheckBox9 while CheckBox10 is
    // off, since CheckBox9 acts only when ticked.
    platform::OnCommand(CheckBox10, &QCheckBox::toggled, this, [this](bool on) { CheckBox9->setChecked(!on); });
    // Because the setting is written here, storeAll leaves this box out. A change made by
    // CopyToForm writes as well, but just the state it has read: "True" for a stored "True" and
    // "False" for anything else.
    platform::OnCommand(CheckBox17, &QCheckBox::toggled, this, [this] { saveCheck(CheckBox17, kKeiryo); });
    // Stored the moment it is ticked.
    platform::UnsavedEntries::NotAnEntry(CheckBox17);
}

void TfKankyousettei::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // DataCheck comes first, so that CopyToForm finds the defaults it has written.
    platform::RunCommand([this] {
        DataCheck();
        CopyToForm();
    });
}

void TfKankyousettei::DataCheck()
{
    // The options this window shares with the data selection window, then its own.
    KankyouDataCheck();
    // Only an empty setting gets the default; a stored choice is kept. With "0" written here,
    // CopyToForm selects the first connection method.
    if (ReadSettingString(QStringLiteral("NetPassSelect")).isEmpty())
        WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
}

// Shows what is stored and replaces whatever was typed. Check boxes act on each other while they
// are being set, so the order of the lines counts wherever two are coupled. showLocationControls
// stands last because it looks at the text of Edit15.
void TfKankyousettei::CopyToForm()
{
    Edit1->setText(ReadSettingString("HaigoDataPath09"));
    Edit2->setText(ReadSettingString("qx09passdata"));
    Edit15->setText(ReadSettingString("HaigoDataPath09FHaigou"));
    // Only 0 selects the first method; every other number shows as the second, so no stored number
    // leaves the group without a choice.
    RadioGroup5->setItemIndex(ReadWholeSetting(QStringLiteral("NetPassSelect"), 1) == 0 ? 0 : 1);
    EditDBUserName->setText(ReadSettingString("DBUserName"));
    EditDBPassword->setText(ReadSettingString("DBPassword"));
    Edit3->setText(ReadSettingString("OpeningScreenPath"));

    // The same pairs of box and setting name as in storeAll, from Edit4 with LicName to Edit9 with
    // LicFax. A shift in one of the two would store a line under another name.
    QLineEdit *company[6] = {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
    const char *const companySettings[6] = {"LicName", "LicJigyosyo", "LicAddr1", "LicAddr2", "LicTel", "LicFax"};
    for (int i = 0; i < 6; ++i)
        company[i]->setText(ReadSettingString(companySettings[i]));

    showCheck(CheckBox1, kValue1);
    // The decimals every reader of the setting uses, whatever text an older version stored.
    const int digits = BlendDecimalsSetting();
    // The up-down first, the edit after it. The up-down stops at 1: with 2 in digits it takes 1,
    // and if that is a change, its signal writes "1" into Edit10; the next line puts the "2" in.
    // The other way round the box could show 1, and the next store would change the setting.
    UpDown1->setValue(digits);
    Edit10->setText(QString::number(digits));
    showCheck(CheckBox2, kKaisituKeta);
    showCheck(CheckBox16, kGomu);
    showCheck(CheckBox3, kHaigoVKeta);
    showCheck(CheckBox4, kRag); // when both curves are on, the cubic one (CheckBox5, filled next) wins
    showCheck(CheckBox5, kRag2);
    showCheck(CheckBox6, kKyotsuKeta);
    showCheck(CheckBox7, kKyotsuHyouji);
    showCheck(CheckBox20, kCutLine);
    showCheck(CheckBox8, kRound);
    showCheck(CheckBox19, kFaSaiKeisan);
    RadioGroup4->setItemIndex(ThreeWayIndex(ReadSettingString("SaikotsuMitsuHoseiSelect")));

    SetBoxColour(Edit11, IntSetting("GraphColor", kYellow));
    SetBoxColour(Edit12, IntSetting("GraphColorMrs", kYellow));
    SetBoxColour(Edit13, IntSetting("GraphColorMrsRange", kYellow));
    // CheckBox10 first: its change sets CheckBox9, which is then set as stored.
    const QString month = ReadSettingString("KagamiMonthHide");
    // With "false" stored and CheckBox10 still ticked from before, unticking it here ticks
    // CheckBox9, and the next line unticks that again. In the other order CheckBox9 would stay
    // ticked and the next store would write "true".
    CheckBox10->setChecked(month == QLatin1String("FULLDATE"));
    CheckBox9->setChecked(month == QLatin1String("true"));
    showCheck(CheckBox11, kSbyF);
    showCheck(CheckBox12, kVersion);
    showCheck(CheckBox13, kSaiyoMitudo);
    Edit14->setText(ReadSettingString("KagamiLogoPath"));
    RadioGroup3->setItemIndex(IntSetting("BrevantoHidukeSet", 0));
    showCheck(CheckBox17, kKeiryo);
    showCheck(CheckBox18, kSetteisyo);
    RadioGroup6->setItemIndex(ThreeWayIndex(ReadSettingString("SeirekiHyouki")));

    showCheck(CheckBox14, kKotuSentaku);
    showCheck(CheckBox15, kHinkanRyudo);
    ShowUpdatePolicy(RadioGroup1, ReadSettingString("GozaiDefUpdateSelect"));
    ShowUpdatePolicy(RadioGroup2, ReadSettingString("MrsDataUpdateSelect"));
    showCheck(CheckBox21, kBinRyudo);

    showLocationControls();
}

// Works from the stored settings and, for RadioGroup5, from the text now in Edit15, so that box
// has to be filled before the call. One of the two network folders being set is enough to show
// Edit15. Button15 and Button16 get opposite states, so just one list button is offered.
void TfKankyousettei::showLocationControls()
{
    const bool networkDatabase =
        !ReadSettingString("HaigoDataPath09FHaigou").isEmpty() || !ReadSettingString("HaigoDataPath09F").isEmpty();
    Edit15->setVisible(networkDatabase);
    Label17->setVisible(networkDatabase);
    // Exactly "True" counts; an empty setting or "true" gives the button for the local list.
    // Button15Click makes the same test.
    const bool network = ReadSettingString("NetWorkHinkanSave") == QLatin1String("True");
    Button15->setVisible(network);
    Button16->setVisible(!network);
    RadioGroup5->setVisible(!Edit15->text().isEmpty());
}

// Writes what the controls hold without refusing anything; Store does the checking before it calls
// this. The boxes of the hidden tab and the controls hidden by showLocationControls are written as
// well, with what CopyToForm gave them.
void TfKankyousettei::storeAll()
{
    saveCheck(CheckBox1, kValue1);
    saveCheck(CheckBox2, kKaisituKeta);
    saveCheck(CheckBox11, kSbyF);
    saveCheck(CheckBox3, kHaigoVKeta);
    saveCheck(CheckBox4, kRag);
    saveCheck(CheckBox14, kKotuSentaku);
    saveCheck(CheckBox13, kSaiyoMitudo);
    saveCheck(CheckBox5, kRag2);
    // Three states in one setting, the full date first: CheckBox10 ticked gives "FULLDATE"
    // whatever CheckBox9 says, CheckBox9 alone gives "true", neither gives "false". CopyToForm
    // tells them apart by the same texts.
    WriteSettingString("KagamiMonthHide", CheckBox10->isChecked()  ? QStringLiteral("FULLDATE")
                             : CheckBox9->isChecked() ? QStringLiteral("true")
                                                      : QStringLiteral("false"));
    saveCheck(CheckBox12, kVersion);
    saveCheck(CheckBox6, kKyotsuKeta);
    saveCheck(CheckBox7, kKyotsuHyouji);
    saveCheck(CheckBox15, kHinkanRyudo);
    saveCheck(CheckBox16, kGomu);
    // The edit is read, not the up-down, so a typed 2 is stored as "2" although the arrows stop at
    // 1. The numbers after the text are the fallback 1 and the limits 0 and 3.
    WriteSettingString("value2", QString::number(WholeNumberOr(Edit10->text(), 1, 0, 3)));
    const QLineEdit *company[6] = {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
    const char *const companySettings[6] = {"LicName", "LicJigyosyo", "LicAddr1", "LicAddr2", "LicTel", "LicFax"};
    for (int i = 0; i < 6; ++i)
        WriteSettingString(companySettings[i], company[i]->text());
    WriteSettingString("HaigoDataPath09", Edit1->text());
    WriteSettingString("qx09passdata", Edit2->text());
    WriteSettingString("HaigoDataPath09FHaigou", Edit15->text());
    StoreItemIndex("NetPassSelect", RadioGroup5);
    WriteSettingString("OpeningScreenPath", Edit3->text());
    WriteSettingString("KagamiLogoPath", Edit14->text());
    WriteSettingString("GraphColor", QString::number(BoxColour(Edit11)));
    WriteSettingString("GraphColorMrs", QString::number(BoxColour(Edit12)));
    WriteSettingString("GraphColorMrsRange", QString::number(BoxColour(Edit13)));
    StoreItemIndex("GozaiDefUpdateSelect", RadioGroup1);
    StoreItemIndex("MrsDataUpdateSelect", RadioGroup2);
    saveCheck(CheckBox8, kRound);
    saveCheck(CheckBox18, kSetteisyo);
    StoreItemIndex("SeirekiHyouki", RadioGroup6);
    saveCheck(CheckBox20, kCutLine);
    StoreItemIndex("BrevantoHidukeSet", RadioGroup3);
    StoreItemIndex("SaikotsuMitsuHoseiSelect", RadioGroup4);
    saveCheck(CheckBox19, kFaSaiKeisan);
    saveCheck(CheckBox21, kBinRyudo);
    WriteSettingString("DBUserName", EditDBUserName->text());
    WriteSettingString("DBPassword", EditDBPassword->text());
}

// Has to run after storeAll, because it looks for the databases at the locations in the settings,
// not at those in the boxes. When neither database is missing, it makes nothing and shows no
// message.
void TfKankyousettei::createMissingDatabases()
{
    // Lives to the end of the method, so it covers both blocks below; a temporary without a name
    // would be gone after this line.
    const TdekiDm::MakingMissingFiles making; // for the locations just stored, each making announced
    // Decided before the quality-control database is made, which makes a missing mix-design database too: a new
    // mix-design database always gets the built-in 規格.
    const bool haigouMissing = HaigouDatabaseMissing();
    if (QualityDatabaseMissing()) {
        RefuseUnusableDatabaseFolders();
        Dialogs::information(QStringLiteral("品質管理09のデータベースのファイルがありません。作成します。"));
        CreateDatabasesAndTables(kExtraQualityTables);
    }
    // With both databases missing, both blocks run, although the first has by then made the
    // mix-design file as well. With just the quality-control database missing, this block is
    // skipped.
    if (haigouMissing) {
        RefuseUnusableDatabaseFolder(ReadSettingString(QStringLiteral("HaigoDataPath09")), dbkHaigou);
        Dialogs::information(QStringLiteral("dide09のデータベースのファイルを作成します。"));
        TdekiDm &dm = dekiDm();
        // The order goes inwards: the file, the list of its tables, the tables, their fields, and
        // last the data of the two 規格. Tables cannot be checked in a file that is not there, nor
        // fields in a table that is not there.
        dm.CheckFileDBHaigou();
        dm.GetTableListHaigou();
        dm.CheckTableAndMakeHaigou();
        dm.CheckFieldAndMakeHaigou();
        HaigoRyudoKikaku().CheckDataFile();
        Kongoukikaku().CheckDataFile();
    }
}

void TfKankyousettei::Button1Click()
{
    if (Store())
        setModalResult(platform::mrOk);
}

// Also run when the user leaves with changed settings and chooses to save them. False means that
// nothing was written: both refusals stand before storeAll, and the entries are not marked as
// saved.
bool TfKankyousettei::Store()
{
    if (!platform::CheckNumberFields(this))
        return false;
    // A database folder typed or chosen here that cannot hold its database is refused before anything is stored:
    // the settings in use stay as they were.
    const std::tuple<QLineEdit *, int, const char *> folders[] = {{Edit2, dbkQuality, "qx09passdata"},
                                                                  {Edit1, dbkHaigou, "HaigoDataPath09"}};
    // A box that still shows the stored folder is skipped, so only a changed folder can be refused
    // here. With a new folder in Edit1 alone, the first row is passed over and the second is
    // checked as dbkHaigou.
    for (const auto &[box, kind, name] : folders) {
        if (box->text() == ReadSettingString(name))
            continue;
        if (const QString problem = DatabaseFolderProblem(box->text(), kind); !problem.isEmpty()) {
            Dialogs::warning(QStringLiteral("%1の保存先に設定できません。")
                                 .arg(kind == dbkQuality ? QStringLiteral("品質管理データ")
                                                         : QStringLiteral("配合設計データ")) +
                             problem +
                             QStringLiteral("フォルダを確かめるか、別のフォルダを選んでください。設定は変更していません。"));
            return false;
        }
    }
    storeAll();
    markEntriesSaved();
    createMissingDatabases();
    QString error;
    // A failure here is just reported: the settings are stored already, so the result stays true
    // and Button1Click closes the window.
    if (!CompanyFile::CheckKaisyaHyoHou(error))
        Dialogs::error(error);
    return true;
}

// The folder gets its ending separator before it is checked, so FolderProblem sees the very text
// that goes into the box. Nothing is stored here; that is left to Store.
void TfKankyousettei::Button3Click()
{
    QString folder;
    if (!BrowseFolder(this, QStringLiteral("データの保存先"), Edit1->text(), folder))
        return;
    folder = withSeparator(folder);
    if (!platform::FolderProblem(folder).isEmpty()) {
        Dialogs::warning(QStringLiteral("このフォルダは設定できません"));
        return;
    }
    Edit1->setText(folder);
}

// The dialog starts from the stored folders, not from what is typed in Edit2. unique_ptr deletes
// it on each way out although it has this window as parent: a Qt child that is deleted early takes
// itself off its parent's list, so it is not deleted twice.
void TfKankyousettei::Button4Click()
{
    const std::unique_ptr<Tfkankyouset> storage = std::make_unique<Tfkankyouset>(this);
    storage->Edit1->setText(ReadSettingString("qx09passdata"));
    storage->Edit5->setText(ReadSettingString("qx09backpassdata"));
    // With OK that dialog has stored what it shows, which the box then shows; closed otherwise, the box keeps what
    // was typed there.
    if (storage->showModal() != platform::mrOk)
        return;
    Edit2->setText(ReadSettingString("qx09passdata"));
    markEntrySaved(Edit2);
}

// Only the path is taken; the picture is not loaded here, and without a chosen file the box stays
// as it was. Button12Click does the same for the logo.
void TfKankyousettei::Button5Click()
{
    QString file;
    if (ChooseOpenFile(this, QStringLiteral("OpenPictureDialog1"), kPictureFilter, file))
        Edit3->setText(file);
}

void TfKankyousettei::Button12Click()
{
    QString file;
    if (ChooseOpenFile(this, QStringLiteral("OpenPictureDialog1"), kPictureFilter, file))
        Edit14->setText(file);
}

// Lines typed but not yet stored are therefore not taken. c refers to the print data itself, so
// the six assignments change what PrintHaigoritu() holds; with a copy they would be lost at the
// end of the method.
void TfKankyousettei::Button8Click()
{
    // The stored company lines, not the edits.
    TKankyouPack &c = PrintHaigoritu().PData.IComPInfo;
    c.ICompName = ReadSettingString("LicName");
    c.IJigyosyo = ReadSettingString("LicJigyosyo");
    c.IAdress1 = ReadSettingString("LicAddr1");
    c.IAdress2 = ReadSettingString("LicAddr2");
    c.ITelNo = ReadSettingString("LicTel");
    c.IFaxNo = ReadSettingString("LicFax");
}

// A negative result counts as failure. After the yes the window is refilled in each case, so
// unsaved entries give way to the stored settings even when no file was chosen or the reading
// failed.
void TfKankyousettei::Button13Click()
{
    if (!Dialogs::yesNo(QStringLiteral("環境設定ファイルを読み込むと現在の設定は上書きされますが\nよろしいですか")))
        return;
    QString file;
    if (ChooseOpenFile(this, QStringLiteral("OpenDialog1"), QString(), file)) {
        QString error;
        if (ReadKankyoSettei(file, &error) < 0)
            Dialogs::error(error);
    }
    // The settings as they now are.
    CopyToForm();
    markEntriesSaved();
}

void TfKankyousettei::Button14Click()
{
    QString file;
    if (!ChooseSaveFile(this, QStringLiteral("SaveDialog1"), file))
        return;
    QString error;
    if (!SaveKankyoSettei(file, &error))
        Dialogs::error(error);
}

void TfKankyousettei::Button15Click()
{
    // Tested again at the click, because the setting can have changed since showLocationControls
    // chose the button.
    if (ReadSettingString("NetWorkHinkanSave") != QLatin1String("True"))
        return;
    const std::unique_ptr<TfNetpassForm> sets = std::make_unique<TfNetpassForm>(this);
    if (sets->showModal() != platform::mrOk)
        return;
    // value() gives an empty text past the end of the list, so a missing folder counts as an empty
    // one, and an empty one leaves its box as it is. The second folder has no box in this window
    // and goes just to ApplyNetworkPathSet.
    const QStringList f = sets->folders();
    ApplyNetworkPathSet(f.value(0), f.value(1), f.value(2), f.value(3));
    if (!f.value(0).isEmpty())
        Edit2->setText(f.value(0));
    if (!f.value(2).isEmpty())
        Edit1->setText(f.value(2));
    if (!f.value(3).isEmpty())
        Edit15->setText(f.value(3));
    // The path set is stored already.
    for (const QLineEdit *box : {Edit2, Edit1, Edit15})
        markEntrySaved(box);
}

void TfKankyousettei::Button16Click()
{
    const std::unique_ptr<TflocalpassForm> sets = std::make_unique<TflocalpassForm>(this);
    if (sets->showModal() != platform::mrOk)
        return;
    const QStringList f = sets->folders();
    ApplyLocalPathSet(f.value(0), f.value(1));
    if (!f.value(0).isEmpty())
        Edit2->setText(f.value(0));
    if (!f.value(1).isEmpty()) {
        // A local mix-design folder takes the place of a network one, so Edit15 is emptied with
        // it; when the set has no such folder, both boxes keep their text.
        Edit1->setText(f.value(1));
        Edit15->clear();
    }
    // The path set is stored already.
    for (const QLineEdit *box : {Edit2, Edit1, Edit15})
        markEntrySaved(box);
}
