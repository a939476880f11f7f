/*
 * Shows the storage folders and a set of calculation and display options, and writes them to the
 * settings store. The constructor builds the window and reads a few options once, FormShow reads
 * others at a showing, and FormActivate reloads the line options and colours at every activation
 * it is run for. Edits stay in the controls until Button2Click, which checks the folders, stores,
 * makes missing databases and closes with mrOk; CheckBox1 and the network mode are stored at once
 * instead. The path lists and the data selection leave their result stored, so their handlers mark
 * the boxes they fill as saved. Two free functions at the end tie a grid and a button to the
 * program's Enter key mode.
 */
#include "core/windows/Tfkankyouset.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "core/DataFolders.h"
#include "core/DatabaseSetup.h"
#include "core/EnterMode.h"
#include "core/NumberText.h"
#include "core/PathSets.h"
#include "core/SettingsStore.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/OptionSettings.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TfNetpassForm.h"
#include "core/windows/TfSetEnvironment.h"
#include "core/windows/TflocalpassForm.h"
#include "platform/Form.h"
#include "platform/ScrollPage.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/System.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Controls.h"

using platform::Dialogs;

namespace {

// Says whether GroupBox1 shows the network row. GroupBox1ShiftClick writes it, FormShow restores
// the row from it, and Button5Click does nothing unless it is "True".
const QString kNetworkMode = QStringLiteral("NetWorkHinkanSave");

// Quality-control tables of the later versions that the full check of a newly made file leaves out.
const QStringList kExtraQualityTables = {
    QStringLiteral("SIKENNARABI"),          QStringLiteral("ENSHINASCYUSYUTUSIKENSIM"),
    QStringLiteral("HINKANPRINTOFFSETDATA"), QStringLiteral("ENSHINASCYUSYUTUSIKEN"),
    QStringLiteral("ENSHINASCYUSYUTUSIKENHURUISIM"), QStringLiteral("GOUZAITOUROKU"),
    QStringLiteral("HINKANTORIMATOME2"),    QStringLiteral("ANTEISURIHERITANISIM"),
};

// The spelling matters: the settings written with this are compared with exactly "True" when read,
// so "TRUE" or "1" would come back as unticked.
QString trueFalse(const QCheckBox *b) { return b->isChecked() ? QStringLiteral("True") : QStringLiteral("False"); }

// A colour setting read leniently; an empty or foreign text gives black.
int colourSetting(const char *name)
{
    // Drops a fraction toward zero: a value of 255.9 becomes 255.
    const double v = std::trunc(StrToFloatNumOnly(ReadSettingString(name)));
    // Written as a negated range test so that NaN, for which both comparisons are false, also ends
    // up as 0. Casting a double outside the int range would be undefined; 3000000000, for
    // instance, is above 2147483647 and gives 0.
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        return 0;
    return int(v);
}

} // namespace

// Lays out the groups on the scrolling page, then connects the commands, and only then reads its
// settings. That order does no harm because the commands hang on clicked, which setChecked does
// not emit: ticking CheckBox1 from the setting does not run CheckBox1Click.
Tfkankyouset::Tfkankyouset(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fkankyouset"));
    // Where the databases' place is chosen: it opens when a database refuses what it shows, to mend that.
    opensWhenTheDatabaseFails();
    setWindowTitle(QStringLiteral("保存場所の設定"));
    auto *outer = new QVBoxLayout(this);
    // The groups and options lie on a page that scrolls on a low screen; the OK button stays at the foot.
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    // Widgets made with this window as parent move over to the page when its layout takes them, so
    // they scroll with it.
    v->addWidget(new QLabel(QStringLiteral("※保存場所を変更する場合はデータ格納をクリックしてください。"), this));

    GroupBox1 = platform::Named(new QGroupBox(QStringLiteral("品質管理データ保存先"), this), "GroupBox1");
    auto *g1 = new QGridLayout(GroupBox1);
    Edit1 = platform::Named(new QLineEdit(GroupBox1), "Edit1");
    Button1 = platform::Named(new QPushButton(QStringLiteral("データ格納"), GroupBox1), "Button1");
    Label4 = platform::Named(new QLabel(QStringLiteral("品管ﾃﾞｰﾀﾈｯﾄﾜｰｸ"), GroupBox1), "Label4");
    Edit6 = platform::Named(new QLineEdit(GroupBox1), "Edit6");
    Label3 = platform::Named(new QLabel(QStringLiteral("例：「\\\\192.168.1.10\\フォルダ名\\サブフォルダ名\\」"), GroupBox1),
                   "Label3");
    Button5 = platform::Named(new QPushButton(QStringLiteral("保存先リスト"), GroupBox1), "Button5");
    Button6 = platform::Named(new QPushButton(QStringLiteral("保存先リスト"), GroupBox1), "Button6");
    Button4 = platform::Named(new QPushButton(QStringLiteral("プラント別に格納"), GroupBox1), "Button4");
    Button4->setVisible(false);
    g1->addWidget(Edit1, 0, 0, 1, 2);
    g1->addWidget(Button1, 0, 2);
    g1->addWidget(Label4, 1, 0);
    g1->addWidget(Edit6, 1, 1);
    g1->addWidget(Button5, 1, 2);
    g1->addWidget(Label3, 2, 0, 1, 2);
    g1->addWidget(Button6, 2, 2);
    // A group box that is not checkable emits no clicked signal, so the Shift press on it has to
    // be caught in eventFilter.
    GroupBox1->installEventFilter(this);
    v->addWidget(GroupBox1);

    GroupBox2 = platform::Named(new QGroupBox(QStringLiteral("バックアップ保存場所"), this), "GroupBox2");
    auto *g2 = new QHBoxLayout(GroupBox2);
    Edit5 = platform::Named(new QLineEdit(GroupBox2), "Edit5");
    Button3 = platform::Named(new QPushButton(QStringLiteral("データ格納"), GroupBox2), "Button3");
    g2->addWidget(Edit5, 1);
    g2->addWidget(Button3);
    v->addWidget(GroupBox2);
    for (QLineEdit *folder : {Edit1, Edit6, Edit5})
        platform::MakePathBox(folder);

    auto *rounding = platform::Named(new QGroupBox(QStringLiteral("計算数値の丸め方"), this), "GroupBox3");
    auto *g3 = new QVBoxLayout(rounding);
    CheckBox1 = platform::Named(new QCheckBox(QStringLiteral("数値が偶数倍になるように丸める規則に従う(例：12.25→12.2、12.35→12.4)"),
                                    rounding),
                      "CheckBox1");
    g3->addWidget(CheckBox1);
    v->addWidget(rounding);

    CheckBox2 = platform::Named(new QCheckBox(QStringLiteral("社印を使用しない"), this), "CheckBox2");
    v->addWidget(CheckBox2);
    auto *plant = platform::Named(new QGroupBox(QStringLiteral("プラント情報"), this), "GroupBox4");
    auto *g4 = new QVBoxLayout(plant);
    CheckBox5 = platform::Named(new QCheckBox(QStringLiteral("プラントデータは「標準のプラント」を常に利用する"), plant), "CheckBox5");
    g4->addWidget(CheckBox5);
    v->addWidget(plant);

    CheckBox3 = platform::Named(new QCheckBox(QStringLiteral("50%80%ラインを使用する"), this), "CheckBox3");
    CheckBox4 = platform::Named(new QCheckBox(QStringLiteral("仮想規格線"), this), "CheckBox4");
    v->addWidget(CheckBox3);
    v->addWidget(CheckBox4);
    Panel1 = platform::Named(new QGroupBox(QStringLiteral("線の色"), this), "Panel1");
    auto *colours = new QHBoxLayout(Panel1);
    Label80 = platform::Named(new QLabel(QStringLiteral("80％"), Panel1), "Label80");
    Label50 = platform::Named(new QLabel(QStringLiteral("50％"), Panel1), "Label50");
    LabelAvg = platform::Named(new QLabel(QStringLiteral("平均値"), Panel1), "LabelAvg");
    Edit2 = platform::Named(new QLineEdit(Panel1), "Edit2");
    Edit3 = platform::Named(new QLineEdit(Panel1), "Edit3");
    Edit4 = platform::Named(new QLineEdit(Panel1), "Edit4");
    // Edit2 is the 80% colour, Edit3 the 50% one and Edit4 the average, and FormActivate and
    // Button2Click rely on the same pairing. TfSetEnvironment numbers its own boxes differently
    // (Edit1, Edit2, Edit4). The boxes are read-only; a double click on them is handled in
    // eventFilter.
    for (auto [label, box] : {std::pair{Label80, Edit2}, std::pair{Label50, Edit3}, std::pair{LabelAvg, Edit4}}) {
        box->setReadOnly(true);
        box->setFixedWidth(60);
        box->installEventFilter(this);
        colours->addWidget(label);
        colours->addWidget(box);
    }
    colours->addStretch();
    v->addWidget(Panel1);

    // The position of an item is what gets stored: the first is written as "0", the second as "1".
    // Reordering the items would change the meaning of settings already saved; the same holds for
    // RadioGroup2.
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("合格判定値の計算方法"),
                                  {QStringLiteral("プラント再生舗装技術指針"), QStringLiteral("舗装再生便覧(R06)")}, 2,
                                  this);
    RadioGroup2 = new TRadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("試験日の描画"),
                                  {QStringLiteral("年号表示"), QStringLiteral("西暦表示"), QStringLiteral("年号+西暦表示")},
                                  3, this);
    v->addWidget(RadioGroup1);
    v->addWidget(RadioGroup2);
    CheckBox6 = platform::Named(new QCheckBox(QStringLiteral("表示データを削除した時に入力値を残す"), this), "CheckBox6");
    CheckBox7 = platform::Named(new QCheckBox(QStringLiteral("材料選択時必要なデータのみ表示する（再生骨材）"), this), "CheckBox7");
    v->addWidget(CheckBox6);
    v->addWidget(CheckBox7);
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    outer->addWidget(scroll, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    Button2 = platform::Named(new QPushButton(QStringLiteral("ＯＫ"), this), "Button2");
    bottom->addWidget(Button2);
    outer->addLayout(bottom);
    platform::ResizeToShowPage(this, scroll, QSize());

    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    platform::OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    platform::OnCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    platform::OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // CheckBox1 is stored the moment it is ticked; the rest by "ＯＫ", which leaving with changes offers.
    platform::UnsavedEntries::NotAnEntry(CheckBox1);
    // Saving on closing is the whole "ＯＫ" command, so its folder checks apply there too, and a
    // refusal returns before any modal result is set.
    setSaveOnClosing([this] { Button2Click(); });
    platform::OnCommand(CheckBox3, &QCheckBox::clicked, this, [this] { lineControls(); });

    // Read once, at creation.
    CheckBox1->setChecked(ReadSettingString("RoundON") == QLatin1String("TRUE"));
    CheckBox2->setChecked(ReadSettingString("UnUseInkan") == QLatin1String("True"));
    // Everything but "1", an unset value included, selects the first item.
    RadioGroup1->setItemIndex(ReadSettingString("GoukakuHanteiKeisan") == QLatin1String("1") ? 1 : 0);
    RadioGroup2->setItemIndex(ThreeWayIndex(ReadSettingString("SeirekiHyouki")));
}

// Lets the window use dialogs that were made elsewhere. One left null is created by its button
// handler at the first click, as a child of this window, and then kept for later clicks.
void Tfkankyouset::setDialogs(TfNetpassForm *netpass, TflocalpassForm *localpass, TfSetEnvironment *setEnvironment)
{
    netpass_ = netpass;
    localpass_ = localpass;
    setEnvironment_ = setEnvironment;
}

void Tfkankyouset::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        FormShow();
        FormActivate();
    });
}

bool Tfkankyouset::event(QEvent *event)
{
    // An activation that arrives while the window is hidden is passed over; showEvent runs
    // FormActivate itself. The event goes on to the base class in either case.
    if (event->type() == QEvent::WindowActivate && platform::ActivatedOutsideLongWork(*this, *event) && isVisible())
        platform::RunCommand([this] { FormActivate(); });
    return platform::Form::event(event);
}

bool Tfkankyouset::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GroupBox1 && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->modifiers() & Qt::ShiftModifier)
            platform::RunCommand([this] { GroupBox1ShiftClick(); });
        // The press is only observed, not consumed, so the group box still handles it as usual.
        return false;
    }
    if (ColourBoxDoubleClicked(this, watched, event, {Edit2, Edit3, Edit4}))
        return true;
    return platform::Form::eventFilter(watched, event);
}

// Reads what is loaded per showing and not per activation, so unsaved changes to these controls
// survive a switch to another window and back.
void Tfkankyouset::FormShow()
{
    // On a first showing CheckBox3 does not hold its stored state yet. FormActivate, which
    // showEvent runs right after this, loads it and sets the line controls again.
    lineControls();
    RadioGroup2->setItemIndex(ThreeWayIndex(ReadSettingString("SeirekiHyouki")));
    CheckBox6->setChecked(ReadSettingString("DataDeleteFormClear") == QLatin1String("True"));
    CheckBox7->setChecked(ReadSettingString("DataSetAlone") == QLatin1String("True"));
    // The stored network folder, so that "ＯＫ" keeps it unless the user changes it.
    Edit6->setText(ReadSettingString("HaigoDataPath09F"));
    setNetworkMode(ReadSettingString(kNetworkMode) == QLatin1String("True"));
}

// Replaces what these controls show by the stored settings, so that a change stored outside this
// window appears on return to it. It runs from showEvent, from event, and after the two path list
// dialogs, whether those were confirmed or cancelled.
void Tfkankyouset::FormActivate()
{
    CheckBox2->setChecked(ReadSettingString("UnUseInkan") == QLatin1String("True"));
    CheckBox5->setChecked(ReadSettingString("PlantDataAlwaysDefaultUse") == QLatin1String("True"));
    CheckBox3->setChecked(ReadSettingString("80percent") == QLatin1String("True"));
    CheckBox4->setChecked(ReadSettingString("SichoKasouLine") == QLatin1String("True"));
    SetBoxColour(Edit2, colourSetting("Color80"));
    SetBoxColour(Edit3, colourSetting("Color50"));
    SetBoxColour(Edit4, colourSetting("ColorAvg"));
    // Needed after setChecked on CheckBox3, which does not emit the clicked signal that otherwise
    // leads here.
    lineControls();
    // The options as stored, read again at every activation.
    for (const QCheckBox *box : {CheckBox2, CheckBox5, CheckBox3, CheckBox4})
        markEntrySaved(box);
}

// Switches GroupBox1 between two layouts: on shows Edit6 with its labels and the network list
// button, off shows the local list button, so the two list buttons do not appear together. A
// hidden Edit6 keeps its text, and Button2Click still checks and stores it.
void Tfkankyouset::setNetworkMode(bool on)
{
    Label3->setVisible(on);
    Label4->setVisible(on);
    Edit6->setVisible(on);
    Button5->setVisible(on);
    Button6->setVisible(!on);
}

// Greys out whatever depends on the 50%/80% lines. The values stay in the disabled controls and
// are still stored by Button2Click, so turning the lines off does not lose the chosen colours.
void Tfkankyouset::lineControls()
{
    const bool on = CheckBox3->isChecked();
    // The element type is spelled out because the list mixes several widget classes, from which a
    // plain braced list could not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox4, Panel1, Edit2, Edit3, Edit4, Label80, Label50,
                                                       LabelAvg})
        w->setEnabled(on);
}

void Tfkankyouset::GroupBox1ShiftClick()
{
    // A hidden Edit6 means the network mode is off, so the press turns it on, and the other way
    // round. isHidden looks at the edit's own state, while isVisible would also be false whenever
    // a parent is not shown.
    const bool network = Edit6->isHidden();
    setNetworkMode(network);
    // Stored at once because Button5Click asks the setting, not the controls.
    WriteSettingString(kNetworkMode, network ? QStringLiteral("True") : QStringLiteral("False"));
}

// Hands BrowseFolder the stored folder, not the text now in Edit1. The choice only goes into the
// box and is stored by Button2Click; a false result leaves the box as it was.
void Tfkankyouset::Button1Click()
{
    QString folder;
    if (BrowseFolder(this, QStringLiteral("データの保存先"), ReadSettingString("qx09passdata"), folder))
        Edit1->setText(folder);
}

// Works as Button1Click does, for the backup folder: the choice waits in Edit5 until "ＯＫ".
void Tfkankyouset::Button3Click()
{
    QString folder;
    if (BrowseFolder(this, QStringLiteral("データの保存先"), ReadSettingString("qx09backpassdata"), folder))
        Edit5->setText(folder);
}

void Tfkankyouset::Button5Click()
{
    if (ReadSettingString(kNetworkMode) != QLatin1String("True"))
        return;
    if (!netpass_)
        netpass_ = new TfNetpassForm(this);
    const int result = netpass_->showModal();
    if (result == platform::mrOk) {
        // The first folder belongs to Edit1, the second to Edit6. value() gives an empty text for
        // a missing index, so a short list cannot read out of range, and an empty entry leaves its
        // box unchanged.
        const QStringList f = netpass_->folders();
        if (!f.value(0).isEmpty())
            Edit1->setText(f.value(0));
        if (!f.value(1).isEmpty())
            Edit6->setText(f.value(1));
        ApplyNetworkPathSet(f.value(0), f.value(1), f.value(2), f.value(3));
        // The set is stored already.
        markEntrySaved(Edit1);
        markEntrySaved(Edit6);
    }
    FormActivate(); // back from the dialog, as an activation does
}

// The local counterpart of Button5Click: it applies two folders instead of four, fills only Edit1
// and does not ask for the network mode.
void Tfkankyouset::Button6Click()
{
    if (!localpass_)
        localpass_ = new TflocalpassForm(this);
    const int result = localpass_->showModal();
    if (result == platform::mrOk) {
        const QStringList f = localpass_->folders();
        if (!f.value(0).isEmpty())
            Edit1->setText(f.value(0));
        ApplyLocalPathSet(f.value(0), f.value(1));
        // The set is stored already.
        markEntrySaved(Edit1);
    }
    FormActivate();
}

void Tfkankyouset::Button4Click()
{
    if (!setEnvironment_)
        setEnvironment_ = new TfSetEnvironment(this);
    // A cancelled selection leaves Edit1 alone, since Label2 is taken over only after mrOk.
    if (setEnvironment_->showModal() == platform::mrOk) {
        // The data selection has stored the folder it chose.
        Edit1->setText(setEnvironment_->Label2->text());
        markEntrySaved(Edit1);
    }
}

void Tfkankyouset::CheckBox1Click()
{
    // Upper case on purpose of the reader: the constructor compares with "TRUE", so the "True" of
    // the other options would come back as unticked.
    WriteSettingString("RoundON", CheckBox1->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// Makes its checks before the first write, so a refusal leaves both the stored settings and the
// open window as they were. The folders must be stored before the database calls further down,
// because those are given no path. Saving on closing runs this as well.
void Tfkankyouset::Button2Click()
{
    // Trimming makes a box that holds only spaces count as empty.
    if (Edit1->text().trimmed().isEmpty()) {
        // Without a folder the database would be looked for, and made, in no known place.
        Dialogs::warning(QStringLiteral("品質管理データの保存先が設定されていません。設定してください。"));
        return;
    }
    // A folder that cannot hold the database is refused before anything is stored, so the settings in use stay.
    if (const QString problem = DatabaseFolderProblem(Edit1->text(), dbkQuality); !problem.isEmpty()) {
        Dialogs::warning(QStringLiteral("品質管理データの保存先に設定できません。") + problem +
                         QStringLiteral("フォルダを確かめるか、別のフォルダを選んでください。設定は変更していません。"));
        return;
    }
    // The network folder is where the databases are looked for: one that cannot be reached would make them seem
    // missing everywhere.
    if (const QString net = Edit6->text(); !net.isEmpty() && !platform::Database::isServerPath(net) &&
                                            !QFileInfo(net).isDir()) {
        Dialogs::warning(QStringLiteral("品管ﾃﾞｰﾀﾈｯﾄﾜｰｸに設定できません。") + platform::FolderProblem(net) +
                         QStringLiteral("ネットワークの接続を確かめてください。設定は変更していません。"));
        return;
    }
    WriteSettingString("qx09passdata", Edit1->text());
    WriteSettingString("qx09backpassdata", Edit5->text());
    WriteSettingString("HaigoDataPath09F", Edit6->text());
    WriteSettingString("UnUseInkan", trueFalse(CheckBox2));
    WriteSettingString("PlantDataAlwaysDefaultUse", trueFalse(CheckBox5));
    WriteSettingString("80percent", trueFalse(CheckBox3));
    WriteSettingString("SichoKasouLine", trueFalse(CheckBox4));
    WriteSettingString("Color80", QString::number(BoxColour(Edit2)));
    WriteSettingString("Color50", QString::number(BoxColour(Edit3)));
    WriteSettingString("ColorAvg", QString::number(BoxColour(Edit4)));

    // Either database missing in the chosen place: both are made there (an existing one is only brought up to date).
    if (QualityDatabaseMissing() || HaigouDatabaseMissing()) {
        RefuseUnusableDatabaseFolders();
        Dialogs::information(QStringLiteral("データベースのファイルがありません。作成します。"));
        CreateDatabasesAndTables(kExtraQualityTables);
    }

    // Reads back what was written from Edit5 above, so the test is whether a backup folder was
    // entered just now.
    if (!ReadSettingString("qx09backpassdata").isEmpty()) {
        WriteSettingString("GoukakuHanteiKeisan", RadioGroup1->itemIndex() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        // The index itself is the stored value, 2 for the third item; a negative index is raised
        // to 0, the first item.
        WriteSettingString("SeirekiHyouki", QString::number(std::max(0, RadioGroup2->itemIndex())));
        WriteSettingString("DataDeleteFormClear", trueFalse(CheckBox6));
        WriteSettingString("DataSetAlone", trueFalse(CheckBox7));
    } else {
        // Unlike the folder checks above this is only a notice: there is no return, and the window
        // still closes with mrOk.
        Dialogs::information(QStringLiteral("バックアップの保存場所が設定されていません。設定してください。"));
    }
    // The refusals return before this point, so mrOk tells the opener that the folders have been
    // stored.
    setModalResult(platform::mrOk);
}

// Sets no caption itself: it makes the grid advance on Enter in the direction of the current mode
// and returns the caption for the caller to use. Down moves from top to bottom, any other mode
// from left to right. Without a grid only the caption is returned.
QString SetEnterModeCaption(platform::Grid *VS)
{
    if (VS) {
        VS->setAdvanceOnEnter(true);
        VS->setAdvanceDirection(EnterMode() == TEnterMode::Down ? platform::Grid::AdvanceDirection::TopBottom
                                                                : platform::Grid::AdvanceDirection::LeftRight);
    }
    return EnterModeCaption();
}

// The mode has to be toggled first, because the caption and the grid direction are both read from
// it afterwards. Button and grid may each be null, and the mode changes all the same. Only the
// grid passed in is adjusted; another one follows when SetEnterModeCaption is called for it.
void SetEnterModeAction(QAbstractButton *Btn, platform::Grid *VS)
{
    ToggleEnterMode();
    if (Btn)
        Btn->setText(EnterModeCaption());
    SetEnterModeCaption(VS);
}
