/*
 * Runs the print settings window and turns what it shows into a printed or previewed document. The
 * constructor builds the check boxes from two tables and wires the buttons; showing the window
 * then fills the controls from the stored settings and disables the report boxes the current
 * design cannot use. Preview and print share one path: the number fields are checked, the use of
 * the design is confirmed, and MakePreviewPL builds the document in PL1 from the controls as they
 * stand. Preview first saves the settings as the save button does, while print stores just the
 * date and the two font sizes. The record behind PrintSettei() is shared by loading and saving,
 * and checks_ ties box numbers to their controls throughout.
 */
#include "print/frame/TFormPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/NumberField.h"
#include "platform/ScrollPage.h"
#include "platform/print/Printers.h"
#include "print/frame/PageFrame.h"
#include "print/frame/PrintDriver.h"
#include "print/frame/RecordCounts.h"
#include "print/frame/TFormSplash.h"
#include "print/frame/TPrintSettei.h"
#include "print/preview/TUpDown.h"
#include "record/DesignUse.h"
#include "record/TPrintHaigoritu.h"

using platform::Printers;

using platform::NewControl;

namespace {

// The fallback CopyToForm shows when the stored font is empty or not in the list. It differs from
// kDefaultFont, which SelectedFontName returns, in the width of its space, so an exact match tells
// the two apart.
const QString kDefaultFontWide = QStringLiteral("ＭＳ　ゴシック"); // with an ideographic space
const QString kDefaultFont = QStringLiteral("ＭＳ ゴシック");

// The report boxes in the order of the selection string.
constexpr int kReportBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 30};

// The box number is both the index into checks_ and the suffix of the control's object name; the
// caption is UTF-8 and is decoded with fromUtf8.
struct BoxCaption {
    int box;
    const char *caption;
};
// The constructor creates the report boxes from this table, while the selection code walks
// kReportBoxes. A number listed there needs an entry here, otherwise checks_ has no control for
// it. The order here sets the place in the grid, not the place in the stored string.
constexpr BoxCaption kReportCaptions[] = {
    {1, "鑑"},
    {2, "総括表"},
    {3, "骨材性状"},
    {4, "試験針入度への調整"},
    {5, "合成粒度"},
    {6, "骨材配合"},
    {7, "新アス量の計算"},
    {8, "室内配合表"},
    {9, "理論最大密度の計算"},
    {10, "マーシャル安定度試験結果一覧表"},
    {11, "マーシャル試験結果(図表)"},
    {12, "設定アス量における室内配合"},
    {13, "設定アス量におけるマーシャル性状値"},
    {14, "ホットビンの性状と合成粒度"},
    {15, "現場配合表"},
    {16, "試験練り混合物のマーシャル性状値"},
    {17, "抽出試験"},
    {18, "最終現場配合表"},
    {30, "目次"},
};

// An option box and the setting it stands for: checked exactly when the value is the on text; the default is
// written when the value is absent (none when null); savedOnClick: written at once when clicked (else by 設定保存).
struct OptionBox {
    int box;
    const char *caption;
    const char *setting;
    // Compared with the stored value exactly, case included: StampBox is on for "TRUE", the other
    // options for "True".
    const char *on;
    const char *off;
    const char *byDefault;
    bool savedOnClick;
};
// Together with the report boxes these fill the numbers 1 to 34; 30 is missing here because it
// belongs to the table of contents.
constexpr OptionBox kOptions[] = {
    {19, "確認印欄を印刷する", "StampBox", "TRUE", "FALSE", nullptr, true},
    {20, "ﾏｰｼｬﾙ安定度試験結果一覧に再生骨材配合率を描画する", "SaikotsurituPrint", "True", "False", "False", true},
    {21, "再生添加剤の「組成分析」を描画する", "SaiseiTenkaSoseiPrint", "True", "False", nullptr, true},
    {22, "総括表の規格値を赤文字で描画する", "BrevantoKikakuRed", "True", "False", "False", true},
    {23, "総括表に締固め回数を描画する", "BrevantoTukikatameMake", "True", "False", nullptr, true},
    {24, "石粉の密度を「比重」にする", "ISHIKOHIJYUMOJISET", "True", "False", nullptr, true},
    {25, "総括表にﾉｷﾞｽの密度も描画する", "BrevantoMrsAndNogisu", "True", "False", nullptr, true},
    {26, "総括表(石粉欄)に「回収ダスト」を描画しない", "ISHIKOKAISYUNOTPRINT", "True", "False", nullptr, true},
    {27, "現場最終配合表の計量順「1」を描画する", "GenbaHaigoKeiryoJyunOneMake", "True", "False", nullptr, true},
    {28, "骨材配合F/A石粉除くを描画する(新材時)", "ShitsunaiFiCutMake", "True", "False", nullptr, true},
    {29, "ページNoを描画する", "PrintPageCountMake", "True", "False", nullptr, true},
    {31, "骨材性状に形状値も描画する", "HaigouKeijyouPrint", "True", "False", nullptr, false},
    {32, "総括表に細長扁平・粘土塊量・軟石量を描画する", "HaigouNendoNansekiPrint", "True", "False", "False", false},
    {33, "5点マーシャルの力計の値を描画しない", "MrsRikikeiNotPrintFlg", "True", "False", "False", false},
    {34, "標準・プラントマーシャルの力計を描画しない", "PlantMrsRikikeiNotPrintFlg", "True", "False", "False", false},
};

// Reading can write: an empty value counts as absent, and a given default is stored at once, so
// later readers of the same setting find it too. With a null default the empty value is returned,
// which leaves an option box unticked.
QString settingOrDefault(const char *name, const char *byDefault)
{
    QString v = ReadSettingString(QLatin1String(name));
    if (v.isEmpty() && byDefault) {
        WriteSettingString(QLatin1String(name), QLatin1String(byDefault));
        v = QLatin1String(byDefault);
    }
    return v;
}

} // namespace

TFormPrint::TFormPrint(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormPrint"));
    setWindowTitle(QStringLiteral("印刷設定フォーム"));
    auto *outer = new QVBoxLayout(this);
    // The settings lie on a page that scrolls on a screen lower than the window; the buttons stay at the foot.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    GroupBox1 = new QGroupBox(QStringLiteral("オフセット"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g1 = new QGridLayout(GroupBox1);
    Edit1 = NewControl<QLineEdit>(GroupBox1, "Edit1");
    Edit2 = NewControl<QLineEdit>(GroupBox1, "Edit2");
    UpDown1 = new print::TUpDown(Qt::Vertical, GroupBox1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown2 = new print::TUpDown(Qt::Vertical, GroupBox1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    // A provisional range; applyShiftRoom replaces it with the room of the current document when
    // the window is shown.
    for (auto *u : {UpDown1, UpDown2}) {
        u->SetMin(-100);
        u->SetMax(100);
    }
    UpDown1->SetAssociate(Edit1);
    UpDown2->SetAssociate(Edit2);
    g1->addWidget(new QLabel(QStringLiteral("右へ"), GroupBox1), 0, 0);
    g1->addWidget(Edit1, 0, 1);
    g1->addWidget(UpDown1, 0, 2);
    g1->addWidget(new QLabel(QStringLiteral("mm"), GroupBox1), 0, 3);
    g1->addWidget(new QLabel(QStringLiteral("下へ"), GroupBox1), 1, 0);
    g1->addWidget(Edit2, 1, 1);
    g1->addWidget(UpDown2, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("mm"), GroupBox1), 1, 3);
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    // The offsets are millimetres (empty: none), as far as every page of the document stays on the paper.
    print::SetShiftField(Edit1, QStringLiteral("オフセット（右へ）"), [this] {
        // Worked out when the field asks for its range, since the room depends on the design and
        // on the page number option, and both can change after construction.
        const print::ShiftRoom room = shiftRoom();
        return std::pair{room.minRight, room.maxRight};
    });
    print::SetShiftField(Edit2, QStringLiteral("オフセット（下へ）"), [this] {
        const print::ShiftRoom room = shiftRoom();
        return std::pair{room.minDown, room.maxDown};
    });
    layout->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("プリンタの設定"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *g2 = new QGridLayout(GroupBox2);
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox2 = new QComboBox(GroupBox2);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    Button1 = NewControl<QPushButton>(GroupBox2, "Button1", QStringLiteral("プリンタ設定"));
    g2->addWidget(new QLabel(QStringLiteral("プリンタ名"), GroupBox2), 0, 0);
    g2->addWidget(ComboBox1, 0, 1);
    g2->addWidget(Button1, 0, 2);
    g2->addWidget(new QLabel(QStringLiteral("フォント"), GroupBox2), 1, 0);
    g2->addWidget(ComboBox2, 1, 1);
    layout->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox(QStringLiteral("印刷項目の選択"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *g3 = new QGridLayout(GroupBox3);
    int i = 0;
    for (const auto &c : kReportCaptions) {
        auto *box = new QCheckBox(QString::fromUtf8(c.caption), GroupBox3);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(c.box));
        // Indexed by box number, not by position in the table, so the contents box sits at 30
        // although it is the nineteenth caption.
        checks_[c.box] = box;
        // Fills column by column, ten rows each: box 11 has i = 10 and goes to row 0, column 1,
        // and box 30 has i = 18 and goes to row 8, column 1. Row 10 stays free for the two select
        // buttons.
        g3->addWidget(box, i % 10, i / 10);
        ++i;
    }
    Button4 = NewControl<QPushButton>(GroupBox3, "Button4", QStringLiteral("全て選択"));
    Button5 = NewControl<QPushButton>(GroupBox3, "Button5", QStringLiteral("全て選択しない"));
    g3->addWidget(Button4, 10, 0);
    g3->addWidget(Button5, 10, 1);
    layout->addWidget(GroupBox3);

    auto *options = new QGridLayout;
    int optionIndex = 0;
    for (const auto &o : kOptions) {
        auto *box = new QCheckBox(QString::fromUtf8(o.caption), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(o.box));
        checks_[o.box] = box;
        // Two options to a row, filled across: option 29 has index 10 and goes to row 5, column 0.
        options->addWidget(box, optionIndex / 2, optionIndex % 2);
        ++optionIndex;
        // Options without this flag remain ordinary entries of the form and are written by
        // Button6Click.
        if (o.savedOnClick) {
            // Stored the moment it is ticked.
            platform::UnsavedEntries::NotAnEntry(box);
            // The option is captured by value because the handler outlives this loop. It listens
            // to clicked, which setChecked does not emit, so filling the boxes in FormShow does
            // not write the settings back.
            platform::OnCommand(box, &QCheckBox::clicked, this, [this, o](bool checked) {
                WriteSettingString(QLatin1String(o.setting), QLatin1String(checked ? o.on : o.off));
                // The page numbers take room at the foot of the pages.
                if (o.box == 29)
                    applyShiftRoom();
            });
        }
    }
    layout->addLayout(options);

    auto *values = new QGridLayout;
    Edit3 = NewControl<QLineEdit>(this, "Edit3");
    Edit4 = NewControl<QLineEdit>(this, "Edit4");
    Edit5 = NewControl<QLineEdit>(this, "Edit5");
    Edit6 = NewControl<QLineEdit>(this, "Edit6");
    // The copies and the two font sizes are whole numbers more than zero the print cannot do without; the date stays
    // free.
    // A print of up to 99 copies, a font of up to 72 points on an A4 cover.
    const platform::NumberRule copies =
        KindRule(EntryKind::WholeNumber, {.required = true, .sign = platform::NumberSign::Positive, .max = 99});
    const platform::NumberRule points =
        KindRule(EntryKind::WholeNumber, {.required = true, .sign = platform::NumberSign::Positive, .max = 72});
    platform::SetNumberField(Edit3, QStringLiteral("印刷部数"), copies);
    platform::SetNumberField(Edit4, QStringLiteral("会社名ﾌｫﾝﾄｻｲｽﾞ"), points);
    platform::SetNumberField(Edit5, QStringLiteral("住所等ﾌｫﾝﾄｻｲｽﾞ"), points);
    values->addWidget(new QLabel(QStringLiteral("印刷部数"), this), 0, 0);
    values->addWidget(Edit3, 0, 1);
    values->addWidget(new QLabel(QStringLiteral("会社名ﾌｫﾝﾄｻｲｽﾞ(整数)"), this), 1, 0);
    values->addWidget(Edit4, 1, 1);
    values->addWidget(new QLabel(QStringLiteral("住所等ﾌｫﾝﾄｻｲｽﾞ(整数)"), this), 2, 0);
    values->addWidget(Edit5, 2, 1);
    values->addWidget(new QLabel(QStringLiteral("提出日付"), this), 3, 0);
    values->addWidget(Edit6, 3, 1);
    values->addWidget(new QLabel(QStringLiteral("※空白の場合は描画されません。"), this), 4, 1);
    values->addWidget(new QLabel(QStringLiteral("※入力例： 2018/01/01"), this), 5, 1);
    layout->addLayout(values);
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    // The stretch gives spare height to the scroll area, and the button row is added to the outer
    // layout so that it does not scroll away.
    outer->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    Button2 = NewControl<QPushButton>(this, "Button2", QStringLiteral("印刷"));
    Button3 = NewControl<QPushButton>(this, "Button3", QStringLiteral("プレビュー"));
    Button6 = NewControl<QPushButton>(this, "Button6", QStringLiteral("設定保存"));
    Button7 = NewControl<QPushButton>(this, "Button7", QStringLiteral("閉じる"));
    for (QPushButton *b : {Button2, Button3, Button6, Button7})
        buttons->addWidget(b);
    outer->addLayout(buttons);
    platform::ResizeToShowPage(this, scroll, QSize());

    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    platform::OnCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    platform::OnCommand(Button7, &QPushButton::clicked, this, [this] { close(); });
    // Leaving with changed settings offers the store of "設定保存".
    setSaveOnClosing([this] { Button6Click(); });
    // Ticks disabled boxes as well. They then count as chosen in SelectionString and Checks, and
    // ReportSequencer applies its own conditions to decide what is drawn for them.
    auto setReports = [this](bool on) {
        for (int b : kReportBoxes)
            checks_[b]->setChecked(on);
    };
    platform::OnCommand(Button4, &QPushButton::clicked, this, [setReports] { setReports(true); });
    platform::OnCommand(Button5, &QPushButton::clicked, this, [setReports] { setReports(false); });
    // The list is filled from Printers::printerNames() in order, so the row serves as the printer
    // index. activated comes from a choice by the user, not from setCurrentIndex, so loading the
    // form does not switch the printer.
    platform::OnCommand(ComboBox1, &QComboBox::activated, this, [](int index) { Printers::setIndex(index); });
}

// Defaulted here, where TPrintSettei is a complete type, as destroying printSettei_ requires.
TFormPrint::~TFormPrint() = default;

// Null for a number outside 1 to 34, so callers must check when the number is not a fixed one.
QCheckBox *TFormPrint::CheckBoxN(int n) const { return n >= 1 && n <= 34 ? checks_[n] : nullptr; }

// Created on first use and then kept, so CopyToForm, CopyFromForm and the database calls work on
// the same record.
TPrintSettei &TFormPrint::PrintSettei()
{
    if (!printSettei_)
        printSettei_ = std::make_unique<TPrintSettei>();
    return *printSettei_;
}

// Clearing the list drops the selection too, so the stored font has to be selected after this
// call, as CopyToForm does.
void TFormPrint::fillFonts()
{
    ComboBox2->clear();
    // The Windows names the sheets use stand for the IPA fonts through the substitution table.
    ComboBox2->addItems(platform::printFontChoices({QStringLiteral("ＭＳ　ゴシック"), QStringLiteral("ＭＳ ゴシック"),
                                                    QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ 明朝"),
                                                    QStringLiteral("ＭＳ Ｐ明朝")}));
}

void TFormPrint::fillPrinters()
{
    ComboBox1->clear();
    ComboBox1->addItems(Printers::printerNames());
}

void TFormPrint::CopyToForm()
{
    const TIPrintSettei &s = PrintSettei().Data;
    // An offset stored beyond the room of this document is shown (and printed) at the room's edge.
    const print::ShiftRoom room = shiftRoom();
    // The format "0" shows whole millimetres, so a stored fraction appears rounded.
    Edit1->setText(platform::FormatFloat(QStringLiteral("0"), room.right(s.OFFX)));
    Edit2->setText(platform::FormatFloat(QStringLiteral("0"), room.down(s.OFFY)));
    // Both lists are filled before the stored names are looked up, since the lookup gives a row of
    // the new list.
    fillPrinters();
    fillFonts();
    const QString font = s.FtName.str();
    // An empty name is not looked up and goes straight to the fallback.
    const int fontIndex = font.isEmpty() ? -1 : ComboBox2->findText(font, Qt::MatchExactly);
    if (fontIndex >= 0)
        ComboBox2->setCurrentIndex(fontIndex);
    else {
        // The row may be -1 when this name is not in the list either. The edit text is set after
        // the index, because a change of index replaces the text.
        ComboBox2->setCurrentIndex(ComboBox2->findText(kDefaultFontWide, Qt::MatchExactly));
        ComboBox2->setEditText(kDefaultFontWide);
    }
    const QString printer = s.PtName.str();
    ComboBox1->setCurrentIndex(printer.isEmpty() ? -1 : ComboBox1->findText(printer, Qt::MatchExactly));
    // A stored printer that is not among the current ones stays visible as text with no row
    // selected, and CopyFromForm saves that text back unchanged.
    ComboBox1->setEditText(printer);
}

// Taken from the design's data on each call and not cached, so changes to the record show up in
// the next result.
print::ShiftRoom TFormPrint::shiftRoom() const { return print::PrintShiftRoom(PrintHaigoritu().PData); }

// Needed on each show and after the page number option changes, because both move the limits. It
// sets the ranges of the arrows; MakePreviewPL limits the offsets again for the document itself.
void TFormPrint::applyShiftRoom()
{
    const print::ShiftRoom room = shiftRoom();
    UpDown1->SetMin(room.minRight);
    UpDown1->SetMax(room.maxRight);
    UpDown2->SetMin(room.minDown);
    UpDown2->SetMax(room.maxDown);
}

// Fills the record in memory; PutData must follow to store it. An empty offset becomes 0. The
// printer and font are taken as displayed text rather than by row.
void TFormPrint::CopyFromForm()
{
    TIPrintSettei &s = PrintSettei().Data;
    s.OFFX = StrToFloatOrZero(Edit1->text());
    s.OFFY = StrToFloatOrZero(Edit2->text());
    s.PtName = ComboBox1->currentText();
    s.FtName = ComboBox2->currentText();
}

// Gives 19 characters, 't' or 'f': boxes 1 to 18 at positions 0 to 17 and box 30 at position 18.
// With just boxes 1 and 30 ticked it is a 't', seventeen 'f' and a final 't'. FormShow reads the
// string back by these positions, so the order of kReportBoxes is part of the stored format.
QString TFormPrint::SelectionString() const
{
    QString s;
    for (int b : kReportBoxes)
        s += checks_[b]->isChecked() ? QLatin1Char('t') : QLatin1Char('f');
    return s;
}

// The contents box does not fit this array of 18; MakePreviewPL passes it separately as Mokuji.
print::ReportChecks TFormPrint::Checks() const
{
    print::ReportChecks c{};
    for (int b = 1; b <= 18; ++b)
        c[size_t(b - 1)] = checks_[b]->isChecked();
    return c;
}

// With no row selected the result is kDefaultFont, whatever the edit text shows.
QString TFormPrint::SelectedFontName() const
{
    const int fontIndex = ComboBox2->currentIndex();
    return fontIndex >= 0 ? ComboBox2->itemText(fontIndex) : kDefaultFont;
}

void TFormPrint::FormShow()
{
    const TIPData &D = PrintHaigoritu().PData;
    if (print::IsNoKongoubutu(D))
        return;
    // Zeroed before loading, so that offsets from an earlier show do not remain when the database
    // read fails and the method returns early.
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    applyShiftRoom();
    try {
        // The record outlives a single show, so it is emptied before it is read again.
        PrintSettei().Clear();
        PrintSettei().GetData();
    } catch (const platform::DatabaseError &e) {
        platform::Dialogs::error(e.message());
        return;
    }
    CopyToForm();

    const QString check = ReadSettingString(QStringLiteral("Check"));
    // The size test comes first and guards the index. A string shorter than 18 is ignored as a
    // whole and ticks these boxes; in a longer one any character but 'f' means ticked. Boxes are
    // enabled again here because an earlier design may have disabled them.
    for (int b = 1; b <= 18; ++b) {
        checks_[b]->setEnabled(true);
        checks_[b]->setChecked(check.size() < 18 || check[b - 1] != QLatin1Char('f'));
    }
    // An 18-character string has no place for the contents box, which is then ticked.
    checks_[30]->setChecked(check.size() < 19 || check[18] != QLatin1Char('f'));
    // These blocks need recycled aggregate, the condition c.r in ReportSequencer. Disabling leaves
    // the tick as it is, so the stored selection survives a design that cannot use it.
    if (!print::RCheck(D))
        for (int b : {4, 6, 7, 17})
            checks_[b]->setEnabled(false);
    // Blocks 7, 8, 9, 10 and 13 need at least one asphalt content, matching c.n > 0 in
    // ReportSequencer.
    const int n = print::AsRyoEntered(D);
    if (n == 0)
        for (int b : {7, 8, 9, 10, 13})
            checks_[b]->setEnabled(false);
    // The result charts need three contents. A tick that remains here still has an effect: with
    // one or two contents ReportSequencer prints the notes on the left-out entries in place of the
    // page.
    if (n <= 2)
        checks_[11]->setEnabled(false);

    // The number of copies is not stored; it starts from 1 each time the form is loaded.
    Edit3->setText(QStringLiteral("1"));
    for (const auto &o : kOptions)
        checks_[o.box]->setChecked(settingOrDefault(o.setting, o.byDefault) == QLatin1String(o.on));
    Edit4->setText(settingOrDefault("HAIGOUKAISYAFONTSIZE", "13"));
    Edit5->setText(settingOrDefault("HAIGOUJYUSYOFONTSIZE", "10"));
    Edit6->setText(ReadSettingString(QStringLiteral("HaigouMainTeisyutuHiduke")));
}

void TFormPrint::showEvent(QShowEvent *event)
{
    // The controls are filled before the base class handles the event.
    platform::RunCommand([this] { FormShow(); });
    platform::Form::showEvent(event);
}

// None of these three values is put into the request MakePreviewPL builds, so both preview and
// print store them before the document is made.
void TFormPrint::writeDateAndSizes()
{
    WriteSettingString(QStringLiteral("HaigouMainTeisyutuHiduke"), Edit6->text());
    WriteSettingString(QStringLiteral("HAIGOUKAISYAFONTSIZE"), Edit4->text());
    WriteSettingString(QStringLiteral("HAIGOUJYUSYOFONTSIZE"), Edit5->text());
}

void TFormPrint::Button1Click()
{
    // The row chosen in the window is made current first, so the setup dialog starts from it;
    // afterwards the text follows the printer the dialog left current.
    Printers::setIndex(ComboBox1->currentIndex());
    Printers::runSetupDialog();
    ComboBox1->setEditText(Printers::currentName());
}

// Serves the save button, the offer on closing and the preview. A failed field check stores
// nothing, while a database error comes after the date and sizes are written and leaves the
// selection and options unsaved.
void TFormPrint::Button6Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    writeDateAndSizes();
    CopyFromForm();
    try {
        PrintSettei().PutData();
    } catch (const platform::DatabaseError &e) {
        platform::Dialogs::error(e.message());
        return;
    }
    const QString selection = SelectionString();
    WriteSettingString(QStringLiteral("Check"), selection);
    // The design in memory gets the same selection string as the settings store, so the two agree.
    PrintHaigoritu().PData.IPrintSettei = selection;
    for (const auto &o : kOptions)
        if (!o.savedOnClick)
            WriteSettingString(QLatin1String(o.setting), QLatin1String(checks_[o.box]->isChecked() ? o.on : o.off));
    // Reached only when the steps before it succeeded, so after a failed save the form still
    // counts as changed.
    markEntriesSaved();
}

// Rebuilds PL1 from the current state of the controls, so it has to run again after any change
// that should show in the output. progflg decides whether progress is shown; the splash exists
// either way, which lets the callback refer to it.
void TFormPrint::MakePreviewPL(bool progflg)
{
    RG = 1.0;
    TFormSplash splash(this);
    if (progflg) {
        splash.setWindowTitle(QStringLiteral("プレビュー画面作成中"));
        splash.show();
    }
    Fontmei = SelectedFontName();
    print::PrintRequest req;
    req.Check = Checks();
    req.Mokuji = checks_[30]->isChecked();
    // The offsets are limited again here, because the room may have shrunk since they were typed,
    // for example after page numbers were switched on.
    const print::ShiftRoom room = shiftRoom();
    req.OffsetRight = room.right(StrToFloatOrZero(Edit1->text()));
    req.OffsetDown = room.down(StrToFloatOrZero(Edit2->text()));
    const print::PrintContext ctx{PrintHaigoritu().PData, Fontmei, RG};
    print::MakePrintDocument(PL1, ctx, Glyph, req, [&splash, progflg](int step) {
        if (progflg)
            splash.Advance(step);
    });
    if (progflg)
        splash.ProgressBar1->setValue(100);
    splash.close();
}

void TFormPrint::Button3Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    // The design is judged as it is now, not as it was when the window was opened: a step may have been walked, or
    // an input changed, since.
    if (!ConfirmDesignUse(QStringLiteral("印刷")))
        return;
    // A successful save also marks the entries as saved, so the close at the end has nothing left
    // to offer for saving.
    Button6Click();
    writeDateAndSizes();
    PL1.SetPrinterName(ComboBox1->currentText());
    MakePreviewPL(true);
    PL1.Preview();
    close();
}

void TFormPrint::closeAfterPrinting()
{
    // The entries have served the print: closing now drops nothing the user is still to use.
    markEntriesSaved();
    close();
}

void TFormPrint::Button2Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    if (!ConfirmDesignUse(QStringLiteral("印刷")))
        return;
    writeDateAndSizes();
    int copies = 0;
    // The text is converted before any copy is built, so an unreadable number ends the command
    // with a message and prints nothing.
    if (!platform::ReadWholeNumber(Edit3->text(), copies)) {
        platform::Dialogs::error(QStringLiteral("'%1' は有効な整数値ではありません").arg(Edit3->text()));
        return;
    }
    // Zero or less is treated as one copy, and the field is changed to show the number used.
    if (copies <= 0) {
        Edit3->setText(QStringLiteral("1"));
        copies = 1;
    }
    for (int i = 0; i < copies; ++i) {
        PL1.SetPrinterName(ComboBox1->currentText());
        // The document is built anew for each copy, without the progress window.
        MakePreviewPL(false);
        // Set after the build, since the page count is that of the document just made; each copy
        // starts with the full range.
        PL1.SetPrintRange(1, PL1.PageCount());
        // The first copy goes through the system's print dialog (printer, range); the others follow on the
        // printer it leaves current.
        const bool printed = i == 0 ? Printers::printWithDialog(PL1.Document()) : PL1.Print();
        // A cancelled dialog or a failed print ends the loop, so the remaining copies are not
        // tried.
        if (!printed)
            break;
    }
    closeAfterPrinting();
}
