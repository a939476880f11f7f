#include "print/leab/TfLeabPrintSet.h"

#include "print/frame/CoverSheet.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/leab/LeabPrinting.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/NumberField.h"
#include "platform/print/Printers.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/frame/CoverSheet.h"
#include "print/frame/TPrintSettei.h"
#include "print/preview/TUpDown.h"
#include "record/MixMaterialChecks.h"
#include "record/DesignUse.h"
#include "record/TPrintHaigoritu.h"

using platform::NewControl;
using platform::Printers;

namespace print::leab {

namespace {

// The font of the pages when no font is chosen, and the font the box falls back to when the stored one is not
// installed: the same name, so that the box shows the font the pages use.
const QString kLeabPrintSetDefaultFont = QStringLiteral("ＭＳ ゴシック");

const QString kPrinterName = QStringLiteral("LEABPRINTNAME1");
const QString kFontName = QStringLiteral("LEABPRINTFONTNAME1");
const QString kOffsetX = QStringLiteral("LEABPRINTX");
const QString kOffsetY = QStringLiteral("LEABPRINTY");
const QString kAtsusaFlg = QStringLiteral("LPrintAtsusaFlg");

// Selects the item named exactly name (the last one when several are); false when there is none.
bool selectItem(QComboBox *box, const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemText(i) == name) {
            box->setCurrentIndex(i);
            return true;
        }
    return false;
}

} // namespace

TLeabPageSets DefaultLeabPageSets()
{
    TLeabPageSets sets;
    sets.First = {PrintNo1, PrintMrs, [](CmSurface &PL, TLeabPageContext &Ctx) { PrintMrsTsujyo(PL, Ctx, 0); },
                  [](CmSurface &PL, TLeabPageContext &Ctx) { PrintMrsTsujyo(PL, Ctx, 1); }};
    sets.Second = {MakePreviewKagami, PrintNo1Leab2, PrintMrsLeab2, PrintMrsGraph};
    return sets;
}

TLeabPageSets &LeabPageSets()
{
    static TLeabPageSets sets = DefaultLeabPageSets();
    return sets;
}

TfLeabPrintSet::TfLeabPrintSet(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fLeabPrintSet"));
    setWindowTitle(QStringLiteral("印刷設定"));
    setWindowFlags((windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)) |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    LeabPrintSettei = std::make_unique<TPrintSettei>(this);

    auto *layout = new QVBoxLayout(this);

    GroupBox2 = NewControl<QGroupBox>(this, QStringLiteral("GroupBox2"));
    GroupBox2->setTitle(QStringLiteral("プリンタの設定"));
    auto *pg = new QGridLayout(GroupBox2);
    Label1 = NewControl<QLabel>(GroupBox2, QStringLiteral("Label1"), QStringLiteral("プリンタ名"));
    ComboBox1 = NewControl<QComboBox>(GroupBox2, QStringLiteral("ComboBox1"));
    Button1 = NewControl<QPushButton>(GroupBox2, QStringLiteral("Button1"), QStringLiteral("プリンタ設定"));
    Label2 = NewControl<QLabel>(GroupBox2, QStringLiteral("Label2"), QStringLiteral("フォント"));
    ComboBox2 = NewControl<QComboBox>(GroupBox2, QStringLiteral("ComboBox2"));
    pg->addWidget(Label1, 0, 0);
    pg->addWidget(ComboBox1, 0, 1);
    pg->addWidget(Button1, 0, 2);
    pg->addWidget(Label2, 1, 0);
    pg->addWidget(ComboBox2, 1, 1);
    pg->setColumnStretch(1, 1);
    layout->addWidget(GroupBox2);

    GroupBox1 = NewControl<QGroupBox>(this, QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("オフセット"));
    auto *og = new QGridLayout(GroupBox1);
    auto offsetRow = [&](int row, QLabel *&caption, const char *captionName, const QString &text, QLineEdit *&edit,
                         const char *editName, TUpDown *&upDown, const char *upDownName, QLabel *&unit,
                         const char *unitName) {
        caption = NewControl<QLabel>(GroupBox1, QLatin1String(captionName), text);
        edit = NewControl<QLineEdit>(GroupBox1, QLatin1String(editName), QStringLiteral("0"));
        edit->setMaximumWidth(80);
        upDown = new TUpDown(Qt::Vertical, GroupBox1);
        upDown->setObjectName(QLatin1String(upDownName));
        upDown->SetMin(-100);
        upDown->SetMax(100);
        upDown->SetAssociate(edit);
        unit = NewControl<QLabel>(GroupBox1, QLatin1String(unitName), QStringLiteral("mm"));
        og->addWidget(caption, row, 0);
        og->addWidget(edit, row, 1);
        og->addWidget(upDown, row, 2);
        og->addWidget(unit, row, 3);
    };
    offsetRow(0, Label3, "Label3", QStringLiteral("右へ"), Edit1, "Edit1", UpDown1, "UpDown1", Label5, "Label5");
    offsetRow(1, Label4, "Label4", QStringLiteral("下へ"), Edit2, "Edit2", UpDown2, "UpDown2", Label6, "Label6");
    // The offsets are millimetres, stored as typed: only a number is taken (empty: none), as far as every page of
    // the method stays on the paper.
    SetShiftField(Edit1, QStringLiteral("オフセット（右へ）"), [this] {
        const ShiftRoom room = LeabShiftRoom(GGG);
        return std::pair{room.minRight, room.maxRight};
    });
    SetShiftField(Edit2, QStringLiteral("オフセット（下へ）"), [this] {
        const ShiftRoom room = LeabShiftRoom(GGG);
        return std::pair{room.minDown, room.maxDown};
    });
    og->setColumnStretch(4, 1);
    layout->addWidget(GroupBox1);

    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("供試体の厚さを印刷する"));
    CheckBox1->hide();

    auto *buttons = new QHBoxLayout;
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("印刷"));
    Button2->hide();
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("プレビュー"));
    Button7 = NewControl<QPushButton>(this, QStringLiteral("Button7"), QStringLiteral("閉じる"));
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button7);
    layout->addLayout(buttons);

    setClientSize(500, 265);
    centreOnScreen();

    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    platform::OnCommand(Button7, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
    platform::OnCommand(ComboBox1, &QComboBox::activated, this, [](int index) { Printers::setIndex(index); });
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this,
                        [this] { WriteSettingString(kAtsusaFlg, BoolToTrueFalse(CheckBox1->isChecked())); });
    // CheckBox1 is stored the moment it is ticked; the other settings are stored by printing, or offered to be at
    // closing.
    platform::UnsavedEntries::NotAnEntry(CheckBox1);
    setSaveOnClosing([this] { Button2Click(); });
}

TfLeabPrintSet::~TfLeabPrintSet() = default;

void TfLeabPrintSet::showEvent(QShowEvent *event)
{
    platform::RunCommand([this] {
        if (ReadSettingString(kAtsusaFlg).isEmpty())
            WriteSettingString(kAtsusaFlg, QStringLiteral("False"));
        FormClear();
        LeabPrintSettei->Clear();
        LeabPrintSettei->GetData();
        CopyToForm();
    });
    platform::Form::showEvent(event);
}

void TfLeabPrintSet::FormClear()
{
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    ComboBox2->clear();
    ComboBox2->addItems(platform::printFontChoices());
    ComboBox2->setCurrentIndex(-1);
    ComboBox1->clear();
    ComboBox1->addItems(Printers::printerNames());
    ComboBox1->setCurrentIndex(Printers::index());
}

void TfLeabPrintSet::CopyToForm()
{
    const TIPrintSettei &row = LeabPrintSettei->Data;
    // The offsets of this window's own settings replace those of the stored row.
    // One stored beyond the room of the method's pages is shown (and printed) at the room's edge.
    applyShiftRoom();
    const ShiftRoom room = LeabShiftRoom(GGG);
    const auto offset = [](const QString &name, QLineEdit *edit, int least, int largest) {
        QString value = ReadSettingString(name);
        if (value.isEmpty()) {
            value = QStringLiteral("20");
            WriteSettingString(name, value);
        }
        double mm = 0;
        if (platform::ReadNumberText(value, mm) && (mm < least || mm > largest))
            value = QString::number(mm < least ? least : largest);
        edit->setText(value);
    };
    offset(kOffsetX, Edit1, room.minRight, room.maxRight);
    offset(kOffsetY, Edit2, room.minDown, room.maxDown);

    // The font: the one last used for these pages, else the row's, else the default; each only when installed,
    // so that the box always shows the font the pages will be drawn in.
    if (!selectItem(ComboBox2, ReadSettingString(kFontName)) && !selectItem(ComboBox2, row.FtName.str()))
        selectItem(ComboBox2, kLeabPrintSetDefaultFont);

    // The printer likewise; with none of them installed the current printer stays selected.
    if (!selectItem(ComboBox1, ReadSettingString(kPrinterName)))
        selectItem(ComboBox1, row.PtName.str());

    CheckBox1->setChecked(ReadSettingString(kAtsusaFlg) == QLatin1String("True"));
}

void TfLeabPrintSet::Button1Click()
{
    Printers::setIndex(ComboBox1->currentIndex());
    if (Printers::runSetupDialog())
        selectItem(ComboBox1, Printers::currentName());
}

void TfLeabPrintSet::storeSettings()
{
    WriteSettingString(kPrinterName, ComboBox1->currentText());
    WriteSettingString(kFontName, ComboBox2->currentText());
    WriteSettingString(kOffsetX, Edit1->text());
    WriteSettingString(kOffsetY, Edit2->text());
    markEntriesSaved();
}

void TfLeabPrintSet::Button2Click()
{
    if (platform::CheckNumberFields(this))
        storeSettings();
}

void TfLeabPrintSet::Button3Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    if (!ComboBox1->currentText().isEmpty())
        PL1.SetPrinterName(ComboBox1->currentText());
    if (GGG != 0)
        MakePreviewPLNo2();
    else
        MakePreviewPL();
    PL1.Preview();
    storeSettings();
    setModalResult(platform::mrOk);
}

ShiftRoom TfLeabPrintSet::LeabShiftRoom(int GGG)
{
    // The second method's pages begin with the cover, drawn 2.0 cm higher on the paper than its page places it:
    // its version line, when shown, is its lowest drawing.
    return GGG == 0 ? ShiftRoomOf(-0.5, 1.0, 17.0, 24.7)
                    : ShiftRoomOf(-1.5, -1.2, 17.5, std::max(26.0, KagamiBottom() - 2.0));
}

void TfLeabPrintSet::applyShiftRoom()
{
    const ShiftRoom room = LeabShiftRoom(GGG);
    UpDown1->SetMin(room.minRight);
    UpDown1->SetMax(room.maxRight);
    UpDown2->SetMin(room.minDown);
    UpDown2->SetMax(room.maxDown);
}

float TfLeabPrintSet::OriginX(const QString &offsetX) { return float(2.5 - StrToFloatOrZero(offsetX) / 10); }
float TfLeabPrintSet::OriginY(const QString &offsetY) { return float(2.0 - StrToFloatOrZero(offsetY) / 10); }

bool TfLeabPrintSet::RCheck() const { return ::RCheck(PrintHaigoritu().PData); }

void TfLeabPrintSet::MakePreviewPL() { makePreview(LeabPageSets().First); }

void TfLeabPrintSet::MakePreviewPLNo2() { makePreview(LeabPageSets().Second); }

void TfLeabPrintSet::makePreview(const std::vector<TLeabPage> &pages)
{
    const TIPData &d = PrintHaigoritu().PData;
    PL1.SetPaperNumber(9);
    PL1.SetOrientation(platform::poPortrait);
    // The pages place themselves from the paper's corner, moved by the offsets through the page origin.
    PL1.SetMargins(0, 0);
    Fontmei = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : kLeabPrintSetDefaultFont;
    PL1.SetTitle(d.KongoubutuName.str());
    PL1.BeginDoc();
    PL1.SetFontName(Fontmei);
    PL1.SetFontSize(8);
    const ShiftRoom room = LeabShiftRoom(GGG);
    CmOriginX = float(2.5 - room.right(StrToFloatOrZero(Edit1->text())) / 10);
    CmOriginY = float(2.0 - room.down(StrToFloatOrZero(Edit2->text())) / 10);

    DocumentSurface S(PL1);
    TLeabPageContext Ctx{d, Fontmei, Glyph, RCheck()};
    try {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                S.newPage();
            S.setFontName(Fontmei);
            if (pages[i])
                pages[i](S, Ctx);
        }
    } catch (...) {
        PL1.EndDoc();
        throw;
    }
    PL1.EndDoc();
    Glyph = Ctx.Glyph;
}

void InstallLeabPrinter()
{
    SetLeabPrinter([](QWidget *owner, TLeabMethod method) {
        // The sheets print the design's figures beside the LEAB test (its contents, densities and gradation): the
        // design is judged as every print judges it, before anything is laid out. The test's own figures are no
        // step of the design.
        if (!ConfirmDesignUse(QStringLiteral("印刷")))
            return;
        TfLeabPrintSet window(owner);
        window.GGG = method == TLeabMethod::First ? 0 : 1;
        window.showModal();
    });
}

} // namespace print::leab
