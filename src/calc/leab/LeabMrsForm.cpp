/*
 * Builds the shared frame of the two LEAB Marshall windows and runs their common commands between
 * the boxes, the record and the mix file. A derived window adds its boxes, the date, the tester
 * and the buttons, calls startPages, fills the tabs and ends with finishPages, which connects
 * controls that must all exist by then. Entries go into the record through designToRecord, are
 * computed by the window's Shiken and come back through designToForm. The reason left in
 * impossible_ is what links a computation to a refused save.
 */
#include "calc/leab/LeabMrsForm.h"

#include <QAction>
#include <QDebug>
#include <QDate>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabPrinting.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/EntryFields.h"
#include "core/windows/TfCalender.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/ScrollPage.h"
#include "platform/NumberEntry.h"
#include "platform/NumberField.h"
#include "record/LeabRecords.h"
#include "record/TPrintHaigoritu.h"

using leabwindow::LabelledEdit;
using platform::NewControl;
using platform::OnCommand;

LeabMrsForm::LeabMrsForm(QWidget *parent, const char *objectName, const QString &title) : platform::Form(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    outer_ = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    auto action = [file](const char *name, const QString &caption) {
        QAction *a = file->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    N1 = action("N1", QStringLiteral("新規作成(&N)"));
    file->addSeparator();
    D1 = action("D1", QStringLiteral("削除(&D)"));
    C1 = action("C1", QStringLiteral("閉じる(&C)"));
    outer_->setMenuBar(menu);

    // The design inputs both methods take from the mix file.
    top_ = new QWidget(this);
    header_ = new QGridLayout(top_);
    Edit1 = LabelledEdit(top_, header_, 0, 0, "Edit1", QStringLiteral("アスファルト量"), QStringLiteral("%"));
    Edit2 = LabelledEdit(top_, header_, 1, 0, "Edit2", QStringLiteral("プラント実際密度"), QStringLiteral("g/cm3"));
    Edit3 = LabelledEdit(top_, header_, 2, 0, "Edit3", QStringLiteral("突固め回数"), QStringLiteral("回"));
    Edit4 = LabelledEdit(top_, header_, 0, 3, "Edit4", QStringLiteral("As密度(A)"), QStringLiteral("g/cm3"));
}

LeabMrsForm::~LeabMrsForm() = default;

bool LeabMrsForm::KeepEntriesAtEnd()
{
    // A window that is hidden or has no changed entries leaves the record alone, so a recovery is
    // not fed from boxes nobody edited.
    if (!isVisible() || !entriesModified())
        return false;
    try {
        formToRecord();
        return true;
    } catch (...) {
        // An entry that cannot be taken throws out of formToRecord. Nobody is there to answer a
        // message at this point, so the reason goes to the log and the caller gets false.
        qWarning().noquote() << QStringLiteral("「%1」の入力を配合データに入れられませんでした。").arg(windowTitle())
                             << platform::CurrentExceptionMessage();
        return false;
    }
}

LeabMrsForm::TRecovered &LeabMrsForm::Recovered()
{
    // One object serves both windows for the whole run of the program; whoever holds the reference
    // changes it for all callers.
    static TRecovered recovered;
    return recovered;
}

bool LeabMrsForm::openRecovered(int method)
{
    const TRecovered &r = Recovered();
    // An empty mix name matches nothing, so a window without an open mix cannot pick up a restored
    // test. The method is used as an index into two flags and must be 0 or 1.
    return r.methods[size_t(method)] && !r.mix.isEmpty() && r.mix == mixName();
}

void LeabMrsForm::sayRecovered()
{
    platform::Dialogs::information(QStringLiteral("前回の終了時に保存されなかった試験の入力を復元しました。\n"
                                                  "残すには「保　存」を押してください。"));
}

void LeabMrsForm::savedRecovered(int method)
{
    // Only this method's flag falls. The mix name and the other method's flag stay, so a restored
    // test of the other window is still offered after this one is saved.
    Recovered().methods[size_t(method)] = false;
}

void LeabMrsForm::addDateAndTester(int col)
{
    BitBtn5 = NewControl<QPushButton>(top_, "BitBtn5", QStringLiteral("試験日"));
    Edit6 = NewControl<QLineEdit>(top_, "Edit6");
    header_->addWidget(BitBtn5, 0, col);
    header_->addWidget(Edit6, 0, col + 1);
    // The test date is a text as the calendar or the user writes it, printed as it stands and stored in a field of
    // its own: one line, never cut.
    SetEntryField(Edit6, EntryKind::FreeText, QStringLiteral("試験日"), platform::TextBytes<decltype(TIMrsLEAB2::IShikenbi)>);
    Edit7 = LabelledEdit(top_, header_, 1, col, "Edit7", QStringLiteral("試験者名"));
    SetEntryField(Edit7, EntryKind::FreeText, QStringLiteral("試験者名"));
}

bool LeabMrsForm::testerTaken() { return TakeEntries({{Edit7, EntryKind::FreeText, QStringLiteral("試験者名")}}); }

void LeabMrsForm::addActionButtons(const int (&places)[4][2])
{
    BitBtn4 = NewControl<QPushButton>(top_, "BitBtn4", QStringLiteral("シミュレーション"));
    BitBtn2 = NewControl<QPushButton>(top_, "BitBtn2", QStringLiteral("保　存"));
    BitBtn1 = NewControl<QPushButton>(top_, "BitBtn1", QStringLiteral("印　刷"));
    BitBtn3 = NewControl<QPushButton>(top_, "BitBtn3", QStringLiteral("閉じる"));
    QPushButton *placed[4] = {BitBtn4, BitBtn2, BitBtn1, BitBtn3};
    for (int b = 0; b < 4; ++b)
        header_->addWidget(placed[b], places[b][0], places[b][1]);
}

void LeabMrsForm::startPages()
{
    // The header goes into the layout here and the pages only in finishPages; this order puts the
    // header on top.
    outer_->addWidget(top_);
    PageControl1 = NewControl<QTabWidget>(this, "PageControl1");
}

void LeabMrsForm::finishPages(int width, int height)
{
    // The pages scroll on a screen lower than the window (a laptop at 150 %); the buttons above stay in view.
    QScrollArea *scroll = platform::NewScrollPageOf(this, PageControl1, QStringLiteral("ScrollBox1"));
    outer_->addWidget(scroll, 1);
    platform::ResizeToShowPage(this, scroll, QSize(width, height));
    // Numbers only: the design boxes, the tolerance and every grid take input with the input method off.
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit4, Edit5})
        platform::SetInputMethodOff(box);
    platform::SetNumberField(Edit1, QStringLiteral("アスファルト量"), KindRule(EntryKind::Percent));
    platform::SetNumberField(Edit2, QStringLiteral("プラント実際密度"), KindRule(EntryKind::Density));
    platform::SetNumberField(Edit4, QStringLiteral("As密度(A)"), KindRule(EntryKind::Density));
    platform::SetNumberField(Edit3, QStringLiteral("突固め回数"), KindRule(EntryKind::WholeNumber, platform::kPositive));
    platform::SetNumberField(Edit5, QStringLiteral("締固め度目標"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    // This reaches only the grids that exist now, so a window has to fill its tabs before calling
    // finishPages; a grid made later keeps its input method on.
    for (platform::Grid *grid : findChildren<platform::Grid *>())
        platform::SetInputMethodOff(grid);
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] {
        TfCalender calendar(this);
        if (platform::Dialogs::execModal(&calendar) == platform::mrOk)
            Edit6->setText(calendar.selectedText());
    });
    // The handlers call the window's virtual functions when a button is pressed, by which time the
    // derived window is fully built. Calling them directly while the base is being constructed
    // would not reach the derived versions.
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { Save(); });
    // Leaving with unsaved entries offers the window's own save ("保　存"), which marks what it writes.
    setSaveOnClosing([this] { Save(); });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { Print(); });
    // Showing the simulation, or another page, computes the results from the specimens shown: where nothing was
    // changed, the window shows what is stored still, and closing has nothing to ask about.
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { keepingUnchanged([this] { ShowSimulation(); }); });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(C1, &QAction::triggered, this, [this] { close(); });
    OnCommand(N1, &QAction::triggered, this, [this] {
        // The question has to come before DBClear, which empties the record itself: afterwards
        // there would be nothing left to keep if the user declines.
        if (!mayReplaceEntries())
            return;
        // Emptied, the window differs from the test's file still: closing asks about it as before.
        DBClear();
        recordToForm();
    });
    OnCommand(D1, &QAction::triggered, this, [this] { Delete(); });
    OnCommand(Edit5, &QLineEdit::returnPressed, this, [this] { RefreshTable(); });
    // Connected last on purpose of order: a tab widget reports a page change when its first page
    // is added, and RefreshTable must not run while the tables are still being made.
    OnCommand(PageControl1, &QTabWidget::currentChanged, this, [this] { keepingUnchanged([this] { RefreshTable(); }); });
}

QString LeabMrsForm::mixName() { return PrintHaigoritu().PData.KongoubutuName; }

double LeabMrsForm::mixKeisu(const QString &GName) { return StrToFloatOrZero(GetKeisu(GName)); }

QString LeabMrsForm::scatterSetting() { return ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")); }

bool LeabMrsForm::plantDensityEntered() const
{
    // Only blanks are refused here. Whether the density is one a mix can have is judged in the
    // computation, through LeabPlantDensityImpossible.
    if (!Edit2->text().trimmed().isEmpty())
        return true;
    platform::Dialogs::warning(QStringLiteral("プラント実際密度を入力してください。"), QStringLiteral("データ未入力"));
    return false;
}

void LeabMrsForm::RefreshTable()
{
    // Clearing comes first so that no earlier figure stays in a cell the record does not fill, and
    // Button1Click comes last because it draws from the finished table.
    clearResults();
    KekkaToForm();
    Button1Click();
}

// Row 0 and column 0 hold the titles and series names, so clearing starts at 1; a grid of 6
// columns loses columns 1 to 5.
void LeabMrsForm::clearResults() { Ad3->clearRect(1, 1, Ad3->colCount() - 1, Ad3->rowCount() - 1); }

void LeabMrsForm::recompute()
{
    // Shiken reads the boxes into the record before recordToForm shows it again, so whatever
    // Shiken does not carry over is lost from the window. The warning follows the display, so the
    // user sees the remaining figures together with the reason.
    Shiken(mixName());
    recordToForm();
    if (!impossible_.isEmpty())
        platform::Dialogs::warning(impossible_, QStringLiteral("入力値の確認"));
}

void LeabMrsForm::refuseImpossible() const
{
    // The reason belongs to the last Shiken, so a save has to compute first; otherwise it would be
    // judged by entries that have since changed. Throwing ends the command before the steps that
    // follow the call.
    if (!impossible_.isEmpty())
        throw platform::CommandError(impossible_ + QStringLiteral("\n入力を直すまで保存できません。"));
}

bool LeabMrsForm::deleteTest(const QString &path)
{
    // Without a deletion the record and the boxes stay untouched. After one the record is emptied
    // first, because both display steps below read from it.
    if (!DeleteFileAsked(path))
        return false;
    DBClear();
    KekkaToForm();
    recordToForm();
    return true;
}

void LeabMrsForm::resetHeader()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    Edit6->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    Edit7->setText(ReadSettingString(QStringLiteral("HaigouLEABShikensya")));
}

void LeabMrsForm::designDefaults(const QString &G)
{
    // Each getter returns an empty text for a missing file or element, so a box without a value in
    // the mix file is emptied rather than left with its former text. The tolerance, the date and
    // the tester are not touched.
    Edit1->setText(GetAs(G));
    Edit2->setText(GetPlantMitsudo(G));
    Edit3->setText(GetTsukiKaisu(G));
    Edit4->setText(GetAsMitsudo(G));
}

// The tester is not among these fields, and the theoretical density is not shown from here
// although designToRecord stores it; a window has to handle both itself.
template <class R> void LeabMrsForm::designToForm(const R &m)
{
    Edit1->setText(m.IAsRyo);
    Edit2->setText(m.IPlantMitsudo);
    Edit3->setText(m.ITsukikatameKaisu);
    Edit4->setText(m.IAsMitsudo);
    Edit5->setText(m.IShimekatameMokuhyo);
    Edit6->setText(m.IShikenbi);
}

template <class R> void LeabMrsForm::designToRecord(R &m) const
{
    m.IAsRyo = Edit1->text();
    m.IPlantMitsudo = Edit2->text();
    m.ITsukikatameKaisu = Edit3->text();
    m.IAsMitsudo = Edit4->text();
    m.IShimekatameMokuhyo = Edit5->text();
    // The test date goes with the other header boxes: every computation shows the record again, and a date left
    // out of it would empty the box the user sees and be saved empty.
    m.IShikenbi = Edit6->text();
    // One theoretical density for every series: that of the first.
    m.IRironMax = Ad1->cells(8, 9);
}

// The specimen blocks and the test date are left alone, as are the density, air voids, saturation
// and IMrsKekkaSyosai2 fields that LeabKekka2 writes. A window's DBClear must empty those itself
// where its record has them.
template <class R> void LeabMrsForm::clearShared(R &m)
{
    // A braced list in a range loop needs a single pointer type, so a field of another type cannot
    // join it and must be cleared by its own statement. The same holds for the arrays below, whose
    // lengths must agree too.
    for (auto *t : {&m.IAsRyo, &m.IPlantMitsudo, &m.IAsMitsudo, &m.IShimekatameMokuhyo, &m.IRironMax})
        t->clear();
    m.IMakeOndo.clear();
    m.IFirstTenatsuOndo.clear();
    for (auto *arr : {&m.IMrsKekkaTsujyoOndo, &m.IMrsKekkaTsujyoShimekatamedo, &m.IMrsKekkaTsujyoAnteido,
                      &m.IMrsKekkaTsujyoFllow, &m.IMrsKekkaLeabOndo, &m.IMrsKekkaLeabShimekatamedo,
                      &m.IMrsKekkaLeabAnteido, &m.IMrsKekkaLeabFllow})
        for (auto &t : *arr)
            t.clear();
    for (auto &t : m.IMrsKekkaSyosai)
        t.clear();
    m.ITsukikatameKaisu = QStringLiteral("50");
}

// The template bodies are in this source, so the windows link against these instantiations. A
// further record type needs its own three lines here.
template void LeabMrsForm::designToForm(const TIMrsLEAB &);
template void LeabMrsForm::designToForm(const TIMrsLEAB2 &);
template void LeabMrsForm::designToRecord(TIMrsLEAB &) const;
template void LeabMrsForm::designToRecord(TIMrsLEAB2 &) const;
template void LeabMrsForm::clearShared(TIMrsLEAB &);
template void LeabMrsForm::clearShared(TIMrsLEAB2 &);

QString LeabMrsForm::mixToOpen()
{
    // The default trade name is written only when none is set, and before the mix is checked, so
    // it is stored even when no mix is chosen and the returned name is empty.
    if (ReadSettingString(QStringLiteral("LNameSet")).isEmpty())
        WriteSettingString(QStringLiteral("LNameSet"), LeabDefaultTradeName());
    const QString GName = mixName();
    if (GName.isEmpty())
        platform::Dialogs::information(QStringLiteral("混合物が選択されていません。"));
    return GName;
}
