/*
 * Builds the path-set dialog from a layout and a list of rows, and moves folder texts between its
 * boxes and the stored sets. Box i, row i and layout field i belong together, and both loading and
 * saving rely on that order. A set is loaded when its name is picked or when the form is shown,
 * and saved by BitBtn5 or by the offer made on closing. The drop-down lists are read afresh each
 * time they open. markEntriesSaved follows each load and save, so that only later changes count as
 * unsaved.
 */
#include "core/windows/PathSetForm.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "core/YearPlantFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

using platform::Dialogs;

namespace {

TDropDownComboBox *box(const QString &name, QWidget *parent)
{
    auto *b = new TDropDownComboBox(parent);
    b->setObjectName(name);
    b->setMinimumWidth(320);
    return b;
}

} // namespace

// The form keeps a reference to layout, not a copy, so layout must outlive it.
TPathSetForm::TPathSetForm(const TPathSetLayout &layout, const std::vector<Row> &rows, QWidget *parent)
    : platform::Form(parent), layout_(layout)
{
    auto *v = new QVBoxLayout(this);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("登録名"), this));
    ComboBox1 = box(QStringLiteral("ComboBox1"), this);
    nameRow->addWidget(ComboBox1, 1);
    v->addLayout(nameRow);

    QGroupBox *group = nullptr;
    QGridLayout *grid = nullptr;
    // Rows and fields are paired by index, and the loop ends with the shorter of the two lists.
    for (size_t i = 0; i < rows.size() && i < layout.fields.size(); ++i) {
        const Row &row = rows[i];
        // Only the group opened last is compared, so rows that share a group must stand next to
        // each other; a title that comes back later opens a second box.
        if (!group || group->title() != row.group) {
            group = new QGroupBox(row.group, this);
            grid = new QGridLayout(group);
            v->addWidget(group);
        }
        // An empty QGridLayout already reports one row, so the captions go to rows 1, 2, 3 and row
        // 0 stays empty.
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(row.caption, group), r, 0);
        // ComboBox1 is the set's name, so the folder boxes are numbered from 2: i = 0 gives
        // ComboBox2.
        auto *folder = box(QStringLiteral("ComboBox%1").arg(i + 2), group);
        platform::MakePathBox(folder);
        grid->addWidget(folder, r, 1);
        auto *reg = new QPushButton(QStringLiteral("登録"), group);
        reg->setObjectName(QString::fromLatin1(row.buttonName));
        grid->addWidget(reg, r, 2);
        folderBoxes.push_back(folder);
        registerButtons.push_back(reg);

        // The handlers below hold their own copy of the field, as this local ends with the loop
        // pass.
        const TPathSetField field = layout.fields[i];
        platform::OnCommand(folder, &TDropDownComboBox::dropDown, this,
                            [folder, field] { folder->setItemsKeepingText(XMLList(field.kindExt, field.kindName)); });
        platform::OnCommand(reg, &QPushButton::clicked, this,
                            [folder, field] { XMLPutData(folder->currentText(), field.kindExt, field.kindName); });
    }

    auto *save = new QHBoxLayout;
    save->addStretch();
    BitBtn5 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    save->addWidget(BitBtn5);
    v->addLayout(save);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *bottom = new QHBoxLayout(panel);
    bottom->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("選択・更新"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("閉じる"), panel);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    v->addWidget(panel);
    setButtonModalResult(BitBtn2, platform::mrCancel);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this,
                        [this](const QString &name) { XMLMainGetData(name); });
    platform::OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Leaving with a changed set offers the save of "保存".
    setSaveOnClosing([this] { BitBtn5Click(); });
}

QStringList TPathSetForm::folders() const
{
    QStringList texts;
    for (const TDropDownComboBox *b : folderBoxes)
        texts << b->currentText();
    return texts;
}

void TPathSetForm::FormClear()
{
    ComboBox1->setEditText(QString());
    for (TDropDownComboBox *b : folderBoxes)
        b->setEditText(QString());
}

void TPathSetForm::XMLMainGetData(const QString &name)
{
    QStringList texts;
    // The leading :: calls the free function; without it the name would mean this method. On
    // failure the boxes and their saved state stay untouched.
    if (!::XMLMainGetData(layout_, name, texts))
        return;
    // value() gives an empty string past the end of texts, so a set with fewer folders leaves no
    // text of the former set behind.
    for (size_t i = 0; i < folderBoxes.size(); ++i)
        folderBoxes[i]->setEditText(texts.value(qsizetype(i)));
    markEntriesSaved();
}

void TPathSetForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        // The data root folder is ensured before the read below, since the sets are files in it.
        EnsureDataRootFolder();
        PathNameDocu = GetDataRootFolder();
        const QString name = ReadSettingString(layout_.lastNameSetting);
        if (name.isEmpty()) {
            FormClear();
            return;
        }
        // setEditText is no pick and does not raise chosen, so the folders have to be loaded
        // explicitly here.
        ComboBox1->setEditText(name);
        XMLMainGetData(name);
    });
}

void TPathSetForm::ComboBox1DropDown() { ComboBox1->setItemsKeepingText(XMLMainList(layout_)); }

// Saves only a complete set: the name and every folder box must be filled, and the name must be
// usable as a file name. Each refusal returns before markEntriesSaved, so the entries still count
// as changed.
void TPathSetForm::BitBtn5Click()
{
    bool complete = !ComboBox1->currentText().isEmpty();
    for (const TDropDownComboBox *b : folderBoxes)
        complete = complete && !b->currentText().isEmpty();
    if (!complete) {
        Dialogs::information(QStringLiteral("空白部分があります。"));
        return;
    }
    // The set's name becomes its file name in the data root folder.
    if (!IsValidFolderName(ComboBox1->currentText())) {
        Dialogs::error(FolderNameError());
        return;
    }
    XMLMainPutData(layout_, ComboBox1->currentText(), folders());
    markEntriesSaved();
}

void TPathSetForm::BitBtn1Click()
{
    // showEvent reads this name at the next showing; an empty one makes it clear the boxes instead
    // of loading a set.
    WriteSettingString(layout_.lastNameSetting, ComboBox1->currentText());
    setModalResult(platform::mrOk);
}
