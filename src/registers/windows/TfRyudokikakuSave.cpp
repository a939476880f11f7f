/*
 * Edits the ranges of eighteen sieves under one name and draws them as a curve beside the grid.
 * The entries travel through the shared record that HinkanRyudoKikaku() returns, as one text with
 * a tab after each range: CopyToDB joins the cells, CopyToForm splits them again. Loading, storing
 * and starting anew each end by setting loadedName_ and calling markEntriesSaved, in that order.
 * loadedName_ tells a repeated store of the same 規格 from one that would replace another.
 */
#include "core/StoredName.h"
#include "registers/windows/TfRyudokikakuSave.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RyudoGraph.h"
#include "registers/windows/WindowSupport.h"

namespace {

// The index is the grid row less one, and also the place of the range in the stored text: "19.0"
// at index 7 labels row 8, whose range is field 7. Changing the order here would put the ranges of
// stored 規格 beside the wrong sieves.
const char *const kRyudokikakuSaveLabels[18] = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2",
                                 "9.5",   "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ"};
// The name chosen when the window opens and the one D1Click refuses to delete. It is compared as
// text, so it has to match the registered name exactly.
const QString kHyoujyun = QStringLiteral("[0]標準");

} // namespace

TfRyudokikakuSave::TfRyudokikakuSave(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fRyudokikakuSave"));
    setWindowTitle(QStringLiteral("粒度規格の登録"));
    auto *v = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    auto action = [&](const char *name, const QString &caption) {
        QAction *a = file->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    N1 = action("N1", QStringLiteral("新規作成(&N)"));
    S1 = action("S1", QStringLiteral("データ登録(&S)"));
    D1 = action("D1", QStringLiteral("データ削除(&D)"));
    C1 = action("C1", QStringLiteral("閉じる(&C)"));
    v->setMenuBar(menu);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("粒度規格名"), this));
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(220);
    top->addWidget(ComboBox1, 1);
    v->addLayout(top);
    auto *middle = new QHBoxLayout;
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(2);
    Ad1->setRowCount(20);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setColWidths(0, 70);
    Ad1->setColWidths(1, 90);
    Ad1->setEditing(true);
    Ad1->setAdvanceOnEnter(true);
    Ad1->setMinimumWidth(190);
    UseRangeCells(Ad1, 1);
    platform::AddGridClipboardMenu(Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C2"), QStringLiteral("X1"),
                                         QStringLiteral("V1"), QStringLiteral("D2")});
    middle->addWidget(Ad1);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(360, 300);
    middle->addWidget(Image1, 0, Qt::AlignTop);
    v->addLayout(middle, 1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("採用"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("登録"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("閉じる"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addStretch();
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        buttons->addWidget(b);
    v->addLayout(buttons);
    // Taking the choice leaves the window as closing does: entries typed and not stored are asked about first.
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] {
        // mayClose can put a question to the user, so the window may be gone by the time it
        // returns. isVisible keeps OK from being set on a window that has already closed.
        if (mayClose() && isVisible())
            setModalResult(platform::mrOk);
    });
    setButtonModalResult(BitBtn3, platform::mrCancel);

    using platform::OnCommand;
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        HinkanRyudoKikaku().KikakuList(names);
        ComboBox1->setItemsKeepingText(names);
    });
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        // The box is read inside ComboBox1Click, so nothing is loaded until the user has agreed to
        // give up unsaved entries.
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ComboBox1Click();
    });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    OnCommand(S1, &QAction::triggered, this, [this] { BitBtn2Click(); });
    OnCommand(D1, &QAction::triggered, this, [this] { D1Click(); });
    OnCommand(N1, &QAction::triggered, this, [this] {
        if (mayReplaceEntries())
            N1Click();
    });
    OnCommand(C1, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    setSaveOnClosing([this] { BitBtn2Click(); });
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { DrawGraph(); });
    // Has to run before the header lengths are read below: it gives row 19 the height 0, and the
    // minimum size would otherwise leave room for that row. It also draws the curve, so Image1
    // must exist by now.
    MakeAd();
    // Every row and column in sight.
    Ad1->setMinimumSize(Ad1->horizontalHeader()->length() + 2 * Ad1->frameWidth() + 2,
                        Ad1->verticalHeader()->length() + 2 * Ad1->frameWidth() + 2);
}

void TfRyudokikakuSave::MakeAd()
{
    ComboBox1->setEditText(kHyoujyun);
    Ad1->setCells(0, 0, QStringLiteral("フルイ目"));
    Ad1->setCells(1, 0, QStringLiteral("規格値"));
    for (int r = 1; r <= 18; ++r) {
        Ad1->setCells(0, r, QString::fromUtf8(kRyudokikakuSaveLabels[r - 1]));
        Ad1->setCells(1, r, QStringLiteral("-"));
    }
    // Row 19 is kept empty and hidden, yet it still counts as the nineteenth field of the text
    // CopyToDB builds.
    Ad1->setCells(0, 19, QStringLiteral("0μ"));
    Ad1->setCells(1, 19, QString());
    Ad1->setRowHeights(19, 0);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 20; ++r)
            Ad1->setAlignments(c, r, Qt::AlignCenter);
    DrawGraph();
}

void TfRyudokikakuSave::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Restoring a minimised window sends a spontaneous event. Running FormShow for it would load
    // the standard 規格 over the user's entries.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

void TfRyudokikakuSave::FormShow()
{
    QStringList names;
    HinkanRyudoKikaku().KikakuList(names);
    ComboBox1->setItemsKeepingText(names);
    // Defaults written here are missing from the list handed to the box above; the box reads the
    // register again when it is dropped down.
    if (TRyudoKikaku::CheckDefaultdata(names))
        HinkanRyudoKikaku().SetDefaultdata(names);
    // ComboBox1Click takes the name to load from the box, so the box is set first.
    ComboBox1->setEditText(kHyoujyun);
    ComboBox1Click();
}

void TfRyudokikakuSave::CopyToDB()
{
    Ad1->setCells(1, 19, QString());
    TRyudoKikaku &k = HinkanRyudoKikaku();
    k.RyudokikakuName = RegisterName(ComboBox1->currentText());
    QString text;
    // An empty cell still adds its tab, so a field's place continues to tell its sieve. With "100"
    // in row 1, nothing in row 2 and "95-100" in row 3 the text begins "100", tab, tab, "95-100",
    // tab.
    for (int r = 1; r <= 19; ++r)
        text += Ad1->cells(1, r) + QLatin1Char('\t');
    k.kikakuti = text;
}

void TfRyudokikakuSave::CopyToForm()
{
    const TRyudoKikaku &k = HinkanRyudoKikaku();
    ComboBox1->setEditText(k.RyudokikakuName.str());
    const QStringList fields = k.kikakuti.split(QLatin1Char('\t'));
    // The nineteen tabs written by CopyToDB split into twenty parts, of which the first eighteen
    // are shown. QStringList::value gives an empty string past the end, so a shorter text leaves
    // the remaining cells empty.
    for (int r = 1; r <= 18; ++r)
        Ad1->setCells(1, r, fields.value(r - 1));
    Ad1->setCells(1, 19, QString());
}

void TfRyudokikakuSave::ComboBox1Click()
{
    // Taken before CopyToForm, which overwrites the box with the record's name.
    const QString name = ComboBox1->currentText();
    // The record takes over the window's entries before the load. Should GetData2 leave the record
    // as it is, CopyToForm puts those same entries back.
    CopyToDB();
    HinkanRyudoKikaku().GetData2(name);
    CopyToForm();
    DrawGraph();
    loadedName_ = RegisterName(ComboBox1->currentText());
    markEntriesSaved();
}

// Stores the window's entries under the name in the box. The checks and the question come before
// CopyToDB, so a return from one of them leaves the shared record as it was.
void TfRyudokikakuSave::BitBtn2Click()
{
    if (!checkEntries())
        return;
    // One form of the name for the row: "…(20) " is the 規格 "…(20)".
    const QString name = RegisterName(ComboBox1->currentText());
    // The limit is the capacity of the record field itself, so it follows when that field is
    // resized.
    if (!CheckStoredName(QStringLiteral("粒度規格名"), name, decltype(TRyudoKikaku::RyudokikakuName)::capacity))
        return;
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("粒度規格名を入力してください。"));
        return;
    }
    // Read at this moment, so the question takes in 規格 registered since the window opened. With
    // "A" loaded, storing as "B" asks first if "B" is in this list.
    QStringList registered;
    HinkanRyudoKikaku().KikakuList(registered);
    if (!MayStoreOverOther(name, loadedName_, registered))
        return;
    CopyToDB();
    HinkanRyudoKikaku().PutData2(name);
    // From here on the stored 規格 is the loaded one, so storing it again does not count as
    // replacing another.
    loadedName_ = name;
    ShowStoredName(ComboBox1, name);
    markEntriesSaved();
    ShowRegisterSaveNotice();
}

QString TfRyudokikakuSave::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TfRyudokikakuSave::D1Click()
{
    // Brings the name into the record in its RegisterName form for the comparison below; "[0]標準"
    // with a blank after it is therefore refused as well.
    CopyToDB();
    if (HinkanRyudoKikaku().RyudokikakuName.str() == kHyoujyun) {
        platform::Dialogs::information(QStringLiteral("[0]標準は削除できません。"));
        return;
    }
    if (!HinkanRyudoKikaku().DeleteData(ComboBox1->currentText())) {
        platform::Dialogs::information(QStringLiteral("粒度規格「%1」は登録されていないため、削除しませんでした。")
                                           .arg(RegisterName(ComboBox1->currentText())));
        return;
    }
    platform::Dialogs::information(QStringLiteral("データを削除しました。"));
    // Resets the window after the deletion, so that the ranges of the deleted 規格 do not stay on
    // show and loadedName_ no longer names it.
    N1Click();
}

void TfRyudokikakuSave::N1Click()
{
    Ad1->clearNormalCells();
    ComboBox1->setEditText(QString());
    MakeAd();
    HinkanRyudoKikaku().Clear();
    // Nothing is loaded now, so no registered name passes as the window's own at the next store.
    loadedName_.clear();
    markEntriesSaved();
}

void TfRyudokikakuSave::DrawGraph()
{
    QList<TRyudoFDEntry> entries;
    for (int row = 1; row <= 19; ++row) {
        const QString text = Ad1->cells(1, row);
        // Blank rows are left out, which covers row 19, while a "-" counts as text and goes to the
        // drawer. Each entry carries its row number, so the gaps do not shift the sieves that
        // follow.
        if (!platform::Trim(text).isEmpty())
            entries << TRyudoFDEntry{row, text};
    }
    QPixmap picture(Image1->size());
    picture.fill(Qt::white);
    // Without a drawer the label gets the plain white picture. The inner block also ends the
    // painter before the pixmap is handed to the label.
    if (RyudoCurveDrawer()) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        RyudoCurveDrawer()(entries, painter, picture.rect());
    }
    Image1->setPixmap(picture);
}
