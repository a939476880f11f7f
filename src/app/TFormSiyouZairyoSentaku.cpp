#include "app/TFormSiyouZairyoSentaku.h"

#include <iterator>
#include <optional>

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/AggregateSelection.h"
#include "app/MaterialPicking.h"
#include "app/MaterialResults.h"
#include "app/MixRecordChecks.h"
#include "app/TApplicationWindows.h"
#include "app/TplOpenDialog.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TKongoukikaku.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TFormGanryo.h"
#include "registers/windows/TFormIsiko.h"
#include "registers/windows/TFormKaisituzai.h"
#include "registers/windows/TFormSaikotu.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TFormTenkazai.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "registers/windows/WindowSupport.h"

using platform::NewControl;

namespace {

TIPData &PData() { return PrintHaigoritu().PData; }

// The material kinds of the slots.
enum class Kind { Asfalt, Kaisitu, Isiko, Tenkazai, Ganryo, TenkaZairyo, Sinkotu, Saikotu };

constexpr int kCoarse = 0; // the new-aggregate register's kinds
constexpr int kFine = 1;

QString dayText(platform::TDateTime t) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), t); }

// --- register records into record slots -------------------------------------------------------------------------

// Copies the register's current test and 規格 records (additive materials: also their 規格
// data) into slot index (from 0) of the kind.
void copyRegisterRecords(TIPData &d, Kind kind, int index)
{
    switch (kind) {
    case Kind::Asfalt:
        MaterialPicking::TakeAsfalt(d, {true, true, true, true});
        break;
    case Kind::Kaisitu:
        MaterialPicking::TakeKaisitu(d, index);
        break;
    case Kind::Isiko:
        MaterialPicking::TakeIsiko(d, index);
        break;
    case Kind::Tenkazai:
        MaterialPicking::TakeTenkazai(d);
        break;
    case Kind::Ganryo:
        MaterialPicking::TakeGanryo(d, index);
        break;
    case Kind::TenkaZairyo:
        MaterialPicking::TakeTenkazairyo(d, index);
        break;
    // The aggregates take only their two records here: the main window's picks add the second data set and the
    // recycled values, which this window leaves to the grids and to its list picks.
    case Kind::Sinkotu:
        d.SinkotuData[index] = Sinkotuzai().TAll.ISinkotuData;
        d.SinkotuKikaku[index] = Sinkotuzai().TAll.ISinkotuKikaku;
        break;
    case Kind::Saikotu:
        d.SaikotuData[index] = Saiseikotuzai().TAll.ISaikotuData;
        d.SaikotuKikaku[index] = Saiseikotuzai().TAll.ISaikotuKikaku;
        break;
    }
}

void copyRegisterToSlot(Kind kind, int index)
{
    TIPData &d = PData();
    // A material that leaves the design takes its figures out of the record's results with it.
    MaterialResults::ChangeSlots(d, [&] { copyRegisterRecords(d, kind, index); });
}

// The material name (of the 規格 record) and the test date of slot index. The dates lie at odd offsets of the packed
// record: each is copied before the pair takes it (the pair binds a reference to what it is given).
std::pair<QString, platform::TDateTime> slotNameAndDate(Kind kind, int index)
{
    const TIPData &d = PData();
    switch (kind) {
    case Kind::Asfalt:
        return {d.AsKikaku.AsfaltName, platform::TDateTime(d.AsData.Hiduke)};
    case Kind::Kaisitu:
        return {d.KaisituKikaku[index].kaisituName, platform::TDateTime(d.KaiSituData[index].Hiduke)};
    case Kind::Isiko:
        return {d.IsikoKikaku[index].ISikoName, platform::TDateTime(d.ISikoData[index].Hiduke)};
    case Kind::Tenkazai:
        return {d.SaiseiTenkaKikaku.TenkaName, platform::TDateTime(d.SaiseiTenkaData.Hiduke)};
    case Kind::Ganryo:
        return {d.GanryoKikaku[index].GanryoName, platform::TDateTime(d.GanryoData[index].Hiduke)};
    case Kind::TenkaZairyo:
        return {d.TenkaZairyouKikaku[index].ZairyoName, platform::TDateTime(d.TenkaZairyouData[index].Hiduke)};
    case Kind::Sinkotu:
        return {d.SinkotuKikaku[index].SinkotuName, platform::TDateTime(d.SinkotuData[index].Hiduke)};
    case Kind::Saikotu:
        return {d.SaikotuKikaku[index].SaikotuName, platform::TDateTime(d.SaikotuData[index].Hiduke)};
    }
    return {};
}

// The register's Clear.
void clearRegister(Kind kind)
{
    switch (kind) {
    case Kind::Asfalt: Asfalt().Clear(); break;
    case Kind::Kaisitu: Kaisituzai().Clear(); break;
    case Kind::Isiko: Isiko().Clear(); break;
    case Kind::Tenkazai: Tenkazai().Clear(); break;
    case Kind::Ganryo: Ganryo().Clear(); break;
    case Kind::TenkaZairyo: TenkaZairyo().Clear(); break;
    case Kind::Sinkotu: Sinkotuzai().Clear(); break;
    case Kind::Saikotu: Saiseikotuzai().Clear(); break;
    }
}

// The register's GetData; the new-aggregate register with its kind.
void loadFromRegister(Kind kind, const QString &name, const QString &date, int sinkotuKind)
{
    switch (kind) {
    case Kind::Asfalt: Asfalt().GetData(name, date); break;
    case Kind::Kaisitu: Kaisituzai().GetData(name, date); break;
    case Kind::Isiko: Isiko().GetData(name, date); break;
    case Kind::Tenkazai: Tenkazai().GetData(name, date); break;
    case Kind::Ganryo: Ganryo().GetData(name, date); break;
    case Kind::TenkaZairyo: TenkaZairyo().GetData(name, date); break;
    case Kind::Sinkotu: Sinkotuzai().GetData(name, date, sinkotuKind); break;
    case Kind::Saikotu: Saiseikotuzai().GetData(name, date); break;
    }
}

// The lines "name:yyyy/mm/dd" of the register (new aggregates of one kind).
QStringList registerList(Kind kind, int sinkotuKind)
{
    QStringList list;
    switch (kind) {
    case Kind::Asfalt: Asfalt().MakeList(list); break;
    case Kind::Kaisitu: Kaisituzai().MakeList(list); break;
    case Kind::Isiko: Isiko().MakeList(list); break;
    case Kind::Tenkazai: Tenkazai().MakeList(list); break;
    case Kind::Sinkotu: Sinkotuzai().MakeList(list, sinkotuKind); break;
    case Kind::Saikotu: Saiseikotuzai().MakeList(list); break;
    case Kind::Ganryo:
    case Kind::TenkaZairyo: break; // these slots have no list
    }
    return list;
}

// What a register window answered: name, test date and (new aggregates) kind.
struct Pick {
    QString name;
    QString date;
    int kind = 0;
};

// Shows the register window of the kind modally; nullopt when the window is not there or was left without OK.
std::optional<Pick> pickInWindow(Kind kind)
{
    auto run = [](auto *window) { return window && window->showModal() == platform::mrOk; };
    TApplicationWindows &w = appWindows();
    switch (kind) {
    case Kind::Asfalt:
        // The asphalt window is read through its name and date boxes.
        if (!run(w.FormAsfalt()))
            return std::nullopt;
        return Pick{w.FormAsfalt()->nameText(), w.FormAsfalt()->dateText()};
    case Kind::Kaisitu:
        if (!run(w.FormKaisituzai()))
            return std::nullopt;
        return Pick{w.FormKaisituzai()->Rslt.ZName, w.FormKaisituzai()->Rslt.Hiduke};
    case Kind::Isiko:
        if (!run(w.FormIsiko()))
            return std::nullopt;
        return Pick{w.FormIsiko()->Rslt.ZName, w.FormIsiko()->Rslt.Hiduke};
    case Kind::Tenkazai:
        if (!run(w.FormTenkazai()))
            return std::nullopt;
        return Pick{w.FormTenkazai()->Rslt.ZName, w.FormTenkazai()->Rslt.Hiduke};
    case Kind::Ganryo:
        if (!run(w.FormGanryo()))
            return std::nullopt;
        return Pick{w.FormGanryo()->Rslt.ZName, w.FormGanryo()->Rslt.Hiduke};
    case Kind::TenkaZairyo:
        if (!run(w.FormTenkazairyo()))
            return std::nullopt;
        return Pick{w.FormTenkazairyo()->Rslt.ZName, w.FormTenkazairyo()->Rslt.Hidule};
    case Kind::Sinkotu:
        // The window opens with the kind a caller set last; the pick tells the kind to load.
        if (!run(w.FormSinkotu()))
            return std::nullopt;
        return Pick{w.FormSinkotu()->Rslt.ZName, w.FormSinkotu()->Rslt.Hiduke, w.FormSinkotu()->Rslt.Syurui};
    case Kind::Saikotu:
        if (!run(w.FormSaikotu()))
            return std::nullopt;
        return Pick{w.FormSaikotu()->Rslt.ZName, w.FormSaikotu()->Rslt.Hiduke};
    }
    return std::nullopt;
}

} // namespace

// One slot of the window: its caption, box, material kind and place in the record.
struct TFormSiyouZairyoSentaku::Slot {
    const char *caption;
    int box;          // number of its box, ComboBoxN
    Kind kind;
    int index;        // element of the record's array, from 0
    bool hasList;     // the box lists the register's tests
    int sinkotuKind;  // new aggregates: the kind the slot lists and loads from its list
};

namespace {

using Slot = TFormSiyouZairyoSentaku::Slot;

// The slots in screen order: the page "AS・添加物" first, then "骨材". The seven new-aggregate positions hold the
// fine aggregates first (1 to 3) and the coarse after them (4 to 7).
const Slot kSlots[] = {
    {"瀝青材", 4, Kind::Asfalt, 0, true, 0},
    {"改質材1", 5, Kind::Kaisitu, 0, true, 0},
    {"改質材2", 24, Kind::Kaisitu, 1, false, 0},
    {"石粉1", 6, Kind::Isiko, 0, true, 0},
    {"石粉2", 7, Kind::Isiko, 1, true, 0},
    {"再生添加剤", 17, Kind::Tenkazai, 0, true, 0},
    {"顔料1", 18, Kind::Ganryo, 0, false, 0},
    {"顔料2", 19, Kind::Ganryo, 1, false, 0},
    {"顔料3", 20, Kind::Ganryo, 2, false, 0},
    {"添加材料1", 21, Kind::TenkaZairyo, 0, false, 0},
    {"添加材料2", 22, Kind::TenkaZairyo, 1, false, 0},
    {"添加材料3", 23, Kind::TenkaZairyo, 2, false, 0},
    {"粗骨材1", 8, Kind::Sinkotu, 3, true, kCoarse},
    {"粗骨材2", 9, Kind::Sinkotu, 4, true, kCoarse},
    {"粗骨材3", 10, Kind::Sinkotu, 5, true, kCoarse},
    {"粗骨材4", 11, Kind::Sinkotu, 6, true, kCoarse},
    {"細骨材1", 12, Kind::Sinkotu, 0, true, kFine},
    {"細骨材2", 13, Kind::Sinkotu, 1, true, kFine},
    {"細骨材3", 14, Kind::Sinkotu, 2, true, kFine},
    {"再生骨材1", 15, Kind::Saikotu, 0, true, 0},
    {"再生骨材2", 16, Kind::Saikotu, 1, true, 0},
};
constexpr int kFirstAggregateSlot = 12;

const Slot *slotOf(Kind kind, int index)
{
    for (const Slot &s : kSlots)
        if (s.kind == kind && s.index == index)
            return &s;
    return nullptr;
}

TDropDownComboBox *makeCombo(QWidget *parent, const QString &name)
{
    auto *c = NewControl<TDropDownComboBox>(parent, name);
    c->setMinimumWidth(240);
    return c;
}

} // namespace

TFormSiyouZairyoSentaku::TFormSiyouZairyoSentaku(TMixViewHost *mainWindow, QWidget *parent)
    : platform::Form(parent ? parent : mainWindow ? mainWindow->viewOwner() : nullptr), main_(mainWindow)
{
    setObjectName(QStringLiteral("FormSiyouZairyoSentaku"));
    setWindowTitle(QStringLiteral("骨材の選択"));
    auto *v = new QVBoxLayout(this);

    auto *top = new QGridLayout;
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("合材選択"));
    ComboBox1 = makeCombo(this, QStringLiteral("ComboBox1"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("粒度規格選択"));
    ComboBox2 = makeCombo(this, QStringLiteral("ComboBox2"));
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("混合物規格"));
    ComboBox3 = makeCombo(this, QStringLiteral("ComboBox3"));
    ComboBox2->setMinimumWidth(150);
    ComboBox3->setMinimumWidth(150);
    // The two 規格 are picked, or typed, by the names their registers key them by.
    SetEntryField(ComboBox2->lineEdit(), EntryKind::Name, QStringLiteral("粒度規格"),
                  platform::TextBytes<decltype(TIRyudoKikaku::RyudoKikakuName)>);
    SetEntryField(ComboBox3->lineEdit(), EntryKind::Name, QStringLiteral("混合物規格"),
                  platform::TextBytes<decltype(TIKongoukikaku::KikakuName)>);
    top->addWidget(Button1, 0, 0);
    top->addWidget(ComboBox1, 0, 1, 1, 3);
    top->addWidget(Button2, 1, 0);
    top->addWidget(ComboBox2, 1, 1);
    top->addWidget(Button3, 1, 2);
    top->addWidget(ComboBox3, 1, 3);
    v->addLayout(top);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildPage(0, kFirstAggregateSlot - 1), QStringLiteral("AS・添加物"));
    PageControl1->addTab(buildPage(kFirstAggregateSlot, int(std::size(kSlots)) - 1), QStringLiteral("骨材"));
    PageControl1->widget(0)->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->widget(1)->setObjectName(QStringLiteral("TabSheet2"));
    v->addWidget(PageControl1, 1);

    auto *bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("毎回起動時に表示する"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("すべて消去"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("次へ"));
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn3);
    v->addLayout(bottom);

    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] { ComboBox1Click(); });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    // A pick loads the 規格, then the change of the text follows it.
    platform::OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        ComboBox2Click();
        ComboBox2Change();
    });
    platform::OnCommand(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox2Change(); });
    platform::OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, [this] { ComboBox3DropDown(); });
    platform::OnCommand(ComboBox3, &TDropDownComboBox::chosen, this, [this] { ComboBox3Click(); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setButtonModalResult(BitBtn2, platform::mrCancel);
    // The choices reach the mix only through "次へ": "閉じる", Escape and the close box drop them (the caller puts
    // the record back), so they ask first, and "保存" of the question goes on as "次へ" does.
    setSaveOnClosing([this] { saveOnClosing(); });
    platform::OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

    setClientSize(592, 650);
    centreOnScreen();
}

QWidget *TFormSiyouZairyoSentaku::buildPage(int firstSlot, int lastSlot)
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    int row = 0;
    for (int i = firstSlot; i <= lastSlot; ++i) {
        const Slot &slot = kSlots[i];
        auto *pick = NewControl<QPushButton>(page, QStringLiteral("Button%1").arg(slot.box), QString::fromUtf8(slot.caption));
        auto *clear = NewControl<QPushButton>(page, QStringLiteral("DelButton%1").arg(slot.box), QStringLiteral("消去"));
        TDropDownComboBox *box = makeCombo(page, QStringLiteral("ComboBox%1").arg(slot.box));
        // The slot shows the material the record holds ("name:date"), picked from its list or its register
        // window, never typed: a text typed there would reach no record.
        box->lineEdit()->setReadOnly(true);
        boxes_[slot.box] = box;
        g->addWidget(pick, row, 0);
        g->addWidget(clear, row, 1);
        g->addWidget(box, row, 2);
        ++row;
        platform::OnCommand(pick, &QPushButton::clicked, this, [this, &slot] { pickThroughWindow(slot); });
        platform::OnCommand(clear, &QPushButton::clicked, this, [this, &slot] { clearSlot(slot); });
        if (slot.hasList) {
            platform::OnCommand(box, &TDropDownComboBox::dropDown, this, [this, &slot] { fillList(slot); });
            platform::OnCommand(box, &TDropDownComboBox::chosen, this, [this, &slot] { pickFromList(slot); });
        }
    }
    g->setRowStretch(row, 1);
    g->setColumnStretch(2, 1);
    return page;
}

TDropDownComboBox *TFormSiyouZairyoSentaku::slotBox(int number) const
{
    return number >= 0 && number < int(std::size(boxes_)) ? boxes_[number] : nullptr;
}

void TFormSiyouZairyoSentaku::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

// --- the record and the boxes ---------------------------------------------------------------------------------

void TFormSiyouZairyoSentaku::FormShow()
{
    if (Tag == 0)
        PrintHaigoritu().DataClear();
    FormClear();
    CopyToForm();
}

void TFormSiyouZairyoSentaku::FormClear()
{
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
    ComboBox3->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
    for (const Slot &s : kSlots)
        boxes_[s.box]->setEditText(QString());
}

QString TFormSiyouZairyoSentaku::shownText(const Slot &slot) const
{
    const auto [name, date] = slotNameAndDate(slot.kind, slot.index);
    return name.isEmpty() ? QString() : name + QStringLiteral(":") + dayText(date);
}

void TFormSiyouZairyoSentaku::CopyToForm()
{
    const TIPData &d = PData();
    ComboBox1->setEditText(d.KongoubutuName);
    ComboBox2->setEditText(d.MainRyudo.RyudoKikakuName);
    ComboBox3->setEditText(d.KonGouKikaku.KikakuName);
    for (const Slot &s : kSlots)
        boxes_[s.box]->setEditText(shownText(s));
    CheckBox1->setChecked(ReadSettingString(QStringLiteral("FormKotuSentakuShow")) == QStringLiteral("true"));
}

// --- slots --------------------------------------------------------------------------------------------------------

void TFormSiyouZairyoSentaku::pickThroughWindow(const Slot &slot)
{
    const std::optional<Pick> pick = pickInWindow(slot.kind);
    if (!pick)
        return;
    loadFromRegister(slot.kind, pick->name, pick->date, pick->kind);
    // The slot decides the position, the pick the kind that is loaded.
    copyRegisterToSlot(slot.kind, slot.index);
    boxes_[slot.box]->setEditText(shownText(slot));
}

void TFormSiyouZairyoSentaku::fillList(const Slot &slot)
{
    boxes_[slot.box]->setItemsKeepingText(registerList(slot.kind, slot.sinkotuKind));
}

void TFormSiyouZairyoSentaku::pickFromList(const Slot &slot)
{
    // A line is the name, ":" and the test date. The date never holds a ":", so the line is split at its last
    // one: a name that contains ":" stays whole.
    const QString line = boxes_[slot.box]->currentText();
    const qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    loadFromRegister(slot.kind, line.left(colon), line.mid(colon + 1), slot.sinkotuKind);
    copyRegisterToSlot(slot.kind, slot.index);
    if (slot.kind == Kind::Saikotu) {
        const UnitSaikotu::TIKikakuti &values = Saiseikotuzai().IKikakuti;
        for (int i = 0; i < 4; ++i)
            PData().SaiseikotuzaiKikakuchi[slot.index][i] = values[i];
    }
}

void TFormSiyouZairyoSentaku::clearSlot(const Slot &slot)
{
    if (slot.kind == Kind::Sinkotu) {
        DelSinkotuData(slot.index + 1);
        return;
    }
    if (slot.kind == Kind::Saikotu) {
        DelSaikotuData(slot.index + 1);
        return;
    }
    clearRegister(slot.kind);
    copyRegisterToSlot(slot.kind, slot.index);
    boxes_[slot.box]->setEditText(QString());
}

QString TFormSiyouZairyoSentaku::GetSinkotuData(int position)
{
    const Slot *slot = slotOf(Kind::Sinkotu, position - 1);
    if (!slot)
        return QString();
    pickThroughWindow(*slot);
    return shownText(*slot);
}

QString TFormSiyouZairyoSentaku::GetSaikotuData(int position)
{
    const Slot *slot = slotOf(Kind::Saikotu, position - 1);
    if (!slot)
        return QString();
    pickThroughWindow(*slot);
    return shownText(*slot);
}

void TFormSiyouZairyoSentaku::DelSinkotuData(int position)
{
    const Slot *slot = slotOf(Kind::Sinkotu, position - 1);
    if (!slot)
        return;
    Sinkotuzai().Clear();
    copyRegisterToSlot(Kind::Sinkotu, slot->index);
    boxes_[slot->box]->setEditText(QString());
}

void TFormSiyouZairyoSentaku::DelSaikotuData(int position)
{
    const Slot *slot = slotOf(Kind::Saikotu, position - 1);
    if (!slot)
        return;
    Saiseikotuzai().Clear();
    copyRegisterToSlot(Kind::Saikotu, slot->index);
    boxes_[slot->box]->setEditText(QString());
}

// --- mix name and 規格 -------------------------------------------------------------------------------

void TFormSiyouZairyoSentaku::ComboBox1DropDown()
{
    QStringList names;
    PrintHaigoritu().MakeXMLList(names);
    ComboBox1->setItemsKeepingText(names);
}

void TFormSiyouZairyoSentaku::ComboBox1Click()
{
    // The mix picked takes the place of the choices made: they are asked about first.
    if (!mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
        return;
    // The record is not cleared first: the file's sections replace what the window has chosen.
    PrintHaigoritu().GetDataXML(ComboBox1->currentText());
    CopyToForm();
}

void TFormSiyouZairyoSentaku::Button1Click()
{
    TplOpenDialog dialog(this);
    const QString folder = GetMixDataFolder();
    dialog.setFolder(folder, QStringLiteral(".XGoz"));
    if (dialog.showModal() != platform::mrOk || dialog.chosenName().isEmpty())
        return;
    // Only the working folder of the process follows the choice; no file is read.
    platform::makeWorkingFolder(folder);
}

void TFormSiyouZairyoSentaku::ComboBox2DropDown()
{
    QStringList names;
    HaigoRyudoKikaku().MakeList(names);
    ComboBox2->setItemsKeepingText(names);
}

void TFormSiyouZairyoSentaku::ComboBox2Click()
{
    TRyudokikaku &r = HaigoRyudoKikaku();
    r.GetData(ComboBox2->currentText());
    PData().MainRyudo = r.RK;
    ComboBox2->setEditText(r.RK.RyudoKikakuName);
}

void TFormSiyouZairyoSentaku::ComboBox2Change()
{
    // The 混合物規格 of the same name as the 粒度規格 last loaded.
    TKongoukikaku &k = Kongoukikaku();
    k.XmlGetData(HaigoRyudoKikaku().RK.RyudoKikakuName);
    PData().KonGouKikaku = k.kikaku;
    ComboBox3->setEditText(k.kikaku.KikakuName);
}

void TFormSiyouZairyoSentaku::Button2Click()
{
    TFormEditRyudoKikaku *window = appWindows().FormEditRyudoKikaku();
    if (!window || window->showModal() != platform::mrOk)
        return;
    TRyudokikaku &r = HaigoRyudoKikaku();
    r.GetData(window->GetSelectKikakuName());
    PData().MainRyudo = r.RK;
    ComboBox2->setEditText(r.RK.RyudoKikakuName);
}

void TFormSiyouZairyoSentaku::ComboBox3DropDown()
{
    QStringList names;
    Kongoukikaku().MakeList(names);
    ComboBox3->setItemsKeepingText(names);
}

void TFormSiyouZairyoSentaku::ComboBox3Click()
{
    TKongoukikaku &k = Kongoukikaku();
    k.XmlGetData(ComboBox3->currentText());
    PData().KonGouKikaku = k.kikaku;
    ComboBox3->setEditText(k.kikaku.KikakuName);
}

void TFormSiyouZairyoSentaku::Button3Click()
{
    TfrmEditKongoukikaku *window = appWindows().frmEditKongoukikaku();
    if (!window || window->showModal() != platform::mrOk)
        return;
    TKongoukikaku &k = Kongoukikaku();
    k.GetData(window->GetKikakuName());
    PData().KonGouKikaku = k.kikaku;
    ComboBox3->setEditText(k.kikaku.KikakuName);
}

// --- commands -----------------------------------------------------------------------------------------------------

void TFormSiyouZairyoSentaku::BitBtn1Click()
{
    if (!mayReplaceEntries())
        return;
    PrintHaigoritu().DataClear();
    FormClear();
}

void TFormSiyouZairyoSentaku::saveOnClosing()
{
    // On the open mix of a saved file, "次へ" would read the file in place of the choices: "保存" keeps them in the
    // mix instead, for the main window to save. A new name goes on as "次へ" does.
    const TIPData &d = PrintHaigoritu().PData;
    const QString name = StoredNameOf(ComboBox1->currentText());
    if (main_ && Tag == 1 && !name.isEmpty() && name == d.KongoubutuName.str() &&
        PrintHaigoritu().FlgGetDataXML(name)) {
        keptOnClosing_ = true;
        markEntriesSaved();
        return;
    }
    BitBtn3Click();
}

void TFormSiyouZairyoSentaku::BitBtn3Click()
{
    // The 規格 names as their kind keeps them (without the blanks at their ends) before the record takes them.
    if (!checkEntries())
        return;
    TPrintHaigoritu &mix = PrintHaigoritu();
    TIPData &d = mix.PData;
    // The mix is named as every stored name is: without the blanks at its ends (the box then shows it so), and
    // only with a name its file and record can hold. A mix without a name yet is named when it is saved.
    const QString name = StoredNameOf(ComboBox1->currentText());
    if (!name.isEmpty()) {
        const QString refusal = IsValidDataFileName(name) ? MixNameStoreRefusal(name) : RefusedMixNameMessage();
        if (!refusal.isEmpty()) {
            platform::Dialogs::warning(refusal);
            return;
        }
    }
    if (name != ComboBox1->currentText())
        ComboBox1->setEditText(name);
    if (mix.FlgGetDataXML(name)) {
        // An existing mix: its file replaces whatever the window has chosen, and what the open mix holds unsaved
        // only when the user says so.
        if (!unsavedMix_.isNull() &&
            !platform::UnsavedEntries::ConfirmReplace({unsavedMix_},
                                                      QStringLiteral("混合物「%1」のファイルの内容").arg(name)))
            return;
        mix.DataClear();
        mix.GetDataXML(name);
        if (main_)
            ShowLoadedMix(*main_, name);
        else
            WriteOmaSaiyomitudo(name);
    } else {
        if (main_) {
            main_->SetHaigoHyoTitle();
            main_->CopyGozaiToForm();
        }
        d.KongoubutuName = name;
        TRyudokikaku &r = HaigoRyudoKikaku();
        r.GetData(ComboBox2->currentText());
        d.MainRyudo = r.RK;
        d.RyudoName = ComboBox2->currentText();
        TKongoukikaku &k = Kongoukikaku();
        k.XmlGetData(ComboBox3->currentText());
        d.KonGouKikaku = k.kikaku;
        d.Kongoubutukikaku = ComboBox3->currentText();
    }
    WriteSettingString(QStringLiteral("FormKotuSentakuShow"),
                       CheckBox1->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    setModalResult(platform::mrOk);
}
