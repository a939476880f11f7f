/*
 * Lets the user choose a picture, a size and two offsets for each of two seals and keeps them as
 * eight text settings. Showing the window loads the settings into two path labels and six number
 * boxes. The picture and reset buttons change only a label, so the controls hold the pending state
 * until "設定" checks the numbers and writes all eight values together. The label texts at the last
 * save are kept beside the base form's own tracking, so that a changed picture also counts as an
 * unsaved entry.
 */
#include "app/TfHaigouInkanSetForm.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/EntryKinds.h"
#include "platform/DialogBoxes.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"

namespace {

// The settings of one seal: the picture file, then size, right and down.
const char *const kCompanySeal[] = {"HaigouHyoushiInkanPass", "HaigouHyoushiInkanSize", "HaigouHyoushiInkanRight",
                                    "HaigouHyoushiInkanBottom"};
// Must keep the element order of kCompanySeal: FormShow and BitBtn5Click address both arrays by
// the same indexes 0 to 3, so a swapped pair here would load and store a value through the wrong
// box.
const char *const kReporterSeal[] = {"HaigouHyoushiInkanSokuteiPass", "HaigouHyoushiInkanSokuteiSize",
                                     "HaigouHyoushiInkanSokuteiRight", "HaigouHyoushiInkanSokuteiBottom"};

} // namespace

TfHaigouInkanSetForm::TfHaigouInkanSetForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fHaigouInkanSetForm"));
    setWindowTitle(QStringLiteral("印鑑設定"));
    auto *v = new QVBoxLayout(this);

    const auto makeEdit = [this](const char *name) {
        auto *e = platform::NewControl<QLineEdit>(this, QString::fromLatin1(name));
        e->setMaximumWidth(80);
        return e;
    };
    BitBtn1 = platform::NewControl<QPushButton>(this, "BitBtn1", QStringLiteral("社印"));
    BitBtn2 = platform::NewControl<QPushButton>(this, "BitBtn2", QStringLiteral("報告者印"));
    BitBtn3 = platform::NewControl<QPushButton>(this, "BitBtn3", QStringLiteral("初期化"));
    BitBtn4 = platform::NewControl<QPushButton>(this, "BitBtn4", QStringLiteral("初期化"));
    BitBtn5 = platform::NewControl<QPushButton>(this, "BitBtn5", QStringLiteral("設定"));
    BitBtn6 = platform::NewControl<QPushButton>(this, "BitBtn6", QStringLiteral("閉じる"));
    Edit1 = makeEdit("Edit1");
    Edit2 = makeEdit("Edit2");
    Edit3 = makeEdit("Edit3");
    Edit4 = makeEdit("Edit4");
    Edit5 = makeEdit("Edit5");
    Edit6 = makeEdit("Edit6");
    Label1 = platform::Named(new platform::PathLabel(this), "Label1");
    Label2 = platform::Named(new platform::PathLabel(this), "Label2");

    // One group per seal: the choose button and the path, the three numbers, the reset button.
    auto group = [&](const QString &caption, QPushButton *choose, QLabel *path, QLineEdit *size, QLineEdit *right,
                     QLineEdit *down, QPushButton *reset) {
        // The controls were created as children of the form; adding them to this box's layout
        // makes them children of the box.
        auto *box = new QGroupBox(caption, this);
        auto *g = new QGridLayout(box);
        g->addWidget(choose, 0, 0);
        path->setMinimumWidth(360);
        path->setFrameShape(QFrame::StyledPanel);
        // The path spans columns 1 to 6, the width of the three caption and box pairs in the row
        // below.
        g->addWidget(path, 0, 1, 1, 6);
        g->addWidget(new QLabel(QStringLiteral("サイズ"), box), 1, 1);
        g->addWidget(size, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("右へ"), box), 1, 3);
        g->addWidget(right, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("下へ"), box), 1, 5);
        g->addWidget(down, 1, 6);
        g->addWidget(reset, 1, 0);
        v->addWidget(box);
    };
    group(QStringLiteral("社印"), BitBtn1, Label1, Edit1, Edit2, Edit3, BitBtn3);
    group(QStringLiteral("報告者印"), BitBtn2, Label2, Edit4, Edit5, Edit6, BitBtn4);
    // Centimetres on the A4 cover: a seal of more than nothing and at most 10 cm, placed on the page (21 × 29.7 cm).
    // Empty: no such setting.
    const platform::NumberRule size = KindRule(EntryKind::Decimal, {.sign = platform::NumberSign::Positive, .max = 10});
    // Unlike the size, an offset may be 0, which puts the seal at the page edge. The upper limits
    // are the page's width here and its height for the downward offset.
    const platform::NumberRule right =
        KindRule(EntryKind::Decimal, {.sign = platform::NumberSign::NonNegative, .min = 0, .max = 21});
    const platform::NumberRule down =
        KindRule(EntryKind::Decimal, {.sign = platform::NumberSign::NonNegative, .min = 0, .max = 29.7});
    // Each name includes its seal because both groups show the same three captions.
    platform::SetNumberField(Edit1, QStringLiteral("社印のサイズ"), size);
    platform::SetNumberField(Edit2, QStringLiteral("社印の右へ"), right);
    platform::SetNumberField(Edit3, QStringLiteral("社印の下へ"), down);
    platform::SetNumberField(Edit4, QStringLiteral("報告者印のサイズ"), size);
    platform::SetNumberField(Edit5, QStringLiteral("報告者印の右へ"), right);
    platform::SetNumberField(Edit6, QStringLiteral("報告者印の下へ"), down);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn5);
    buttons->addWidget(BitBtn6);
    v->addLayout(buttons);

    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfHaigouInkanSetForm::BitBtn1Click);
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, &TfHaigouInkanSetForm::BitBtn2Click);
    platform::OnCommand(BitBtn3, &QPushButton::clicked, this, &TfHaigouInkanSetForm::BitBtn3Click);
    platform::OnCommand(BitBtn4, &QPushButton::clicked, this, &TfHaigouInkanSetForm::BitBtn4Click);
    platform::OnCommand(BitBtn5, &QPushButton::clicked, this, &TfHaigouInkanSetForm::BitBtn5Click);
    platform::OnCommand(BitBtn6, &QPushButton::clicked, this, &TfHaigouInkanSetForm::BitBtn6Click);
    // Leaving with unsaved entries offers the store of "設定".
    setSaveOnClosing([this] { BitBtn5Click(); });
}

// The paths are compared by text, not by whether a button was pressed: clearing a saved path makes
// the form modified, and choosing the same file again makes it unmodified.
bool TfHaigouInkanSetForm::entriesModified() const
{
    return platform::Form::entriesModified() || Label1->text() != picture1Saved_ || Label2->text() != picture2Saved_;
}

// Takes the current label texts as the new basis for entriesModified, so call it only when the
// labels show what is stored.
void TfHaigouInkanSetForm::markEntriesSaved()
{
    platform::Form::markEntriesSaved();
    picture1Saved_ = Label1->text();
    picture2Saved_ = Label2->text();
}

void TfHaigouInkanSetForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored. Loading then would overwrite entries not yet stored.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

// Replaces all eight texts with the stored settings, dropping whatever the controls held before.
void TfHaigouInkanSetForm::FormShow()
{
    Label1->setText(ReadSettingString(kCompanySeal[0]));
    Edit1->setText(ReadSettingString(kCompanySeal[1]));
    Edit2->setText(ReadSettingString(kCompanySeal[2]));
    Edit3->setText(ReadSettingString(kCompanySeal[3]));
    Label2->setText(ReadSettingString(kReporterSeal[0]));
    Edit4->setText(ReadSettingString(kReporterSeal[1]));
    Edit5->setText(ReadSettingString(kReporterSeal[2]));
    Edit6->setText(ReadSettingString(kReporterSeal[3]));
}

// Returns an empty string when the dialog is left without a choice; the callers take that as "keep
// the present path".
QString TfHaigouInkanSetForm::choosePicture()
{
    QFileDialog dialog(this, QStringLiteral("ファイルを開く"), QString(),
                       QStringLiteral("画像ファイル (*.bmp *.BMP *.jpg *.jpeg *.png *.gif);;すべてのファイル (*)"));
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    platform::prepareFileDialog(dialog);
    // The test for an empty list protects constFirst below, which needs at least one element.
    if (platform::Dialogs::execModal(&dialog) != platform::mrOk || dialog.selectedFiles().isEmpty())
        return {};
    // An absolute path keeps the setting independent of the working directory.
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

void TfHaigouInkanSetForm::BitBtn1Click()
{
    const QString path = choosePicture();
    if (!path.isEmpty())
        Label1->setText(path);
}

void TfHaigouInkanSetForm::BitBtn2Click()
{
    const QString path = choosePicture();
    if (!path.isEmpty())
        Label2->setText(path);
}

// Empties the path only; the seal's three numbers stay, and the stored path remains until "設定"
// writes the empty text.
void TfHaigouInkanSetForm::BitBtn3Click() { Label1->clear(); }

void TfHaigouInkanSetForm::BitBtn4Click() { Label2->clear(); }

void TfHaigouInkanSetForm::BitBtn5Click()
{
    // Checked before the first write, so one refused number leaves all eight settings as they were
    // and the entries still count as unsaved.
    if (!platform::CheckNumberFields(this))
        return;
    WriteSettingString(kCompanySeal[0], Label1->text());
    WriteSettingString(kCompanySeal[1], Edit1->text());
    WriteSettingString(kCompanySeal[2], Edit2->text());
    WriteSettingString(kCompanySeal[3], Edit3->text());
    WriteSettingString(kReporterSeal[0], Label2->text());
    WriteSettingString(kReporterSeal[1], Edit4->text());
    WriteSettingString(kReporterSeal[2], Edit5->text());
    WriteSettingString(kReporterSeal[3], Edit6->text());
    // Comes after the writes, so that the texts just stored become the basis for the next
    // comparison; the window stays open for further changes.
    markEntriesSaved();
}

// The result is mrCancel even when "設定" has stored entries before, so a caller cannot tell from it
// whether the settings changed.
void TfHaigouInkanSetForm::BitBtn6Click() { setModalResult(platform::mrCancel); }
