/*
 * Moves company and plant data between one TKaisya and the controls of a window. FormShow reads
 * the file into kaisya_ and CopytoForm spreads it over the controls; BitBtn2Click goes the other
 * way, through its checks, CopyFromForm and PutData. The logo lives at full size in *logo_,
 * because the label holds just a scaled picture, and logoSaved_ keeps the last saved one, so that
 * a new picture counts as an unsaved entry.
 */
#include "settings/TfEditKaisya.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/EntryKinds.h"
#include "platform/DialogBoxes.h"
#include "core/StoredName.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/RegularFile.h"
#include "registers/windows/RadioGroup.h"
#include "settings/TKaisya.h"

using platform::NewControl;

TfEditKaisya::TfEditKaisya(QWidget *parent)
    : platform::Form(parent), kaisya_(std::make_unique<TKaisya>()), logo_(new QImage)
{
    setObjectName(QStringLiteral("fEditKaisya"));
    setWindowTitle(QStringLiteral("会社・プラント情報"));
    auto *v = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    BitBtn1 = NewControl<QPushButton>(this, "BitBtn1", QStringLiteral("初期化"));
    BitBtn2 = NewControl<QPushButton>(this, "BitBtn2", QStringLiteral("保存"));
    BitBtn3 = NewControl<QPushButton>(this, "BitBtn3", QStringLiteral("閉じる"));
    tools->addWidget(BitBtn1);
    tools->addWidget(BitBtn2);
    tools->addWidget(BitBtn3);
    tools->addStretch();
    v->addLayout(tools);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The plant tab and the print-item tab are kept hidden; the plant data still pass through every save.
    auto *plant = new QWidget;
    plant->setObjectName(QStringLiteral("TabSheet1"));
    auto *pf = new QFormLayout(plant);
    Edit7 = NewControl<QLineEdit>(plant, "Edit7");
    Edit8 = NewControl<QLineEdit>(plant, "Edit8");
    Edit9 = NewControl<QLineEdit>(plant, "Edit9");
    pf->addRow(QStringLiteral("プラント名"), Edit7);
    pf->addRow(QStringLiteral("バッチ計量値"), Edit8);
    pf->addRow(QStringLiteral("力計の係数"), Edit9);
    platform::SetNumberField(Edit8, QStringLiteral("バッチ計量値"), KindRule(EntryKind::Mass, platform::kPositive));
    platform::SetNumberField(Edit9, QStringLiteral("力計の係数"), KindRule(EntryKind::Decimal, platform::kPositive));
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("初期計量"),
                                  {QStringLiteral("細骨計量"), QStringLiteral("粗骨計量")}, 2, plant);
    pf->addRow(RadioGroup1);
    SS1 = new platform::Grid(plant);
    SS1->setObjectName(QStringLiteral("SS1"));
    // One heading row and six bin rows: bin i of TKaisya, counted from 0, sits in row i + 1, its
    // name in column 1 and its range in column 2. The last bin, i = 5, is therefore row 6.
    SS1->setColCount(3);
    SS1->setRowCount(7);
    SS1->setFixedRows(1);
    SS1->setFixedCols(1);
    SS1->setEditing(true);
    pf->addRow(SS1);
    PageControl1->addTab(plant, QStringLiteral("プラント情報"));
    auto *print = new QWidget;
    print->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(print, QStringLiteral("印字項目"));
    auto *company = new QWidget;
    company->setObjectName(QStringLiteral("TabSheet3"));
    auto *cf = new QFormLayout(company);
    Edit1 = NewControl<QLineEdit>(company, "Edit1");
    Edit2 = NewControl<QLineEdit>(company, "Edit2");
    Edit3 = NewControl<QLineEdit>(company, "Edit3");
    Edit4 = NewControl<QLineEdit>(company, "Edit4");
    Edit5 = NewControl<QLineEdit>(company, "Edit5");
    Edit6 = NewControl<QLineEdit>(company, "Edit6");
    for (const auto &[box, what] : {std::pair{Edit1, "会社名"}, {Edit2, "事業所名"}, {Edit3, "住所１"},
                                    {Edit4, "住所２"}, {Edit5, "電話番号"}, {Edit6, "FAX番号"}})
        SetEntryField(box, EntryKind::FreeText, QString::fromUtf8(what));
    cf->addRow(QStringLiteral("会社名"), Edit1);
    cf->addRow(QStringLiteral("事業所名"), Edit2);
    cf->addRow(QStringLiteral("住所１"), Edit3);
    cf->addRow(QStringLiteral("住所２"), Edit4);
    cf->addRow(QStringLiteral("電話番号"), Edit5);
    cf->addRow(QStringLiteral("FAX番号"), Edit6);
    auto *logoRow = new QHBoxLayout;
    Image1 = new QLabel(company);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(105, 105);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    Button1 = NewControl<QPushButton>(company, "Button1", QStringLiteral("参照"));
    logoRow->addWidget(Image1);
    logoRow->addWidget(Button1, 0, Qt::AlignBottom);
    logoRow->addStretch();
    cf->addRow(QStringLiteral("ロゴ"), logoRow);
    PageControl1->addTab(company, QStringLiteral("会社情報"));
    // The indexes follow the addTab calls above: 0 plant, 1 print items, 2 company. A tab added
    // before the last one shifts them, and the wrong page would be hidden.
    PageControl1->setTabVisible(0, false);
    PageControl1->setTabVisible(1, false);
    PageControl1->setCurrentIndex(2);
    v->addWidget(PageControl1);

    SetBinGridTitles();
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfEditKaisya::BitBtn1Click);
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, &TfEditKaisya::BitBtn2Click);
    platform::OnCommand(BitBtn3, &QPushButton::clicked, this, &TfEditKaisya::BitBtn3Click);
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfEditKaisya::Button1Click);
    // Leaving with unsaved entries offers the save of "保存".
    setSaveOnClosing([this] { BitBtn2Click(); });
}

// QImage compares by content, so choosing a picture equal to the saved one is no change, and two
// null images are equal. The images are compared only when the base finds its own entries
// unchanged.
bool TfEditKaisya::entriesModified() const { return platform::Form::entriesModified() || *logo_ != logoSaved_; }

void TfEditKaisya::markEntriesSaved()
{
    platform::Form::markEntriesSaved();
    logoSaved_ = *logo_;
}

// Defined here and not in the header, where TKaisya is only declared: unique_ptr needs the whole
// type to delete it. logo_ is a plain pointer owned by this window and has to be deleted by hand.
TfEditKaisya::~TfEditKaisya()
{
    delete logo_;
}

// CopytoForm writes neither row 0 nor column 0, so the titles set here last. Each full-width digit
// is one QChar: row 1 takes digits.at(0) and row 6 digits.at(5).
void TfEditKaisya::SetBinGridTitles()
{
    SS1->setCells(0, 0, QStringLiteral("計量順"));
    SS1->setCells(1, 0, QStringLiteral("ビン名"));
    SS1->setCells(2, 0, QStringLiteral("粒度範囲"));
    const QString digits = QStringLiteral("１２３４５６");
    for (int row = 1; row <= 6; ++row)
        SS1->setCells(0, row, digits.at(row - 1));
}

void TfEditKaisya::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; reloading then would drop what the user has typed.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

void TfEditKaisya::FormShow()
{
    if (!kaisya_->GetData())
        platform::Dialogs::error(kaisya_->errorString());
    else if (!kaisya_->logoNotice().isEmpty())
        platform::Dialogs::warning(kaisya_->logoNotice());
    // Runs after a failed read too: the boxes then show what GetData left in kaisya_.
    CopytoForm(*kaisya_);
}

// Only the label gets the scaled picture; *logo_ keeps the full size that CopyFromForm hands to
// the save. The proportions are kept within 105 x 105: a picture of 300 x 100 is shown as 105 x
// 35. A null image has nothing to scale and clears the label.
void TfEditKaisya::showLogo()
{
    if (logo_->isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(logo_->scaled(Image1->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation)));
}

void TfEditKaisya::CopytoForm(const TKaisya &k)
{
    Edit1->setText(k.Kaisyamei);
    Edit2->setText(k.Jigyosyo);
    Edit3->setText(k.Jusyo1);
    Edit4->setText(k.Jusyo2);
    Edit5->setText(k.Phone);
    Edit6->setText(k.Fax);
    *logo_ = k.Glyph;
    showLogo();
    Edit7->setText(k.Plantmei);
    Edit8->setText(k.Batch);
    Edit9->setText(k.Rikikei);
    // Only 0 and 1 have a button; any other stored number, 5 for instance, is turned into -1,
    // which stands for no choice. CopyFromForm later takes the index the group reports, so the 5
    // does not survive a save.
    RadioGroup1->setItemIndex(k.SyokiKeiryo == 0 || k.SyokiKeiryo == 1 ? k.SyokiKeiryo : -1);
    for (int i = 0; i < 6; ++i) {
        SS1->setCells(1, i + 1, k.Bins[i].Binmei);
        SS1->setCells(2, i + 1, k.Bins[i].RyudoHanni);
    }
}

// The reverse of CopytoForm, field by field. A field added to one must be added to the other, or a
// save writes back a value the window did not show.
void TfEditKaisya::CopyFromForm(TKaisya &k)
{
    k.Kaisyamei = Edit1->text();
    k.Jigyosyo = Edit2->text();
    k.Jusyo1 = Edit3->text();
    k.Jusyo2 = Edit4->text();
    k.Phone = Edit5->text();
    k.Fax = Edit6->text();
    k.Glyph = *logo_;
    k.Plantmei = Edit7->text();
    k.Batch = Edit8->text();
    k.Rikikei = Edit9->text();
    k.SyokiKeiryo = RadioGroup1->itemIndex();
    for (int i = 0; i < 6; ++i) {
        k.Bins[i].Binmei = SS1->cells(1, i + 1);
        k.Bins[i].RyudoHanni = SS1->cells(2, i + 1);
    }
}

void TfEditKaisya::BitBtn1Click()
{
    // The emptied window takes the place of the entries: changed ones are asked about first.
    if (!mayReplaceEntries())
        return;
    kaisya_->Clear();
    CopytoForm(*kaisya_);
}

// Each refusal returns before CopyFromForm, so until then kaisya_ and the file stay as they were.
// When the write itself fails, kaisya_ already holds the new entries, but they are not marked as
// saved.
void TfEditKaisya::BitBtn2Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    // The names and the address lines are stored as every such text is: without the blanks at their ends, which
    // the boxes then show, and never with a tab or a line feed, which would break the lines of the cover sheets.
    if (!TakeEntries({{Edit1, EntryKind::FreeText, QStringLiteral("会社名")},
                      {Edit2, EntryKind::FreeText, QStringLiteral("事業所名")},
                      {Edit3, EntryKind::FreeText, QStringLiteral("住所１")},
                      {Edit4, EntryKind::FreeText, QStringLiteral("住所２")},
                      {Edit5, EntryKind::FreeText, QStringLiteral("電話番号")},
                      {Edit6, EntryKind::FreeText, QStringLiteral("FAX番号")}}))
        return;
    // Something under the company file's name that is no company file (another program's XML, a damaged file) is
    // replaced only when the user says so: the save writes the whole file.
    if (!platform::nothingAt(TKaisya::FilePath())) {
        // The trial read goes into its own TKaisya, so kaisya_ is not touched; just its success
        // and its error text are used.
        TKaisya stored;
        if (!stored.GetData() &&
            !platform::Dialogs::yesNo(stored.errorString() + QStringLiteral("\n会社情報のファイルで置き換えますか？")))
            return;
    }
    CopyFromForm(*kaisya_);
    if (!kaisya_->PutData()) {
        platform::Dialogs::error(QStringLiteral("会社情報のファイルを保存できません。\n") + kaisya_->errorString());
        return;
    }
    markEntriesSaved();
}

void TfEditKaisya::BitBtn3Click() { setModalResult(platform::mrCancel); }

void TfEditKaisya::Button1Click()
{
    QFileDialog dialog(this, QStringLiteral("ファイルを開く"), QString(), QStringLiteral("ビットマップ (*.bmp *.BMP)"));
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    platform::prepareFileDialog(dialog);
    if (platform::Dialogs::execModal(&dialog) != platform::mrOk || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    // Read into a local image, so that *logo_ changes only after success; the new picture reaches
    // the file with the next save.
    QImage picture;
    QImageReader reader(file);
    if (!reader.read(&picture)) {
        // The image keeps its previous picture.
        platform::Dialogs::error(QStringLiteral("画像を読み込めません。\n") + file);
        return;
    }
    *logo_ = picture;
    showLogo();
}
