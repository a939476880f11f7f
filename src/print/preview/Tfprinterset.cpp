#include "print/preview/Tfprinterset.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/EntryKinds.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/Tfmeta.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/NumberField.h"
#include "platform/print/Printers.h"
#include "print/preview/ShiftRoom.h"
#include "print/preview/TUpDown.h"

using platform::Printers;

namespace print {

using platform::NewControl;

namespace {

const QString kPrinterSetDefaultFont = QStringLiteral("ＭＳ ゴシック");

// One row "caption [edit][updown] unit" of a group, the edit and up-down named as given.
void addShiftRow(QGridLayout *grid, int row, const QString &caption, const QString &unit, QLineEdit *&edit,
                 TUpDown *&upDown, const char *editName, const char *upDownName, int min, int max)
{
    QWidget *parent = grid->parentWidget();
    edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(editName));
    upDown = new TUpDown(Qt::Vertical, parent);
    upDown->setObjectName(QLatin1String(upDownName));
    upDown->SetMin(min);
    upDown->SetMax(max);
    upDown->SetAssociate(edit);
    upDown->SetPosition(std::clamp(0, min, max));
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(upDown, row, 2);
    grid->addWidget(new QLabel(unit, parent), row, 3);
}

} // namespace

Tfprinterset::Tfprinterset(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fprinterset"));
    setWindowTitle(QStringLiteral("印刷設定"));
    auto *layout = new QVBoxLayout(this);

    auto *landscape = new QGroupBox(QStringLiteral("横印刷 空白(印刷位置)"), this);
    auto *lg = new QGridLayout(landscape);
    addShiftRow(lg, 0, QStringLiteral("右へ"), QStringLiteral("mm"), Edit1, UpDown1, "Edit1", "UpDown1", -100, 100);
    addShiftRow(lg, 1, QStringLiteral("下へ"), QStringLiteral("mm"), Edit2, UpDown2, "Edit2", "UpDown2", -100, 100);
    layout->addWidget(landscape);

    auto *portrait = new QGroupBox(QStringLiteral("縦印刷 空白(印刷位置)"), this);
    auto *pg = new QGridLayout(portrait);
    addShiftRow(pg, 0, QStringLiteral("右へ"), QStringLiteral("mm"), Edit5, UpDown5, "Edit5", "UpDown5", -100, 100);
    addShiftRow(pg, 1, QStringLiteral("下へ"), QStringLiteral("mm"), Edit6, UpDown6, "Edit6", "UpDown6", -100, 100);
    layout->addWidget(portrait);

    GroupZoom = new QGroupBox(QStringLiteral("拡大率"), this);
    auto *zg = new QGridLayout(GroupZoom);
    addShiftRow(zg, 0, QStringLiteral("横"), QStringLiteral("％"), Edit3, UpDown3, "Edit3", "UpDown3", 1, 300);
    addShiftRow(zg, 1, QStringLiteral("縦"), QStringLiteral("％"), Edit4, UpDown4, "Edit4", "UpDown4", 1, 300);
    GroupZoom->hide();
    layout->addWidget(GroupZoom);
    // Each box is its up-down's whole number, the one stored and the one the prints read back from the box: a box
    // left empty or holding anything else would print with a shift the settings do not hold. A shift goes either
    // way; a magnification is more than zero.
    const std::pair<QLineEdit *, const char *> shifts[] = {
        {Edit1, "横印刷（右へ）"}, {Edit2, "横印刷（下へ）"}, {Edit5, "縦印刷（右へ）"},
        {Edit6, "縦印刷（下へ）"}, {Edit3, "拡大率（横）"},   {Edit4, "拡大率（縦）"}};
    for (const auto &[box, name] : shifts) {
        if (box == Edit3 || box == Edit4) {
            platform::SetNumberField(box, QString::fromUtf8(name),
                                     KindRule(EntryKind::WholeNumber, {.required = true,
                                                                       .sign = platform::NumberSign::Positive,
                                                                       .min = 1.0,
                                                                       .max = 300.0}));
            continue;
        }
        // A shift as far as the caller's sheets stay on the paper.
        const ShiftRoom *room = box == Edit1 || box == Edit2 ? &landscapeRoom_ : &marginRoom_;
        const bool right = box == Edit1 || box == Edit5;
        SetShiftField(box, QString::fromUtf8(name),
                      [room, right] {
                          return right ? std::pair{room->minRight, room->maxRight}
                                       : std::pair{room->minDown, room->maxDown};
                      },
                      true, true);
    }

    RadioGroup1 = new QGroupBox(QStringLiteral("印刷位置"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *rg = new QVBoxLayout(RadioGroup1);
    offsetPrint_ = new QRadioButton(QStringLiteral("オフセット印刷"), RadioGroup1);
    marginPrint_ = new QRadioButton(QStringLiteral("余白印刷"), RadioGroup1);
    rg->addWidget(offsetPrint_);
    rg->addWidget(marginPrint_);
    marginPrint_->setChecked(true);
    RadioGroup1->hide();
    layout->addWidget(RadioGroup1);

    auto *printer = new QGroupBox(QStringLiteral("プリンタの設定"), this);
    auto *prg = new QGridLayout(printer);
    ComboBox1 = new QComboBox(printer);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(printer);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Button5 = NewControl<QPushButton>(printer, "Button5", QStringLiteral("プリンタ設定"));
    prg->addWidget(new QLabel(QStringLiteral("プリンタ名"), printer), 0, 0);
    prg->addWidget(ComboBox1, 0, 1);
    prg->addWidget(Button5, 0, 2);
    prg->addWidget(new QLabel(QStringLiteral("フォント"), printer), 1, 0);
    prg->addWidget(ComboBox2, 1, 1);
    layout->addWidget(printer);

    auto *buttons = new QHBoxLayout;
    Button1 = NewControl<QPushButton>(this, "Button1", QStringLiteral("プレビュー"));
    Button2 = NewControl<QPushButton>(this, "Button2", QStringLiteral("印 刷"));
    Button3 = NewControl<QPushButton>(this, "Button3", QStringLiteral("設定保存"));
    Button4 = NewControl<QPushButton>(this, "Button4", QStringLiteral("閉じる"));
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    auto closeWith = [this](int result) {
        if (!platform::CheckNumberFields(this))
            return;
        Printers::setIndex(ComboBox1->currentIndex());
        SaveSettings();
        setModalResult(result);
    };
    platform::OnCommand(Button1, &QPushButton::clicked, this, [closeWith] { closeWith(platform::mrYes); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [closeWith] { closeWith(platform::mrOk); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] {
        if (!platform::CheckNumberFields(this))
            return;
        SaveSettings();
        fmeta()->showModal();
    });
    platform::OnCommand(Button4, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with changed settings offers the store of "設定保存".
    setSaveOnClosing([this] {
        if (platform::CheckNumberFields(this))
            SaveSettings();
    });
    platform::OnCommand(Button5, &QPushButton::clicked, this, [this] {
        if (Printers::runSetupDialog())
            ComboBox1->setCurrentIndex(ComboBox1->findText(Printers::currentName()));
    });
    platform::OnCommand(ComboBox1, &QComboBox::activated, this, [](int index) { Printers::setIndex(index); });
    platform::OnCommand(offsetPrint_, &QRadioButton::toggled, this, [this] { enablePortraitShift(); });
}

int Tfprinterset::PrintPosition() const { return offsetPrint_->isChecked() ? 0 : 1; }

void Tfprinterset::SetPrintPosition(int index)
{
    (index == 0 ? offsetPrint_ : marginPrint_)->setChecked(true);
    enablePortraitShift();
}

void Tfprinterset::enablePortraitShift()
{
    const bool margin = marginPrint_->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Edit5, Edit6, UpDown5, UpDown6})
        w->setEnabled(margin);
}

double Tfprinterset::PrintGetXY(double N1, double N2, double M) { return ((M - N1 / 10) - N2) / 2; }

void Tfprinterset::SetMarginRoom(int maxRight, int maxDown)
{
    ShiftRoom portrait;
    portrait.maxRight = maxRight;
    portrait.maxDown = maxDown;
    SetShiftRooms(landscapeRoom_, portrait);
}

void Tfprinterset::SetShiftRooms(const ShiftRoom &landscape, const ShiftRoom &portrait)
{
    landscapeRoom_ = landscape;
    marginRoom_ = portrait;
    const std::pair<TUpDown *, std::pair<int, int>> limits[] = {
        {UpDown1, {landscape.minRight, landscape.maxRight}}, {UpDown2, {landscape.minDown, landscape.maxDown}},
        {UpDown5, {portrait.minRight, portrait.maxRight}},   {UpDown6, {portrait.minDown, portrait.maxDown}}};
    for (const auto &[upDown, range] : limits) {
        upDown->SetMin(range.first);
        upDown->SetMax(range.second);
    }
}

void Tfprinterset::CheckReg()
{
    const std::pair<const char *, const char *> defaults[] = {
        {"hin_prnleft2", "20"},  {"hin_prntop2", "20"},  {"hin_prnZoomX2", "100"},    {"hin_prnZoomY2", "100"},
        {"hin_YohakuX2", "20"},  {"hin_YohakuY2", "10"}, {"hin_YokoYohakuX2", "10"}, {"hin_YokoYohakuY2", "10"},
    };
    for (const auto &[name, value] : defaults)
        if (ReadSettingString(QLatin1String(name)).isEmpty())
            WriteSettingString(QLatin1String(name), QLatin1String(value));
}

void Tfprinterset::SaveSettings()
{
    WriteSettingString(QStringLiteral("hin_prnleft2"), QString::number(UpDown1->Position()));
    WriteSettingString(QStringLiteral("hin_prntop2"), QString::number(UpDown2->Position()));
    WriteSettingString(QStringLiteral("hin_prnname2"), ComboBox1->currentText());
    WriteSettingString(QStringLiteral("hin_prnfont2"), ComboBox2->currentText());
    WriteSettingString(QStringLiteral("hin_prnZoomX2"), QString::number(UpDown3->Position()));
    WriteSettingString(QStringLiteral("hin_prnZoomY2"), QString::number(UpDown4->Position()));
    WriteSettingString(QStringLiteral("hin_YohakuX2"), QString::number(UpDown5->Position()));
    WriteSettingString(QStringLiteral("hin_YohakuY2"), QString::number(UpDown6->Position()));
    WriteSettingString(QStringLiteral("hin_YokoYohakuX2"), QString::number(UpDown1->Position()));
    WriteSettingString(QStringLiteral("hin_YokoYohakuY2"), QString::number(UpDown2->Position()));
    markEntriesSaved();
}

void Tfprinterset::fillPrinters()
{
    ComboBox1->clear();
    ComboBox1->addItems(Printers::printerNames());
    const QString stored = ReadSettingString(QStringLiteral("hin_prnname2"));
    if (!stored.isEmpty())
        ComboBox1->setCurrentIndex(ComboBox1->findText(stored)); // -1: no selection
    else
        ComboBox1->setCurrentIndex(Printers::index());
    Printers::setCurrentName(ComboBox1->currentText());
}

void Tfprinterset::fillFonts()
{
    ComboBox2->clear();
    ComboBox2->addItems(platform::printFontChoices());
    const QString stored = ReadSettingString(QStringLiteral("hin_prnfont2"));
    ComboBox2->setCurrentIndex(ComboBox2->findText(stored.isEmpty() ? kPrinterSetDefaultFont : stored));
}

void Tfprinterset::showEvent(QShowEvent *event)
{
    platform::RunCommand([this] {
        CheckReg();
        PrnIndex = 0;
        fillPrinters();
        fillFonts();
        UpDown1->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_prnleft2"))));
        UpDown2->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_prntop2"))));
        UpDown3->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_prnZoomX2"))));
        UpDown4->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_prnZoomY2"))));
        UpDown5->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_YohakuX2"))));
        UpDown6->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_YohakuY2"))));
        UpDown1->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_YokoYohakuX2"))));
        UpDown2->SetPosition(StrToIntOrZero(ReadSettingString(QStringLiteral("hin_YokoYohakuY2"))));
        enablePortraitShift();
    });
    platform::Form::showEvent(event);
}

} // namespace print
