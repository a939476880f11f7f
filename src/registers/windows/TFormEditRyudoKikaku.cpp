#include "core/StoredName.h"
#include "registers/windows/TFormEditRyudoKikaku.h"

#include <cmath>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "core/NumberText.h"
#include "core/Sieves.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/TRyudokikaku.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

namespace {

constexpr int kSieveRows = 18; // grid rows 1 to 18: 106.0 mm to 0.075 mm; the pan (row 19) lies outside

// The grid label of sieve position i (from 1): sizes of 1 mm or less in μm.
QString sieveLabel(int i)
{
    const double mm = GetFuruimeValue(i);
    if (mm > 0 && mm <= 1.0)
        return QString::number(qRound(mm * 1000)) + QStringLiteral("μ");
    return GetFuruimeStr(i);
}

} // namespace

TFormEditRyudoKikaku::TFormEditRyudoKikaku(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormEditRyudoKikaku"));
    setWindowTitle(QStringLiteral("粒度規格の登録"));

    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル"));
    N1 = file->addAction(QStringLiteral("削除"));
    N1->setObjectName(QStringLiteral("N1"));
    N3 = file->addAction(QStringLiteral("閉じる"));
    N3->setObjectName(QStringLiteral("N3"));
    QMenu *options = menu->addMenu(QStringLiteral("オプション(&O)"));
    N4 = options->addAction(QStringLiteral("デフォルトの粒度規格を再登録する。"));
    N4->setObjectName(QStringLiteral("N4"));

    auto *nameLabel = new QLabel(QStringLiteral("規格名"), this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(260);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setVisible(false);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(2);
    Ad1->setRowCount(kSieveRows + 1);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setAdvanceOnEnter(true);
    Ad1->setAdvanceDirection(platform::Grid::AdvanceDirection::TopBottom);
    Ad1->setColWidths(0, 70);
    Ad1->setColWidths(1, 110);
    // Every sieve row in view: the window is as tall as the grid needs.
    Ad1->setShowAllCells(true);
    UseEntryGridModes(Ad1);
    UseRangeCells(Ad1, 1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(360, 300);

    BitBtn1 = new QPushButton(QStringLiteral("登録"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(ComboBox1, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(Ad1);
    middle->addWidget(Image1, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    layout->addWidget(Label2);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList names;
            HaigoRyudoKikaku().MakeList(names);
            ComboBox1->setItemsKeepingText(names);
        });
    });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ChooseName(name);
    });
    platform::OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            DrawGraph();
    });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TFormEditRyudoKikaku::BitBtn1Click);
    platform::OnCommand(N1, &QAction::triggered, this, &TFormEditRyudoKikaku::N1Click);
    platform::OnCommand(N3, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the registration of "登録" (which closes the window with OK).
    setSaveOnClosing([this] { BitBtn1Click(); });
    platform::OnCommand(N4, &QAction::triggered, this, [] { RunCommand([] { HaigoRyudoKikaku().CheckDataFile(); }); });

    SetTitles();
    Ad1->widenColsToTitles();
    centreOnScreen();
}

void TFormEditRyudoKikaku::SetTitles()
{
    Ad1->setCells(0, 0, QStringLiteral("フルイ目"));
    Ad1->setCells(1, 0, QStringLiteral("規格値"));
    for (int i = 1; i <= kSieveRows; ++i)
        Ad1->setCells(0, i, sieveLabel(i));
}

void TFormEditRyudoKikaku::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    SetTitles();
    RunCommand([] {
        if (HaigoRyudoKikaku().CheckHyoujyunRyudo())
            HaigoRyudoKikaku().CheckDataFile();
    });
    // What the original did at each activation: an empty name box shows the default 規格.
    RunCommand([this] {
        if (ComboBox1->currentText().isEmpty())
            ComboBox1->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
        ChooseName(ComboBox1->currentText());
    });
}

void TFormEditRyudoKikaku::ChooseName(const QString &name)
{
    RunCommand([&] { HaigoRyudoKikaku().GetData(name); });
    CopyToForm();
    DrawGraph();
    markEntriesSaved();
    RunCommand([this] { NoteRefusedEntriesOfRecord(this, QStringLiteral("粒度規格「%1」").arg(ComboBox1->currentText())); });
}

void TFormEditRyudoKikaku::CopyToForm()
{
    const TRyudokikaku &reg = HaigoRyudoKikaku();
    Label2->setText(QString::number(reg.ID));
    ComboBox1->setEditText(reg.RK.RyudoKikakuName.str());
    for (int i = 0; i < kSieveRows; ++i)
        Ad1->setCells(1, i + 1, reg.RK.kikakuti[i].str());
    panBand_.clear();
}

void TFormEditRyudoKikaku::CopyFromForm()
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.ID = int(std::trunc(StrToFloatNumOnly(Label2->text())));
    reg.RK.RyudoKikakuName = RegisterName(ComboBox1->currentText());
    for (int i = 0; i < kSieveRows; ++i)
        reg.RK.kikakuti[i] = platform::Trim(Ad1->cells(1, i + 1));
    reg.RK.kikakuti[18].clear();
    panBand_.clear();
}

QString TFormEditRyudoKikaku::GetSelectKikakuName() const { return RegisterName(ComboBox1->currentText()); }

void TFormEditRyudoKikaku::DrawGraph()
{
    graphEntries_.clear();
    for (int row = 1; row <= kSieveRows + 1; ++row) {
        const QString text = row <= kSieveRows ? Ad1->cells(1, row) : panBand_;
        if (!platform::Trim(text).isEmpty())
            graphEntries_ << TRyudoFDEntry{row, text};
    }
    QPixmap picture(Image1->size());
    picture.fill(Qt::white);
    if (RyudoCurveDrawer()) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        RyudoCurveDrawer()(graphEntries_, painter, picture.rect());
    }
    Image1->setPixmap(picture);
}

QString TFormEditRyudoKikaku::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TFormEditRyudoKikaku::BitBtn1Click()
{
    if (!checkEntries())
        return;
    // One form for the row and the file: "…(20) " is the 規格 "…(20)" and its file "…(20).K01".
    const QString name = RegisterName(ComboBox1->currentText());
    if (!name.isEmpty() && !CheckFileNameShown(name))
        return;
    if (!CheckStoredName(QStringLiteral("粒度規格名"), name, decltype(TIRyudoKikaku::RyudoKikakuName)::capacity))
        return;
    bool stored = false;
    const bool ran = RunCommand([&] {
        CopyFromForm();
        stored = HaigoRyudoKikaku().PutData(name, 1);
        if (stored)
            HaigoRyudoKikaku().XMLPutData(name);
    });
    // A declined overwrite, an empty name or a failed save keeps the window open: OK means registered.
    if (ran && stored) {
        ShowStoredName(ComboBox1, name);
        setModalResult(platform::mrOk);
    }
}

void TFormEditRyudoKikaku::N1Click()
{
    const QString name = ComboBox1->currentText();
    if (name.isEmpty() || name == QString::fromUtf8(kHyoujyunKikakuName))
        return;
    if (!platform::Dialogs::yesNo(QStringLiteral("データを削除しますか？")))
        return;
    bool deleted = false;
    if (RunCommand([&] { deleted = HaigoRyudoKikaku().DeleteAllData(name); }) && !deleted)
        platform::Dialogs::information(QStringLiteral("粒度規格「%1」は登録されていないため、削除しませんでした。").arg(StoredNameOf(name)));
}
